/*
 * Lists the core's screens, panels and widgets by name, each with the function that makes it, and
 * hands the list out by reference.
 */
#include "core/catalog.h"

namespace vorlane {

using enum CatalogEntry::Kind;

// Writing `class` in the template argument declares the type on the spot, so its header is not
// needed; make<Preloader>, for one, is instantiated in preloader.cpp.
static const Catalog kCatalog = {
    {screen, "carregando", "core/preloader", make<class Preloader>},
    {screen, "inicial", "core/main_menu", make<class MainMenu>},
    {panel, "ativar", "core/toast", make<class Toast>},
    {panel, "faixar", "core/reaction", make<class ReactionRibbon>},
    {panel, "salvamento", "core/save_notice", make<class SaveNotice>},
    {widget, "card", "", make<class Card>},
    {widget, "badge", "", make<class Badge>},
    {widget, "castGrid", "", make<class CastGrid>},
    {widget, "countdown", "", make<class Countdown>},
    {widget, "tapToContinue", "", make<class TapToContinue>},
    {widget, "scrollList", "", make<class ScrollList>},
    {widget, "meter", "", make<class Meter>},
    {widget, "oneShot", "", make<class OneShot>},
};

const Catalog& coreCatalog() {
    return kCatalog;
}

}  // namespace vorlane
