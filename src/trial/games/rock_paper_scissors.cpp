#include "trial/minigame.h"

namespace vorlane {

/// Haike's trial: play the hand that beats hers. A tie is a miss.
class RockPaperScissors : public Minigame {
    using Minigame::Minigame;

    /// The pages of `mao`.
    enum Shape { rock = 1, paper, scissors };

    void setUp() override {
        beginTrial({.limitepontos = 35, .reigningKingStep = true});
        onTap("btPedra", [this] { playToBeat(scissors); });
        onTap("btPapel", [this] { playToBeat(rock); });
        onTap("btTesoura", [this] { playToBeat(paper); });
        showHand();
    }

    void playToBeat(Shape beaten) {
        const bool won = clip("mao").page() == beaten;
        won ? score() : perderPontos();
        child("haike").animate(won ? "shake" : "hop");
        novoPedra();
    }

    void novoPedra() {
        palco.effect(sounds::bop);
        showHand();
    }

    void showHand() {
        clip("mao").go(palco.random.draw(3));
        child("mao").animate("thrown");
    }
};

template Maker make<RockPaperScissors>;

}  // namespace vorlane
