#pragma once

#include "core/catalog.h"

namespace vorlane {

/// Every screen, panel and widget of the game.
const Catalog& gameCatalog();

}  // namespace vorlane
