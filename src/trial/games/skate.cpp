#include "trial/minigame.h"

namespace vorlane {

/// Otávio's trial: tap each target within two seconds, or he falls and the trial is over.
class Skate : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 20});
        Clip& toque = clip("toque");
        // Each of the four places has a page, and the page after it is the fall.
        for (int page = 1; page < kNoTarget; page += 2) {
            toque.onPage(page, [this] { awaitTap(); });
            toque.onPage(page + 1, [this] { fall(); });
        }
        toque.go(kNoTarget);
        Clip& personagem = clip("personagem");
        personagem.onPage(personagem.pageCount(), [&personagem] { personagem.stop(); });
    }

    void onStart() override { mostrarSkate(); }
    void onTimeOut() override { clip("toque").go(kNoTarget); }

    void mostrarSkate() {
        Clip& toque = clip("toque");
        const int page = 2 * palco.random.draw(4) - 1;
        toque.isOn(page) ? toque.reenter() : toque.go(page);
    }

    void awaitTap() {
        Clip& toque = clip("toque");
        toque.thisPage().after(2 * kTicksPerSecond, [&toque] { toque.next(); });
        toque.child("toque").onPress([this] {
            score();
            child("personagem").animate("ollie");
            mostrarSkate();
        });
    }

    void fall() {
        endEarly();
        clip("personagem").play(2);
        clip("fundo").stop();
    }

    static constexpr int kNoTarget = 9;
};

template Maker make<Skate>;

}  // namespace vorlane
