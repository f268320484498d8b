/*
 * Tells the program which social screen, panels and widget exist, each with its resource path and
 * its maker.
 */
#include "core/catalog.h"

namespace vorlane {

using enum CatalogEntry::Kind;

// Naming each class inside make<> declares it on the spot, so no view's header is needed here.
static const Catalog kCatalog = {
    {screen, "pc", "social/social_page", make<class SocialPage>},
    {panel, "perfil", "social/profile_card", make<class ProfileCard>},
    {panel, "nota", "social/notification_panel", make<class NotificationPanel>},
    {panel, "abriralianca", "social/hub_popup", make<class HubPopup>},
    {panel, "cho", "social/choices_panel", make<class ChoicesPanel>},
    {panel, "abrirmutirao", "social/follower_campaign", make<class FollowerCampaign>},
    {widget, "ivideo", "social/video_panel", make<class ProfileVideoPanel>},
};

const Catalog& socialCatalog() {
    return kCatalog;
}

}  // namespace vorlane
