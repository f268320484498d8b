#include "trial/minigame.h"

namespace vorlane {

/// Horácio's trial: he haunts one of four paintings at a time, and every tap on him is a photo.
class GhostPhoto : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 22, .reigningKingStep = true});
        clip("horacio").onPage(66, [this] { novaFoto(); });
        onTap("horacio", [this] { horaciof(); });
        onTap("quadros", [this] { showMiss(); });
        novaFoto();
    }

    void novaFoto() {
        static constexpr Point kPlaces[] = {{270, 198}, {472, 198}, {270, 374}, {472, 374}};
        child("horacio").moveTo(kPlaces[palco.random.draw(4) - 1]);
    }

    void horaciof() {
        score();
        child("horacio").animate("bump");
        clip("flashc").replay(2);
    }
};

template Maker make<GhostPhoto>;

}  // namespace vorlane
