#include "trial/minigame.h"

namespace vorlane {

/// The guests' trial: tap the stars as they fall, and each goes back to the top.
class FallingStars : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 25});
        for (int k = 0; k < 10; ++k) {
            Node& star = child("estrelas").add("estrelinha", {75.0 * k, 0});
            star.setName("estrela" + std::to_string(k)).onPress([this, &star] { catchStar(star); });
        }
        child("ceu").onPress([this] { showMiss(); });
        whileRunning([this] {
            for (const auto& star : child("estrelas").children()) fall(*star);
        });
    }

    void fall(Node& star) {
        const double y = star.y() + 1 + 3 * palco.random.real();
        star.setY(y > kBottom ? kTop : y);
    }

    void catchStar(Node& star) {
        playAt("brilho", star.bounds().centre());
        star.setY(kTop);
        score();
    }

    static constexpr double kTop = -84;
    static constexpr double kBottom = 532;
};

template Maker make<FallingStars>;

}  // namespace vorlane
