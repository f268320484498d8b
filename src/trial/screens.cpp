#include "core/catalog.h"

namespace vorlane {

using enum CatalogEntry::Kind;

static const Catalog kCatalog = {
    {widget, "temporizador", "", make<class TrialClock>},
    {widget, "anipontos", "", make<class PointsPop>},
    {screen, "resultadoprova", "trial/result", make<class TrialResult>},
    {minigame, "Chorona", "trial/colours", make<class Colours>},
};

const Catalog& trialCatalog() {
    return kCatalog;
}

}  // namespace vorlane
