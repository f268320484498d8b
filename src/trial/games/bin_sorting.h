#pragma once

#include "trial/minigame.h"

namespace vorlane {

/// A minigame in which things come one at a time, as the pages of the clip `item`, and each is dragged to the
/// bin of its kind. A thing is judged the moment it touches a bin.
class BinSorting : public Minigame {
public:
    using Minigame::Minigame;

protected:
    /// The names of the area that takes a thing, and of the clip that plays when it does.
    struct Bin {
        const char* zone;
        const char* clip;
    };

    /// The first bin is for the first kind, and so on. New things appear at `home`.
    void beginSorting(std::vector<Bin> bins, Point home);

private:
    void escolher();
    void nextItem();

    std::vector<Bin> bins_;
    Point home_;
};

}  // namespace vorlane
