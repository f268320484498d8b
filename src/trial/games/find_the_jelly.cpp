#include "trial/minigame.h"

namespace vorlane {

/// Theodoro's trial: tap the thing in the pantry that the jelly hides behind.
class FindTheJelly : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 15, .reigningKingStep = true});
        onTap("botao", [this] { achou(); });
        for (int place = 1; place <= kPlaces; ++place)
            onTap("vazio" + std::to_string(place), [this, place] { missed(place); });
        clip("gelatina").onPage(29, [this] { child("botao").show(); });
        clip("gelatina").onPage(30, [this] { clip("gelatina").stop(); });
        hideJelly();
    }

    void achou() {
        palco.effect(sounds::bop);
        child("botao").hide();
        playAt("gelatina", finger());
        score(1, finger() + Point{80, 0});
        hideJelly();
    }

    void missed(int place) {
        if (!child("botao").visible()) return;
        child("objeto" + std::to_string(place)).animate("shake");
        showMiss();
    }

    void hideJelly() { clip("botao").go(palco.random.draw(kPlaces)); }

    static constexpr int kPlaces = 6;
};

template Maker make<FindTheJelly>;

}  // namespace vorlane
