#include "trial/minigame.h"

namespace vorlane {

/// Chiquilina's trial: twenty stones hide thirteen stars, which pay, and seven skulls, which cost time.
class Mines : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 15});
        std::vector<int> mina(13, kHiddenStar);
        mina.resize(20, kHiddenSkull);
        palco.random.sortear(mina);
        for (std::size_t k = 1; k <= mina.size(); ++k) {
            Clip& cell = clip("ca" + std::to_string(k));
            cell.onPage(kHiddenStar,
                        [this, &cell] { cell.child("bt1").onTap([this, &cell] { findStar(cell); }); });
            cell.onPage(kHiddenSkull,
                        [this, &cell] { cell.child("bt2").onTap([this, &cell] { findSkull(cell); }); });
            cell.go(mina[k - 1]);
        }
    }

    void findStar(Clip& cell) {
        cell.go("estrela");
        score(2);
    }

    void findSkull(Clip& cell) {
        cell.go("caveira");
        palco.tempo -= 10;
        palco.effect(sounds::somexplosao);
        playAt("explosao", cell.position());
    }

    // The cells' covered pages, which look alike.
    static constexpr int kHiddenStar = 1;
    static constexpr int kHiddenSkull = 2;
};

template Maker make<Mines>;

}  // namespace vorlane
