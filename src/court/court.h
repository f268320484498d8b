#pragma once

#include "core/names.h"
#include "season/dungeon.h"
#include "season/public_reaction.h"

/// The rules that several of the court's ceremonies share.
namespace vorlane {

class Palco;

/// Each list of names that take a title's masculine form. They differ a little, and everyone else takes the
/// feminine.
enum class Masculinos { court, jesterPrince, herald };

bool isMasculine(const std::string& name, Masculinos list = Masculinos::court);
/// The sentence that goes under a new prince's name.
std::string princeSentence(const std::string& name, Masculinos list);

/// `jogadores` without its head, the winner of the week's king's trial.
Names belowTheKing(const Palco& palco);
/// Queues a "talk" notification while the player is in the game.
void talkToPlayer(Palco& palco);
/// A random member in the game other than the player.
std::string someoneElse(Palco& palco);
/// A week that eliminates two members cannot be the one whose loser returns, so that week moves on by one.
void postponeReturn(Palco& palco);

/// The player's good or bad affinity step with a member whom the player has just helped or hurt. Where the
/// player has done it to themselves, nobody's feelings change and no message comes.
void stepUp(Palco& palco, const std::string& member);
void stepDown(Palco& palco, const std::string& member);

/// Whom a computer king or avenger sends to the dungeon. With `dealsCount`, an ally or partner of the player
/// keeps to the player's vote deal.
std::string computerNominee(Palco& palco, const std::string& chooser, Names candidates, bool dealsCount);

}  // namespace vorlane
