#pragma once

#include "core/palco.h"

/// The presenter's season: twenty members live through automatic weeks, each a queue of stage names.
namespace vorlane {

/// The fifty members that a season is cast from, whatever the player has unlocked.
const Names& presenterPool();

/// Whether the store holds a season that can be taken up again.
bool presenterSeasonIsStored(const Palco& palco);

/// Discards the stored season and begins one that has no cast yet. Its first week's start saves it.
void a_novatemporada(Palco& palco);

/// Clears the roles and the dungeon, and queues the week that suits the size of the house.
void a_novasemana(Palco& palco);

}  // namespace vorlane
