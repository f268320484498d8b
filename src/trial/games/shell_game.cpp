/*
 * Hides a pearl under a drawn cup and scores a pick, round after round. Two clips drive the
 * rounds: page 30 of a lifted cup draws the next place, and page 12 of the shuffle shows the cups
 * and lets picks in again. The flag mostrarbola, true from the start, shuts picks out in between.
 */
#include "trial/minigame.h"

namespace vorlane {

/// Serena's trial: guess which of three cups hides the pearl.
class ShellGame : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 7, .reigningKingStep = true});
        for (int k = 1; k <= 3; ++k) {
            copo(k).onTap([this, k] { achouc(k); });
            copo(k).onPage(30, [this] { novaBola(); });
        }
        Clip& animar = clip("animar");
        animar.onPage(12, [this] {
            mostrarbola = false;
            showCups(true);
        });
        animar.onPage(13, [&animar] { animar.stop(); });
        novaBola();
    }

    void novaBola() {
        static constexpr double kPlaces[] = {155, 345, 532};
        showCups(false);
        hidingCup_ = palco.random.draw(3);
        // Places are counted from 0 and cups from 1, so cup 2 puts the pearl at 345.
        child("bolinha").setX(kPlaces[hidingCup_ - 1]);
    }

    void achouc(int k) {
        if (mostrarbola) return;
        // Set before the cup lifts, so that a second tap cannot score in the same round.
        mostrarbola = true;
        copo(k).play(2);
        clip("animar").play("animar");
        const Point beneath = copo(k).bounds().centre() + Point{0, 80};
        k == hidingCup_ ? score(1, beneath - Point{0, 40}) : showMiss(beneath);
    }

    void showCups(bool shown) {
        for (const char* prop : {"copo1", "copo2", "copo3", "bolinha"}) child(prop).setVisible(shown);
    }

    Clip& copo(int k) const { return clip("copo" + std::to_string(k)); }

    bool mostrarbola = true;  ///< A cup is up or the cups are being shuffled, so picks wait.
    int hidingCup_ = 0;
};

template Maker make<ShellGame>;

}  // namespace vorlane
