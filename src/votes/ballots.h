#pragma once

#include "core/cast_grid.h"
#include "core/view.h"
#include "season/dungeon.h"

/// What the votes have in common.
namespace vorlane {

/// One line of a vote report.
struct Ballot {
    std::string voter;
    std::string choice;
};

/// An ally, the partner, or a member who likes the player.
bool isFriend(const Palco& palco, const std::string& voter);
/// The rival, or a member who dislikes the player. A friend who is also a foe votes as a foe.
bool isFoe(const Palco& palco, const std::string& voter);

/// The members in a row of slots.
Names occupants(const Names& slots);
/// A member's place in a list, from 0; -1 when absent.
int placeOf(const Names& list, const std::string& name);

/// Draws the presenter's parting words to an eliminated member.
std::string farewell(Palco& palco, const std::string& name);

/// Where a slot's member stands when the row's members are centred on the stage.
double rowX(const Names& slots, int index);
/// Shows slot k's member on the card `<prefix>k`, centres the row and hides the cards of empty slots.
void showInRow(const View& view, const std::string& prefix, const Names& slots, const Relations& badges = {});

/// Opens one of the grids that stand in columns of six, with the king's mark on the king's cell.
CastGrid& openVoterColumns(Palco& palco, Grid grid, const Names& voters);
/// Opens a vote report: who voted for whom.
void openReport(Palco& palco, Grid grid, const std::vector<Ballot>& ballots);

}  // namespace vorlane
