/*
 * Holds the state of the vote that its panel `resultadocorte` plays out. Opening the screen takes
 * the nominees out of the cast and either sends the panel to ask the player or casts the ballots
 * at once. The panel then calls back to show the counts and the outcome, and Continue sends it to
 * the tie-break or the result. Ballots and leaders are only ever appended to or rebuilt within one
 * count, so votacaoCorte is meant to run once per screen.
 */
#include "votes/court_vote.h"

#include <algorithm>

#include "core/cast.h"

namespace vorlane {

void CourtVote::setUp() {
    slots_ = dungeonSlots(palco, palco.ncala < 3 ? 2 : 3);
    showInRow(*this, "icone", slots_);
    // Nominees do not vote, since the ballots are cast by `jogadores`. The panel puts those who
    // stay back into the list when it carries out the result.
    palco.jogadores = without(palco.jogadores, slots_);
    clip("objetivo").go(saves() ? 2 : 1);
    onTap("btxis", [this] { xxis2(); });
    onTap("btvervotacao", [this] { vervotacao_corte(); });
    onTap("btcontinuar", [this] { irc0(); });

    const Names nominated = occupants(slots_);
    const bool playerNominated = contains(nominated, palco.jogador);
    if (playerNominated) ++palco.fuiberlinda;
    // Here the player has no ballot to cast, so the count starts without asking; votacaoCorte
    // drops a choice of nobody.
    if (playerNominated || !palco.inGame() || nominated.empty()) return votacaoCorte(kNinguem);
    clip("resultadocorte").go("voto");
}

std::string CourtVote::computerBallot(const std::string& voter) const {
    const Names nominated = occupants(slots_);
    const int count = static_cast<int>(nominated.size());
    // One nominee gets every computer vote and none gives nobody. The draw below needs at least
    // two.
    if (count < 2) return nameAt(nominated, 0);

    int place = palco.random.draw(count) - 1;
    if (const int player = placeOf(nominated, palco.jogador); player >= 0) {
        // To eliminate, a friend turns from the player at place 0 to 1 and from 1 to 0; at place
        // 2, where 1 - 2 would be no place, one of the others is drawn. The foe's test comes
        // second and so overrides the friend's. To save, a foe picks the next nominee, wrapping
        // from 2 to 0.
        if (isFriend(palco, voter))
            place = saves() ? player : player == 2 ? palco.random.draw(2) - 1 : 1 - player;
        if (isFoe(palco, voter)) place = saves() ? (player + 1) % count : player;
    }
    return nominated[place];
}

void CourtVote::votacaoCorte(const std::string& meuvoto) {
    for (const std::string& voter : palco.jogadores) {
        const std::string choice = palco.isPlayer(voter) ? meuvoto : computerBallot(voter);
        if (!isSomeone(choice)) continue;
        ballots_.push_back({voter, choice});
        if (voter == palco.rei) c_escolha_ = choice;
    }

    long most = 0;
    for (int i = 0; i < std::ssize(slots_); ++i) {
        if (!isSomeone(slots_[i])) continue;
        const long votes = std::ranges::count(ballots_, slots_[i], &Ballot::choice);
        setText("texto" + std::to_string(i + 1), std::to_string(votes) + " VOTOS").setX(rowX(slots_, i));
        // Counts of 2, 3 and 3 leave the second and third nominees: the first 3 clears the list
        // and the equal one joins it. With no ballots at all, every nominee ties at 0.
        if (votes > most) leaders_.clear();
        if (votes >= most) leaders_.push_back(slots_[i]);
        most = std::max(most, votes);
    }
    if (leaders_.size() == 1) c_maisvotado = leaders_[0];
    if (leaders_.size() > 1) setText("recebeu", shownName(palco.rei) + " DEVERÁ DESEMPATAR");
    clip("resultadocorte").play(2);
}

void CourtVote::showCount(int slot) {
    child("texto" + std::to_string(slot)).setVisible(isSomeone(nameAt(slots_, slot - 1)));
}

void CourtVote::showOutcome() {
    for (const char* shown : {"btvervotacao", "btcontinuar", "recebeu"}) child(shown).show();
    for (const std::string& name : leaders_)
        child("icone" + std::to_string(placeOf(slots_, name) + 1) + ".destaque").show();
}

void CourtVote::vervotacao_corte() {
    openReport(palco, Grid::courtReport, ballots_);
    child("btxis").show();
    clip("resultadocorte").go("fundo");
}

void CourtVote::xxis2() {
    CastGrid::close(palco, Grid::courtReport);
    child("btxis").hide();
    clip("resultadocorte").go(1);
}

void CourtVote::irc0() {
    for (const char* spent : {"btvervotacao", "btcontinuar", "recebeu"}) child(spent).hide();
    // Without nominees there are no leaders either, and the result page then finds nobody chosen.
    clip("resultadocorte").go(leaders_.size() > 1 ? "desempate" : "resultado");
}

template Maker make<CourtVote>;

}  // namespace vorlane
