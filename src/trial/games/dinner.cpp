#include "trial/minigame.h"

namespace vorlane {

/// Armando's trial: serve the dish whose bell is ringing. The dishes change places after every order.
class DinnerOrders : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 20});
        for (int k = 1; k <= 3; ++k) dish(k).onTap([this, k] { comida(k); });
        novoPedido();
    }

    void novoPedido() {
        static constexpr double kPlaces[] = {239, 353, 469};
        static constexpr int kOrders[][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3},
                                             {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
        palco.effect(sounds::sine);
        const auto& order = kOrders[palco.random.draw(6) - 1];
        for (int place = 0; place < 3; ++place) dish(order[place]).setX(kPlaces[place]).animate("flip");
        ordered_ = palco.random.draw(3);
        for (int k = 1; k <= 3; ++k) sineta(k).go(1);
        sineta(ordered_).go(2);
    }

    void comida(int k) {
        k == ordered_ ? score() : perderPontos();
        novoPedido();
    }

    Node& dish(int k) const { return child("bt" + std::to_string(k)); }
    Clip& sineta(int k) const { return clip("sineta" + std::to_string(k)); }

    int ordered_ = 0;
};

template Maker make<DinnerOrders>;

}  // namespace vorlane
