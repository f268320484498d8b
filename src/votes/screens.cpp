/*
 * Lists the voting screens, panels and the poll card by name, each with its layout and the maker
 * that builds it.
 */
#include "core/catalog.h"

namespace vorlane {

using enum CatalogEntry::Kind;

// Writing `class` inside make<> declares the type on the spot, so no header is needed; the
// explicit instantiation beside a class, as for Tower, supplies its maker.
static const Catalog kCatalog = {
    {screen, "aberta", "votes/tower", make<class Tower>},
    {screen, "publico", "votes/public_poll", make<class PublicPoll>},
    {screen, "salvi", "votes/salvation_poll", make<class SalvationPoll>},
    {screen, "acorte", "votes/court_vote", make<class CourtVote>},
    {screen, "resultadovotacao", "votes/jester_tally", make<class JesterTally>},
    {screen, "telavotar", "votes/finale", make<class FinalePoll>},
    {screen, "creditos", "votes/season_record", make<class SeasonRecord>},
    {panel, "apresentadorpop", "votes/tower_presenter", make<class TowerPresenter>},
    {panel, "votacaointerna", "votes/court_vote_panel", make<class CourtVotePanel>},
    {widget, "pollCard", "", make<class PollCard>},
};

const Catalog& votesCatalog() {
    return kCatalog;
}

}  // namespace vorlane
