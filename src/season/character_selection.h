#pragma once

namespace vorlane {

class Palco;

/// Marks the characters still locked in the gallery with a star. On any other screen it does nothing.
void atualizartela(Palco& palco);

}  // namespace vorlane
