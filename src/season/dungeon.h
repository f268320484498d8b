#pragma once

#include "core/names.h"

namespace vorlane {

class Palco;

/// The first `count` dungeon slots, with "Ninguém" in the empty ones.
Names dungeonSlots(const Palco& palco, int count);

}  // namespace vorlane
