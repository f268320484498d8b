/*
 * Each round draws a number, builds a range around it and starts the counter at one end. A turn
 * moves the counter by one within the range and then tests it, and a match pays and goes straight
 * on to the next round.
 */
#include <algorithm>

#include "trial/minigame.h"

namespace vorlane {

/// The number hunt: walk the safe's counter through the range shown until it lands on the hidden number.
class NumberHunt : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 25});
        onTap("btMais", [this] { turn(+1); });
        onTap("btMenos", [this] { turn(-1); });
        gameUM();
    }

    void gameUM() {
        palco.effect(sounds::bop);
        respostanumero = palco.random.between(6, 20);
        // The top is 1 to 5 above the number and the bottom 0 to 4 below, so the range holds it
        // and std::clamp gets its bounds in order. For 12 with draws of 3 and 2 the text reads "10
        // e 15".
        entre1 = respostanumero + palco.random.draw(5);
        entre2 = respostanumero - palco.random.between(0, 4);
        minharesposta = palco.random.oneIn(2) ? entre1 : entre2;
        setText("perguntatexto", std::to_string(entre2) + " e " + std::to_string(entre1)).animate("bump");
        showCounter();
    }

    void turn(int step) {
        const int wanted = minharesposta + step;
        minharesposta = std::clamp(wanted, entre2, entre1);
        if (minharesposta != wanted) child("disco").animate("shake");
        vergameUm();
    }

    void vergameUm() {
        if (minharesposta != respostanumero) return showCounter();
        score(1, child("textoresposta").position());
        for (const char* part : {"porta", "textoresposta", "disco"}) child(part).animate("swingOpen");
        gameUM();
    }

    void showCounter() {
        setText("textoresposta", minharesposta).animate("bump");
        // Ten numbers make a full turn: 12 gives 432 degrees, the same angle as 72.
        child("disco.giro").setRotation(minharesposta * kDegreesPerNumber);
    }

    static constexpr int kDegreesPerNumber = 36;
    int respostanumero = 0;  ///< The hidden number.
    int entre1 = 0;          ///< The top of the range.
    int entre2 = 0;          ///< Its bottom.
    int minharesposta = 0;   ///< The counter.
};

template Maker make<NumberHunt>;

}  // namespace vorlane
