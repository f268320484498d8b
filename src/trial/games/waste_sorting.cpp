#include "trial/games/bin_sorting.h"

namespace vorlane {

/// Manuela's trial: paper, plastic and glass each go to their own bin.
class WasteSorting : public BinSorting {
    using BinSorting::BinSorting;

    void setUp() override {
        beginTrial({.limitepontos = 24, .reigningKingStep = true});
        beginSorting({{"colisao1", "lixeira1"}, {"colisao2", "lixeira2"}, {"colisao3", "lixeira3"}},
                     {392, 367});
    }
};

template Maker make<WasteSorting>;

}  // namespace vorlane
