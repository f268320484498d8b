#include "trial/minigame.h"

namespace vorlane {

/// Chefe's trial: a ride along the rails that pays at every station, until the train comes. Luck alone
/// decides.
class TrainRide : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 10, .reigningKingStep = true});
        clip("cenario").onPage(60, [this] { vertrem(); });
        Clip& trem = clip("trem");
        trem.onPage(trem.pageCount(), [&trem] { trem.stop(); });
    }

    void onStart() override { clip("cenario").play(2); }
    void onTimeOut() override { clip("cenario").stop(); }

    void vertrem() {
        score(4, child("cenario.estacao").position());
        if (palco.random.draw(4) != 4) return;
        endEarly();
        clip("cenario").stop();
        child("cenario.trole").hide();
        clip("trem").play(2);
    }
};

template Maker make<TrainRide>;

}  // namespace vorlane
