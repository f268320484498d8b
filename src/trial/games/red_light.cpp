#include "trial/minigame.h"

namespace vorlane {

/// Hector's trial: walk him to the finish, a step a tap, but never while the watcher looks.
class RedLight : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 10});
        for (int spellEnd : {60, 120}) watcher().onPage(spellEnd, [this] { novoarthur(); });
        onTap("hectorv", [this] { andar(); });
        novoarthur();
    }

    void novoarthur() {
        arthurvendo = palco.random.oneIn(3);
        watcher().play(arthurvendo ? Page(1) : Page("dormindo"));
    }

    void andar() {
        if (arthurvendo) {
            endEarly();
            return watcher().go("viu");
        }
        Clip& hector = clip("hectorv");
        hector.moveBy({10, 0});
        hector.replay(2);
        if (hector.x() > 800) endEarly();
        score();
    }

    Clip& watcher() const { return clip("arthur"); }

    bool arthurvendo = false;
};

template Maker make<RedLight>;

}  // namespace vorlane
