#include "trial/games/bin_sorting.h"

namespace vorlane {

/// Beni's trial: sodas go to the cooler and ketchups to the hot-dog cart.
class SodaSorting : public BinSorting {
    using BinSorting::BinSorting;

    void setUp() override {
        beginTrial({.limitepontos = 28, .reigningKingStep = true});
        beginSorting({{"teste1", "teste1"}, {"teste2", "teste2"}}, {388, 383});
    }
};

template Maker make<SodaSorting>;

}  // namespace vorlane
