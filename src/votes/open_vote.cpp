/*
 * Runs an open vote in three steps: the constructor fixes voters and candidates, count casts the
 * ballots and finds the leaders, and kingsPick breaks a tie. The steps depend on each other in
 * that order, since kingsPick draws from the leaders, and count adds to the lists and so serves
 * one vote. Order carries meaning in `alvos`: place 0 is the agreed target when there is a deal,
 * and places past the third cannot win.
 */
#include "votes/open_vote.h"

#include <algorithm>
#include <map>

namespace vorlane {
namespace {

constexpr int kCandidates = 4;
constexpr int kNominable = 3;

}  // namespace

OpenVote::OpenVote(Palco& palco) : palco_(palco) {
    // King and prince are left out before the candidates are drawn, so neither can be one. The
    // prince is added back at the end as a voter only, as is the member in the first dungeon slot.
    votantes_ = without(palco.jogadores, {palco.rei, palco.principe});
    deal_ = palco.nucombinado == 2 && contains(votantes_, palco.combinado);
    if (deal_) removeName(votantes_, palco.combinado);

    votaveis = without(votantes_, {palco.jogador});
    if (deal_) votaveis.insert(votaveis.begin(), palco.combinado);

    palco.random.sortear(votantes_);
    if (deal_) alvos.push_back(palco.combinado);
    // With target A and shuffled voters B, C, D, E the candidates are A, C, D, E. With only B, C,
    // D they are A, C, D, and the line after the loop brings B back.
    for (int i = deal_ ? 1 : 0; i < kCandidates; ++i) addMember(alvos, nameAt(votantes_, i));
    // The agreed target takes the first voter's place, unless there are too few to spare one.
    if (std::ssize(alvos) < kCandidates) addMember(alvos, nameAt(votantes_, 0));

    if (palco.ncala > 0) addMember(votantes_, palco.berlinda[1]);
    addMember(votantes_, palco.principe);
}

std::string OpenVote::computerBallot(const std::string& voter) const {
    if (alvos.empty()) return kNinguem;
    const int count = static_cast<int>(alvos.size());
    int es = palco_.random.draw(std::min(count, kNominable)) - 1;

    // An ally follows the deal first, but a player among the first three takes precedence: the
    // vote then goes to place 0, or to 1 if the player stands at 0. A voter who is that decoy
    // keeps the earlier pick.
    if (palco_.ealiado(voter) || (voter == palco_.romance && palco_.nuromance == 2)) {
        if (deal_) es = 0;
        const int player = placeOf(alvos, palco_.jogador);
        const int decoy = player == 0 ? 1 : 0;
        if (player >= 0 && player < kNominable && voter != nameAt(alvos, decoy)) es = decoy;
    }
    // Nobody votes for themselves: the vote moves to the next candidate, from the last back to
    // place 0. A sole candidate meets their own name again and abstains.
    if (alvos[es % count] == voter) ++es;
    return alvos[es % count] == voter ? kNinguem : alvos[es % count];
}

void OpenVote::count(const std::string& escolhajo) {
    std::map<std::string, int> tally;
    palco_.random.sortear(votantes_);
    for (const std::string& voter : votantes_) {
        const std::string choice = palco_.isPlayer(voter) ? escolhajo : computerBallot(voter);
        if (!isSomeone(choice)) continue;
        // A doubled vote still makes one entry in `ballots`, so the entries can add up to less
        // than the tally.
        tally[choice] += voter == palco_.conselheiro && palco_.agentes == 2 ? 2 : 1;
        ballots.push_back({voter, choice});
    }

    for (int i = 0; i < kNominable && i < std::ssize(alvos); ++i) {
        const int votes = tally[alvos[i]];
        if (votes > topTally) leaders.clear();
        if (votes >= topTally) leaders.push_back(alvos[i]);
        topTally = std::max(topTally, votes);
    }
}

int OpenVote::kingsPick() const {
    int escolha = palco_.random.draw(static_cast<int>(leaders.size()));
    const auto isAlly = [this](const std::string& name) { return palco_.ealiado(name); };
    if (isAlly(palco_.rei) || std::ranges::any_of(leaders, isAlly)) escolha = 1;

    const int player = placeOf(leaders, palco_.jogador);
    // A friendly king spares the player: at place 1 the first leader is picked, otherwise the
    // second. That needs at least two leaders, as in a real tie.
    if (player >= 0 && (isAlly(palco_.rei) || palco_.rei == palco_.romance)) escolha = player == 1 ? 1 : 2;
    return escolha;
}

}  // namespace vorlane
