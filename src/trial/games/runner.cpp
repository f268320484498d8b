/*
 * A repeated step moves the rock left and, past the far end, puts it back at the start one unit
 * faster; taps pay without touching its course.
 */
#include "trial/minigame.h"

namespace vorlane {

/// LocaDePedra's trial: tap her pet rock as it runs by, faster on every lap.
class RunningRock : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 100, .reigningKingStep = true, .moving = true});
        whileRunning([this] { bichoanda(); });
        child("bicho").onPress([this] { bichob(); });
        child("chao").onPress([this] { showMiss(); });
    }

    void bichoanda() {
        Node& bicho = child("bicho");
        bicho.setX(bicho.x() - velocidadebicho);
        if (bicho.x() >= kLapEnd) return;
        bicho.setX(kLapStart);
        // A full lap of 1330 units takes 167 steps at speed 8 and 148 at speed 9.
        ++velocidadebicho;
    }

    void bichob() {
        score();
        clip("bicho.cocegas").replay(2);
    }

    static constexpr double kLapStart = 1070;
    static constexpr double kLapEnd = -260;
    int velocidadebicho = 8;
};

template Maker make<RunningRock>;

}  // namespace vorlane
