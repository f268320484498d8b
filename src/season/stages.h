#pragma once

#include <string>

#include "core/etapa.h"

namespace vorlane {

class Palco;

/// What the hub announces as coming next.
std::string stageCaption(const Palco& palco);

/// The stage dispatcher, run by the hub's Continue: shows the screen of the stage in `etapa`.
void novojogo2(Palco& palco);

/// The label of the minigame that a host, or a neutral trial, is played on.
std::string minigameOf(const Palco& palco, const std::string& host);

/// The cast votes on the dungeon in court mode, until the last weeks; otherwise the public does.
bool courtVotes(const Palco& palco);

}  // namespace vorlane
