#include "trial/minigame.h"

namespace vorlane {

/// Bigode's trial: swat the mosquito as it crosses the porch.
class MosquitoSwat : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 18});
        // By the time a finger lifts the mosquito has flown on, so it is the landing that counts.
        mosquito().onPress([this] { bichobas(); });
        child("fundo").onPress([this] { showMiss(); });
        whileRunning([this] { bichovoa(); });
        novolugar();
    }

    void novolugar() { mosquito().moveTo({950, 1.0 * palco.random.between(70, 299)}); }

    void bichovoa() {
        if (mosquito().moveBy({-10, 0}).x() < -110) novolugar();
    }

    void bichobas() {
        score();
        playAt("chinelada", mosquito().bounds().centre());
        novolugar();
    }

    Node& mosquito() const { return child("mosquito"); }
};

template Maker make<MosquitoSwat>;

}  // namespace vorlane
