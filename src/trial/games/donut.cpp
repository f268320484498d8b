#include "trial/minigame.h"

namespace vorlane {

/// Afonso's trial: seven bites to a donut, a tap on the box for the next, and now and then a juice in the
/// way.
class DonutFeast : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 25});
        clip("rosca").onPages(1, kLastBite, [this] { onTap("rosca.bt", [this] { bite(); }); });
        clip("caixa").onPage(2, [this] { onTap("caixa.bt", [this] { serve(); }); });
        clip("suco").onPage(2, [this] { onTap("suco.bt", [this] { drink(); }); });
    }

    void bite() {
        Clip& rosca = clip("rosca");
        const bool last = rosca.isOn(kLastBite);
        rosca.next();
        rosca.animate("chomp");
        if (!last) return tomarSuco();
        clip("caixa").go(2);
        score(2);
    }

    void tomarSuco() {
        if (palco.random.oneIn(8)) clip("suco").go(2);
    }

    void drink() {
        clip("suco").go(1);
        clip("gole").replay(2);
    }

    void serve() {
        clip("caixa").go(1);
        clip("rosca").go(1);
        child("rosca").animate("served");
    }

    static constexpr int kLastBite = 7;
};

template Maker make<DonutFeast>;

}  // namespace vorlane
