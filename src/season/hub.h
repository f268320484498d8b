#pragma once

namespace vorlane {

class Palco;

/// Redraws the hub from the fields, for the panels that change them. On any other screen it does nothing.
void atualizar(Palco& palco);

/// Shows the hub's way to the social page and the head of the notification queue.
void abrirNota(Palco& palco);

}  // namespace vorlane
