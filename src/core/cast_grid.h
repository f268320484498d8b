#pragma once

#include "core/card.h"

namespace vorlane {

/// Every grid of cast members in the game. One table gives each its cell, its badges and its arrangement.
enum class Grid {
    ranking,
    choices,
    ballot,
    royalDecision,
    banquet,
    revenge,
    roulette,
    successor,
    subjects,
    curse,
    herald,
    tally,
    report,
    courtReport,
    banquetGuests,
    banquetHosts,
    banquetSnubs,
    presenter,
    presenterCast,
    customCast,
};

/// A grid of cells, one a member, each named after its member. It lies above all else on its screen until it
/// is removed. A cell is a part of the kit with a card `icon` in it.
class CastGrid : public Clip {
public:
    using Pick = std::function<void(const std::string& name)>;

    /// The most members that `Grid::presenter` shows at full size.
    static constexpr int kPresenterCells = 24;

    /// Builds a grid on the screen shown, in place of any of its kind. The first tap on a cell removes the
    /// grid and then calls `pick`; without one, the grid only shows.
    static CastGrid& open(Palco& palco, Grid grid, const Names& names, Pick pick = {});
    /// Removes the screen's grid of this kind, if it has one.
    static void close(Palco& palco, Grid grid);

    /// Makes taps call `pick` and leave the grid standing.
    void onEveryPick(Pick pick);
    int count() const { return static_cast<int>(names_.size()); }
    /// A cell by its index from 0, in the order of the names given.
    Node& cell(int index) const { return child(names_.at(static_cast<std::size_t>(index))); }

private:
    Names names_;
};

}  // namespace vorlane
