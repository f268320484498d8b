/*
 * Lists the presenter mode's screens and panels under the names that show() and clip() use. Each
 * class is only declared here, so its own source file must instantiate make for it.
 */
#include "core/catalog.h"

namespace vorlane {

using enum CatalogEntry::Kind;

static const Catalog kCatalog = {
    {screen, "apresentador", "presenter/menu", make<class PresenterMenu>},
    {screen, "temporada", "presenter/season", make<class PresenterSeasonScreen>},
    {panel, "ahistoria", "presenter/menu_pop_up", make<class PresenterMenuPopUp>},
    {panel, "atemporada", "presenter/stage_card", make<class PresenterStageCard>},
    {panel, "abrirelenco", "presenter/cast_panel", make<class PresenterCastPanel>},
};

const Catalog& presenterCatalog() {
    return kCatalog;
}

}  // namespace vorlane
