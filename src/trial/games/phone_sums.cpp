/*
 * `bt1` carries the right sum and `bt2` the wrong one, and each new sum draws which stands above,
 * so the handlers need no comparison. Either tap leads to another sum, which has one chance in
 * three of setting the phone ringing.
 */
#include "trial/minigame.h"

namespace vorlane {

/// Rosimeri's trial: pick the right sum, and decline the calls that keep getting in the way.
class PhoneSums : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 25});
        clip("celular").go(3);
        clip("celular").onPage(kRinging, [this] {
            palco.effect(sounds::somcelular);
            onTap("celular.bt", [this] { decline(); });
        });
        onTap("bt1", [this] {
            score();
            novaConta();
        });
        onTap("bt2", [this] {
            perderPontos();
            novaConta();
        });
        novaConta();
    }

    void novaConta() {
        palco.effect(sounds::bop);
        const bool rightAbove = palco.random.oneIn(2);
        const int conta1 = palco.random.draw(10);
        const int conta2 = palco.random.draw(2);
        setText("texto", std::to_string(conta1) + "+" + std::to_string(conta2)).animate("bump");
        showResult("1", conta1 + conta2, rightAbove);
        // The draw is at least 1, so the wrong result is above the right one and never equals it:
        // 7+2 with a draw of 4 offers 9 and 13.
        showResult("2", conta1 + conta2 + palco.random.draw(10), !rightAbove);
        if (palco.random.oneIn(3)) clip("celular").go(kRinging);
    }

    void showResult(const std::string& number, int result, bool above) {
        const double y = above ? 268 : 345;
        child("bt" + number).setY(y);
        setText("texto" + number, result).setY(y).animate("flip");
    }

    void decline() {
        clip("celular").go(1);
        // The count is kept on `palco` and rises with each call declined. Up to 29 the test stops
        // there; from 30 on, `conquistar(19)` is called and its answer decides whether salvar()
        // runs.
        if (++palco.bernardo > 29 && palco.conquistar(19)) palco.salvar();
    }

    static constexpr int kRinging = 2;
};

template Maker make<PhoneSums>;

}  // namespace vorlane
