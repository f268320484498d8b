/*
 * Ties the name of each story screen and panel to its layout and to the maker of its view. Writing
 * `class` inside make<> declares the view on the spot, so no definition is needed here; the
 * instantiation beside each class supplies the maker, and linking fails without it.
 */
#include "core/catalog.h"

namespace vorlane {

using enum CatalogEntry::Kind;

// The map builds its targets as "episodio" plus a number, so those names have to keep that form,
// without a leading zero.
static const Catalog kCatalog = {
    {screen, "abrirhistoria", "story/menu", make<class StoryMenu>},
    {panel, "telahi", "story/map", make<class EpisodeMap>},
    {panel, "avisoapagar", "story/reset_prompt", make<class StoryResetPrompt>},
    {screen, "episodio1", "story/episode01", make<class Episodio1>},
    {screen, "episodio2", "story/episode02", make<class Episodio2>},
    {screen, "episodio3", "story/episode03", make<class Episodio3>},
    {screen, "episodio4", "story/episode04", make<class Episodio4>},
    {screen, "episodio5", "story/episode05", make<class Episodio5>},
    {screen, "episodio6", "story/episode06", make<class Episodio6>},
    {screen, "episodio7", "story/episode07", make<class Episodio7>},
    {screen, "episodio8", "story/episode08", make<class Episodio8>},
    {screen, "episodio9", "story/episode09", make<class Episodio9>},
    {screen, "episodio10", "story/episode10", make<class Episodio10>},
    {screen, "episodio11", "story/episode11", make<class Episodio11>},
    {screen, "episodio12", "story/episode12", make<class Episodio12>},
    {screen, "episodio13", "story/episode13", make<class Episodio13>},
    {screen, "episodio14", "story/episode14", make<class StoryFinale>},
};

const Catalog& storyCatalog() {
    return kCatalog;
}

}  // namespace vorlane
