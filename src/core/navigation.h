#pragma once

#include "core/palco.h"

namespace vorlane {

// The ways from one screen to another that several parts of the game share.

/// Stops all sound, so that the next screen can start its own.
inline void showInSilence(Palco& palco, const std::string& label) {
    palco.mutar();
    palco.show(label);
}

/// The way back to the main menu that keeps what a screen has changed. The music plays on.
inline void voltaaomenu(Palco& palco) {
    palco.salvar();
    palco.show("menu");
}

inline void irparahistoria(Palco& palco) {
    showInSilence(palco, "abrirhistoria");
}

}  // namespace vorlane
