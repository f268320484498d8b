#pragma once

#include <string>

namespace vorlane {

class Palco;

/// The values of `etapa`: the stage that the hub's Continue opens next.
namespace Etapa {
enum : int {
    provaDoRei = 1,
    bobo = 2,
    principe = 3,
    torre = 4,
    vinganca = 5,  ///< With `dinamica` 1 it is the royal decision.
    decisaoReal = 6,
    calabouco = 7,
    banquete = 9,
    video = 10,
    segredo = 11,
    salvacao = 13,
    fogo = 14,
    anistia = 25,
    arauto = 28,
    exilio = 30,
    fim = 100,
};
}  // namespace Etapa

/// What the hub announces as coming next.
std::string stageCaption(const Palco& palco);

/// The stage dispatcher, run by the hub's Continue: shows the screen of the stage in `etapa`.
void novojogo2(Palco& palco);

/// The label of the minigame that a host, or a neutral trial, is played on.
std::string minigameOf(const Palco& palco, const std::string& host);

/// The cast votes on the dungeon in court mode, until the last weeks; otherwise the public does.
bool courtVotes(const Palco& palco);

}  // namespace vorlane
