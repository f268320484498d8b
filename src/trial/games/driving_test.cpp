#include <algorithm>

#include "trial/minigame.h"

namespace vorlane {

/// Caio's trial: steer between two lanes to catch the stars. Touching the obstacle ends the trial.
class DrivingTest : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 10, .reigningKingStep = true, .moving = true});
        dressObstacle();
        child("estrela2").setY(drawLane());
        child("obstaculo").setY(drawLane());

        Node& viatura = child("viatura");
        targY = static_cast<int>(viatura.y());
        viatura.onPress([this, &viatura] { ptY = viatura.y() - finger().y; });
        viatura.onRelease([this] { ptY.reset(); });
        onTick([this] { dragHandler(); });
        whileRunning([this] {
            clip("estrada").play();
            rodarestrela2();
            rodarobstaculo();
        });
        onTick([this] {
            if (!running()) clip("estrada").stop();
        });
    }

    void dragHandler() {
        if (ptY) targY = std::clamp(static_cast<int>(finger().y + *ptY), minY, maxY);
        Node& viatura = child("viatura");
        viatura.moveBy({0, (targY - viatura.y()) / ease});
    }

    void rodarestrela2() {
        Node& star = child("estrela2").moveBy({-9, 0});
        if (star.x() < kGone) star.moveTo({1250, drawLane()});
        if (!star.overlaps(child("viatura"))) return;
        score(1, star.position());
        star.setX(kGone - 1);
    }

    void rodarobstaculo() {
        Node& obstacle = child("obstaculo").moveBy({-11, 0});
        if (obstacle.x() < kGone) {
            obstacle.moveTo({1060, drawLane()});
            dressObstacle();
        }
        if (!obstacle.overlaps(child("viatura"))) return;
        endEarly();
        palco.effect(sounds::somexplosao);
        child("batida").moveTo(obstacle.position()).show();
        child("viatura").animate("shake");
    }

    double drawLane() { return palco.random.oneIn(2) ? 267 : 419; }
    void dressObstacle() { clip("obstaculo").go(palco.random.draw(5)); }

    static constexpr int ease = 6;  ///< Each tick the car covers one part in this many of its way.
    static constexpr int minY = 190;
    static constexpr int maxY = 336;
    static constexpr int kGone = -87;  ///< Left of this, a thing has passed and comes round again.
    int targY = 0;                     ///< Where the car is heading.
    std::optional<double> ptY;         ///< The car's offset from the finger, while one holds it.
};

template Maker make<DrivingTest>;

}  // namespace vorlane
