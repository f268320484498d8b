/*
 * Ties the names of this folder's screens and panels to their layouts and to the functions that
 * make their views. The views' classes are only declared here, inside the rows; each view's own
 * source file instantiates its maker with a closing `template Maker make<...>` line. A new view
 * therefore needs both that line and a row.
 */
#include "core/catalog.h"

namespace vorlane {

using enum CatalogEntry::Kind;

static const Catalog kCatalog = {
    {screen, "abertura", "frontend/opening", make<class Opening>},
    {screen, "modos", "frontend/modes", make<class ModeScreen>},
    {screen, "opcoes", "frontend/options", make<class OptionsScreen>},
    {screen, "universo", "frontend/universe", make<class UniverseScreen>},
    {screen, "marcos", "frontend/achievements", make<class AchievementsScreen>},
    {screen, "ajuda", "frontend/help", make<class HelpScreen>},
    {screen, "dicas", "frontend/tips", make<class TipsScreen>},
    {panel, "tutorial", "frontend/tutorial", make<class TutorialOverlay>},
    {panel, "modosjogo", "frontend/mode_panel", make<class ModePanel>},
    {panel, "loja", "frontend/shop", make<class MenuShop>},
    {panel, "aviso", "frontend/notices", make<class MenuNotices>},
    {panel, "eventomsg", "frontend/events", make<class DailyEvents>},
    {panel, "meulogin", "frontend/account", make<class AccountPanel>},
    {panel, "alertalogin", "frontend/account_alert", make<class AccountAlert>},
    {panel, "relato", "frontend/game_report", make<class GameReport>},
    {panel, "tipCarousel", "frontend/tip_carousel", make<class TipCarousel>},
    {panel, "anuncios", "frontend/promotion_banner", make<class PromotionBanner>},
    {panel, "modoExclusivo", "frontend/exclusive_mode", make<class ExclusiveModeInfo>},
    {panel, "recado", "frontend/small_notice", make<class SmallNotice>},
};

// The table is a static of this file, filled before `main` begins. Another file's static
// initialiser could run earlier and find it empty, so it is to be read from running code.
const Catalog& frontendCatalog() {
    return kCatalog;
}

}  // namespace vorlane
