#pragma once

#include <optional>
#include <string>

/// The player's affinity with each member, 0 to 10. Its thresholds make rivals and break alliances.
namespace vorlane {

class Palco;

enum class Nivel { ruim, ok, boa };

/// Empty for a member without a seat.
std::optional<int> mostrarAfinidade(const Palco& palco, const std::string& analisado);
/// Ruim from 0 to 3 or without a seat, Ok from 4 to 6, Boa from 7.
Nivel testarAfinidade(const Palco& palco, const std::string& analisado);

// These take the name by value, since they change the very fields that callers pass.

/// Adds a step, which may be negative, without a reaction; clamps, and applies the rival and ally thresholds.
void trocarAfinidade(Palco& palco, std::string analisado, int step);
/// The member likes something: shows the reaction, queues the notification, and returns a drawn step.
int afinidadeBoa(Palco& palco, std::string analisado);
/// The member dislikes something, and a romance with them ends. Returns the step to take off.
int afinidadeRuim(Palco& palco, std::string analisado);
/// `afinidadeBoa`, with its step applied.
void goodStep(Palco& palco, std::string analisado);
/// `afinidadeRuim`, with its step applied.
void badStep(Palco& palco, std::string analisado);

/// Discord in the house: every affinity falls by 1, to no less than 1.
void desarmonia(Palco& palco);
/// Frees an ally's slot and moves the later allies up. Returns whether the member was one.
bool removeAlly(Palco& palco, std::string name);

}  // namespace vorlane
