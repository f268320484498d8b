#include "trial/minigame.h"

namespace vorlane {

/// Chorona's trial: tap the card that counts as the colour asked for, whatever is written on it.
class Colours : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 16, .reigningKingStep = true});
        onTap("cor1", [this] { judge(clip("cor1")); });
        onTap("cor2", [this] { judge(clip("cor2")); });
        mudarcor();
    }

    void judge(const Clip& picked) {
        const int colour = picked.isOn("verdeverde") || picked.isOn("verdevermelho") ? kGreen : kRed;
        colour == corcerta ? score() : perderPontos();
        mudarcor();
    }

    void mudarcor() {
        static constexpr const char* kDeals[][2] = {{"verdeverde", "vermelhoverde"},
                                                    {"verdevermelho", "vermelhoverde"},
                                                    {"vermelhovermelho", "verdeverde"},
                                                    {"vermelhoverde", "verdevermelho"}};
        palco.effect(sounds::bop);
        corcerta = palco.random.draw(2);
        setText("cortexto", corcerta == kGreen ? "TOQUE NO VERDE" : "TOQUE NO VERMELHO").animate("bump");
        const auto& deal = kDeals[palco.random.draw(4) - 1];
        clip("cor1").go(deal[0]);
        clip("cor2").go(deal[1]);
        for (const char* dealt : {"cor1", "cor2"}) child(dealt).animate("flip");
    }

    static constexpr int kGreen = 1;
    static constexpr int kRed = 2;
    int corcerta = 0;
};

template Maker make<Colours>;

}  // namespace vorlane
