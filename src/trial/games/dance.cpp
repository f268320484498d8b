#include "trial/minigame.h"

namespace vorlane {

/// Carol's trial: five taps finish a dance move. The jump takes a tap only once she is in the air.
class DanceMoves : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 40});
        onTap("movimento.bt", [this] { step(); });
        for (int page : {kJump, 38}) dancer().onPage(page, [this] { dancer().play(kJump + 1); });
    }

    void onTimeOut() override {
        dancer().hide();
        clip("acena").go(2);
        if (palco.pontos > palco.limitepontos) palco.effect(sounds::grito);
    }

    /// The pose changes before the tap is counted, since the fifth tap brings a new move.
    void step() {
        const int pose = dancer().page();
        if (pose >= kJump && pose < kAirborne) return showMiss();
        if (pose >= kAirborne) {
            dancer().play(kJump);
        } else if (pose != kPoint) {
            dancer().go(pose == kSwayLeft ? kSwayRight : kSwayLeft);
        }
        child("movimento.carol").animate("beat");
        ++clicados;
        novomovimento();
    }

    void novomovimento() {
        if (clicados > 4) {
            score(2);
            clicados = 0;
            const int move = palco.random.draw(3);
            move == 3 ? dancer().play(kJump) : dancer().go(move == 1 ? kPoint : kSwayLeft);
        }
        clip("passos").go(clicados + 1);
    }

    Clip& dancer() const { return clip("movimento"); }

    // The dancer's pages.
    static constexpr int kPoint = 1;
    static constexpr int kSwayLeft = 2;
    static constexpr int kSwayRight = 3;
    static constexpr int kJump = 4;
    static constexpr int kAirborne = 19;
    int clicados = 0;
};

template Maker make<DanceMoves>;

}  // namespace vorlane
