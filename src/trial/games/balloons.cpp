#include "trial/minigame.h"

namespace vorlane {

/// Faniquito's trial: pick a balloon and pump it until it bursts, which may let a prize out.
class Balloons : public Minigame {
    using Minigame::Minigame;

    /// A colour's pages in `balao`: a puff each up to `full`, then the burst.
    struct Track {
        const char* button;
        const char* label;
        int full;
        int last;
    };
    static constexpr Track kTracks[] = {
        {"bt1", "vermelho", 23, 30}, {"bt2", "azul", 53, 60}, {"bt3", "amarelo", 83, 90}};

    void setUp() override {
        beginTrial({.limitepontos = 13});
        Clip& balao = clip("balao");
        for (const Track& track : kTracks) {
            onTap(track.button, [this, &track] { pick(track); });
            balao.onPage(track.full, [this] { estourar = true; });
            balao.onPage(track.full + 1, [this] { palco.effect(sounds::somexplosao); });
            balao.onPage(track.last, [&balao] { balao.go("nada"); });
        }
        onTap("bttela", [this] { soprar(); });
        balao.onPage("nada", [this] { novoBalao(); });
        balao.go("nada");
    }

    void novoBalao() {
        estourar = false;
        showColours(true);
    }

    void pick(const Track& track) {
        showColours(false);
        child("bttela").show();
        clip("balao").go(track.label);
    }

    void soprar() {
        Clip& balao = clip("balao");
        child("alavanca").animate("pump");
        if (!estourar) return balao.next();

        static constexpr int kPrizes[] = {2, 5, 0};
        balao.play();
        child("bttela").hide();
        const int prize = kPrizes[palco.random.draw(3) - 1];
        const Point inside = balao.bounds().centre();
        prize > 0 ? score(prize, inside) : showMiss(inside);
    }

    void showColours(bool shown) {
        for (const Track& track : kTracks) child(track.button).setVisible(shown);
    }

    bool estourar = false;  ///< The balloon is full, and the next puff bursts it.
};

template Maker make<Balloons>;

}  // namespace vorlane
