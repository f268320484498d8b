#pragma once

#include "core/palco.h"

namespace vorlane {

/// The way back that keeps what a screen has changed. The music plays on.
inline void voltaaomenu(Palco& palco) {
    palco.salvar();
    palco.show("menu");
}

inline void irparahistoria(Palco& palco) {
    palco.mutar();
    palco.show("abrirhistoria");
}

}  // namespace vorlane
