#include "trial/minigame.h"

namespace vorlane {

/// Arlete's trial: throw an orange in the instant that the pear crosses the sight.
class OrangeThrow : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 20, .reigningKingStep = true});
        for (int opens : {19, 59}) clip("marcador").onPage(opens, [this] { laranja = true; });
        for (int closes : {22, 63}) clip("marcador").onPage(closes, [this] { laranja = false; });
        child("bt").onPress([this] { jogarlaranjaa(); });
    }

    void jogarlaranjaa() {
        palco.effect(sounds::bop);
        child("bt").animate("bump");
        clip("arremesso").replay(2);
        const Point sight = child("mira").position();
        if (!laranja) return showMiss(sight);
        score(1, sight);
        clip("pera").replay(2);
        clip("marcador.alvo").replay(2);
    }

    bool laranja = false;  ///< A throw now would hit.
};

template Maker make<OrangeThrow>;

}  // namespace vorlane
