#include "trial/minigame.h"

namespace vorlane {

/// Nick's trial: read the order, put the board away and top the pizza to match it in four taps.
class PizzaOrders : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 16});
        board().onPages(1, 3, [this] { armBoard(); });
        board().onPage(kClosed, [this] { clearSlices(); });
        board().onPage("errou", [this] { palco.effect(sounds::someliminado); });
        board().onPage(28, [this] { novoSabor(); });
        clip("sabores").onPage(1, [this] { onTap("sabores.bt2", [this] { pick(2); }); });
        clip("sabores").onPage(2, [this] { onTap("sabores.bt1", [this] { pick(1); }); });
        for (int k = 1; k <= kSlices; ++k) slice(k).child("bt").onTap([this, k] { top(slice(k)); });
        novoSabor();
    }

    void novoSabor() {
        static constexpr int kTallies[] = {4, 40, 22};
        const int order = palco.random.draw(3);
        clearSlices();
        contagemsabor = nusabor = 0;
        sabor = kTallies[order - 1];
        palco.effect(sounds::sine);
        board().go(order);
    }

    void armBoard() {
        onTap("tela.bt", [this] { board().go(kClosed); });
    }

    void pick(int flavour) {
        ferramenta = flavour;
        clip("sabores").go(flavour);
    }

    /// Taps count, not slices: the same slice may be topped again.
    void top(Clip& topped) {
        nusabor += ferramenta == 1 ? 1 : 10;
        ++contagemsabor;
        testarSabor();
        topped.go(1 + ferramenta);
        topped.animate("bump");
    }

    void testarSabor() {
        if (contagemsabor < kSlices) return;
        if (nusabor != sabor) return board().replay("errou");
        score();
        novoSabor();
    }

    void clearSlices() {
        for (int k = 1; k <= kSlices; ++k) slice(k).go(1);
    }

    Clip& board() const { return clip("tela"); }
    Clip& slice(int k) const { return clip("fatia" + std::to_string(k)); }

    static constexpr int kSlices = 4;
    static constexpr int kClosed = 4;
    int ferramenta = 1;
    int sabor = 0;    ///< The tally wanted: a tap of flavour 1 counts 1, and one of flavour 2 counts 10.
    int nusabor = 0;  ///< The tally so far.
    int contagemsabor = 0;
};

template Maker make<PizzaOrders>;

}  // namespace vorlane
