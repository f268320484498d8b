#include "trial/minigame.h"
#include "trial/trial_clock.h"

namespace vorlane {

/// The coin toss: each spin is decided before it starts, and only the crown scores.
class CoinToss : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 10});
        Clip& moeda = clip("moeda");
        moeda.go("comecar");
        moeda.onPage(kCrownPage, [this] {
            if (!crownNext_) return;
            land();
            score(1, kBesideTheCoin);
        });
        moeda.onPage(kJesterPage, [this] {
            if (crownNext_) return;
            land();
            showMiss(kBesideTheCoin);
        });
        onTap("btGirar", [this] { gira(); });
        drawFace();
        if (palco.isPlayer(palco.rei)) clock().go("imune");
    }

    void gira() {
        palco.effect(sounds::bop);
        clip("moeda").play();
        child("moeda").animate("toss");
        child("btGirar").hide();
    }

    void land() {
        clip("moeda").stop();
        child("moeda").stopAnimating().animate("bump");
        child("btGirar").show();
        drawFace();
    }

    void drawFace() { crownNext_ = palco.random.draw(2) == 2; }

    static constexpr Point kBesideTheCoin{520, 180};
    static constexpr int kCrownPage = 23;
    static constexpr int kJesterPage = 35;
    bool crownNext_ = false;
};

template Maker make<CoinToss>;

}  // namespace vorlane
