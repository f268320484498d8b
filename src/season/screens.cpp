/*
 * Lists the season's screens and panels, tying the name that the program shows each by to its path
 * and the maker of its view. Writing class inside make declares the view on the spot, so no view
 * header is needed; the view's own source file instantiates the maker.
 */
#include "core/catalog.h"

namespace vorlane {

using enum CatalogEntry::Kind;

// A new view needs an entry here and a matching instantiation of make in its source file.
static const Catalog kCatalog = {
    {screen, "principal", "season/hub", make<class Hub>},
    {screen, "selecao", "season/character_selection", make<class CharacterSelection>},
    {screen, "personalizacao", "season/custom_cast", make<class CustomCast>},
    {screen, "modinhos", "season/pre_season_rules", make<class PreSeasonRules>},
    {screen, "telaagente", "season/agent_hire", make<class AgentHire>},
    {screen, "atarefa", "season/weekly_task", make<class WeeklyTask>},
    {screen, "diario", "season/weekly_video", make<class WeeklyVideo>},
    {screen, "resultadopc", "season/weekly_review", make<class WeeklyReview>},
    {screen, "historia", "season/happenings", make<class CastleHappenings>},
    {panel, "msg", "season/message_board", make<class MessageBoard>},
    {panel, "abrirdestino", "season/destiny", make<class DestinyPanel>},
    {panel, "avisoper", "season/custom_cast_prompt", make<class CustomCastPrompt>},
    {panel, "telamodos", "season/rules_tabs", make<class RulesTabs>},
    {panel, "starCounter", "season/star_counter", make<class StarCounter>},
};

// The table has static storage, so the reference stays valid after the call.
const Catalog& seasonCatalog() {
    return kCatalog;
}

}  // namespace vorlane
