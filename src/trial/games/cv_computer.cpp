#include "trial/minigame.h"

namespace vorlane {

/// Ruth's trial: tap through the eight screens of a CV on a computer that may freeze and lose it.
class CvComputer : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 10, .reigningKingStep = true});
        // A freeze runs on to the clip's end, and so round to the first screen.
        clip("computador").onPages(1, kLastScreen, [this] {
            clip("computador").stop();
            onTap("computador.bt", [this] { nextScreen(); });
        });
    }

    void nextScreen() {
        Clip& computador = clip("computador");
        if (computador.isOn(kLastScreen)) return sendCv();
        computador.next();
        travar();
    }

    void travar() {
        palco.effect(sounds::bop);
        if (palco.random.oneIn(7)) clip("computador").play(kFreeze);
    }

    void sendCv() {
        clip("computador").go(1);
        clip("folha").replay(2);
        if (++palco.curriculo > 14 && palco.conquistar(18)) palco.salvar();
        score(5);
    }

    static constexpr int kLastScreen = 8;
    static constexpr int kFreeze = 10;
};

template Maker make<CvComputer>;

}  // namespace vorlane
