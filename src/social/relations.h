#pragma once

#include "core/palco.h"
#include "season/public_reaction.h"

/// What the social panels share: the ally slots, the harmony, and keeping the hub up to date.
namespace vorlane {

inline constexpr int kMostAllies = 3;

/// The ally slot 1, 2 or 3.
std::string& allySlot(Palco& palco, int number);
/// Counts a new alliance and gives the member the next slot. A fourth takes none and leaves `aliancatotal` at
/// 4, for the caller to settle.
void formAlliance(Palco& palco, const std::string& member);

/// Lowers the harmony by `loss`, to no less than 1. Below 3 there is discord, whether it fell or not.
void upsetHouse(Palco& palco, int loss);

/// Runs `change`, and redraws the hub if it made or ended an alliance, a romance or a rivalry.
void keepingHubCurrent(Palco& palco, const Action& change);

/// Spaces those of the objects that are visible evenly about `centre`, from left to right.
void lineUp(const Node& holder, const Names& paths, double centre, double pitch);

}  // namespace vorlane
