#include "trial/minigame.h"

namespace vorlane {

/// Rodrigo's trial: a plank, a pipe and the wiring keep breaking, and each takes its own tool.
class Repairs : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 17});
        for (int k = 1; k <= 3; ++k) {
            onTap("ferramentas.bt" + std::to_string(k), [this, k] { clip("ferramentas").go(k); });
            arr(k).onPage(1, [this, k] { restIntact(k); });
            arr(k).onPage("quebrado", [this, k] { awaitRepair(k); });
        }
        consertar();
    }

    /// Breaks two or three fixtures, leaving alone those that are already broken.
    void consertar() {
        static constexpr int kSpared[] = {kPlank, kWiring, kPipe, 0};
        const int spared = kSpared[palco.random.draw(4) - 1];
        for (int k = 1; k <= 3; ++k) {
            if (k != spared && !arruma[k]) arr(k).play(2);
        }
    }

    /// It stops before it draws, since the draw may set it breaking again at once.
    void restIntact(int k) {
        arr(k).stop();
        arruma[k] = false;
        consertar();
    }

    void awaitRepair(int k) {
        arruma[k] = true;
        arr(k).stop();
        arr(k).child("bt").onTap([this, k] { repair(k); });
    }

    void repair(int k) {
        const int ferramenta = clip("ferramentas").page();
        if (ferramenta != k) return showMiss();
        score();
        arr(k).play("conserto");
    }

    Clip& arr(int k) const { return clip("arr" + std::to_string(k)); }

    // A fixture and its tool share a number.
    static constexpr int kPlank = 1;
    static constexpr int kPipe = 2;
    static constexpr int kWiring = 3;
    Family<bool, 3> arruma{};  ///< The fixture is broken, or being repaired.
};

template Maker make<Repairs>;

}  // namespace vorlane
