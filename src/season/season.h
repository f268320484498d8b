#pragma once

#include <string>

#include "core/names.h"

/// The operations that frame a season and its weeks. None of them shows anything.
namespace vorlane {

class Palco;

/// Draws and seats a cast around `jogador` and sets the season up, at stage 1. It does not save: every
/// starter adds its own rules and first stage, and then saves once, so that no restart finds a season half
/// made.
void iniciar(Palco& palco);
/// Makes `participantes` the season's cast: seats, affinities, week 1, the decree deck and the action points.
void sentarElenco(Palco& palco);
/// Gives seats 1 to 20 one affinity: 0 for Mirelda's story, 10 for Serena's.
void setAllAffinities(Palco& palco, int affinity);

/// Clears the week's roles before the king's trial.
void novaFase(Palco& palco);
/// After a dungeon vote: on to the banquet, or to the next week when the player is out. Sets `ironde` to the
/// screen that follows, and empties the first three dungeon slots.
void leaveDungeon(Palco& palco);
/// `leaveDungeon`, the end of the prince's reign, and a save.
void finalizarCorte(Palco& palco);
/// Recomputes the week's action points.
void checarParceria(Palco& palco);
bool isTriviaDay(const Palco& palco);

/// Takes a member out of the season, and leaves the name in `perdeu`.
void eliminar(Palco& palco, std::string name);
/// Brings `retornou` back into the game, unless there is nobody to bring.
void calaboucof(Palco& palco);
/// The horn: expels a random member other than the player and the king.
void cornetar(Palco& palco);
/// New affinities for a player who goes on as another member.
void reviver(Palco& palco);
/// Moves the season's rubies to the profile, once.
void bankRubies(Palco& palco);

/// Seat 21 is a newcomer's: the boat's guest in the edition that brings one, or else Android when a fate
/// brings her in. The hub shows it once somebody sits there.
bool guestSeatTaken(const Palco& palco);
/// True when a newcomer other than the boat's guest may sit in seat 21.
bool guestSeatFree(const Palco& palco);
void seatGuest(Palco& palco, const std::string& name);

/// The members in the dungeon, in slot order.
Names nominees(const Palco& palco);
/// True when the player is in one of the first three dungeon slots.
bool playerInDungeon(const Palco& palco);
/// True when the player cannot be nominated: already in the dungeon, or king, or prince.
bool checarBerlinda(const Palco& palco);
/// True while the executioner is in the game and outside the dungeon.
bool carrascoOk(const Palco& palco);

/// Queues a "talk" notification from a random member, who may be the player.
void queueTalk(Palco& palco);
/// Empties the notification queue.
void removerN(Palco& palco);
/// How most ceremonies end: a "talk" while the player is in the game, a save, silence, and the hub.
void closeCeremony(Palco& palco);

}  // namespace vorlane
