/*
 * The ball's clip holds one stretch of pages per side, and waits on page 1 with the buttons
 * showing. A tap hides them and plays the chosen stretch; its arrival page draws the dive and
 * settles the kick, and its end page returns the clip to page 1 for the next one.
 */
#include "trial/minigame.h"

namespace vorlane {

/// Thiago's trial: kick to one of three sides, and score unless the goalkeeper dives there.
class PenaltyKicks : public Minigame {
    using Minigame::Minigame;

    // The label a kick starts from, the page where it is judged and the page where it ends: side 2
    // runs from "dois" through 77 to 95.
    struct Kick {
        const char* label;
        int arrival;
        int end;
    };

    void setUp() override {
        beginTrial({.limitepontos = 25});
        keeper().go(2);
        ball().onPage(1, [this] { showButtons(true); });
        for (int side = 1; side <= kSides; ++side) {
            button(side).onTap([this, side] { chutagol(side); });
            ball().onPage(kKicks[side - 1].arrival, [this] { novoGol(); });
            ball().onPage(kKicks[side - 1].end, [this] { ball().go(1); });
        }
    }

    void chutagol(int side) {
        showButtons(false);
        meugol = side;
        ball().play(kKicks[side - 1].label);
    }

    void novoGol() {
        const int dive = palco.random.draw(kSides);
        // A repeated draw finds the keeper already on that page, so it is entered again instead of
        // jumped to.
        keeper().isOn(dive) ? keeper().reenter() : keeper().go(dive);
        if (dive != meugol) score(3, button(meugol).position());
        clip(dive != meugol ? "gol" : "defesa").replay(2);
    }

    void showButtons(bool visible) {
        for (int side = 1; side <= kSides; ++side) button(side).setVisible(visible);
    }

    Node& button(int side) const { return child("bt" + std::to_string(side)); }
    Clip& ball() const { return clip("bola"); }
    Clip& keeper() const { return clip("pera"); }

    static constexpr int kSides = 3;
    static constexpr Kick kKicks[kSides] = {{"um", 30, 48}, {"dois", 77, 95}, {"tres", 124, 142}};
    int meugol = 0;
};

template Maker make<PenaltyKicks>;

}  // namespace vorlane
