/*
 * Sorts voters into friends and foes, and lays out rows of nominees and grids of voters for the
 * vote screens. A row is packed by rowX, which counts places among the occupants, while the card
 * numbers still follow the slots. The grids keep the order of the list they are given, so cell i
 * belongs to entry i, and both openVoterColumns and openReport rely on that.
 */
#include "votes/ballots.h"

#include <algorithm>

#include "core/cast.h"
#include "platform/assets.h"
#include "platform/strings.h"
#include "season/affinity.h"

namespace vorlane {

bool isFriend(const Palco& palco, const std::string& voter) {
    return palco.ealiado(voter) || voter == palco.romance || testarAfinidade(palco, voter) == Nivel::boa;
}

bool isFoe(const Palco& palco, const std::string& voter) {
    return voter == palco.rival || testarAfinidade(palco, voter) == Nivel::ruim;
}

Names occupants(const Names& slots) {
    Names members;
    for (const std::string& name : slots) addMember(members, name);
    return members;
}

int placeOf(const Names& list, const std::string& name) {
    const auto found = std::ranges::find(list, name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::string farewell(Palco& palco, const std::string& name) {
    if (!isSomeone(name)) return "O calabouço está vazio: hoje ninguém sai!";
    const int drawn = palco.random.draw(7);
    const int nufrase = name == "Ana" ? 8 : drawn;  // The seer has a line of her own.
    return replaced(textLines("votes/farewells").at(nufrase - 1), "{nome}", shownName(name));
}

// Three members stand 210 apart around 400, at 190, 400 and 610. Four close up to 186 and stand at
// 121, 307, 493 and 679.
double rowX(const Names& slots, int index) {
    const Names members = occupants(slots);
    const double pitch = members.size() > 3 ? 186 : 210;
    const double middle = (static_cast<double>(members.size()) - 1) / 2;
    return 400 + pitch * (placeOf(members, nameAt(slots, index)) - middle);
}

void showInRow(const View& view, const std::string& prefix, const Names& slots, const Relations& badges) {
    // The cards set the length of the loop, not the slots: it stops at the first missing number,
    // so a view must number its cards from 1 without gaps. Names beyond the last card are not
    // shown.
    for (int i = 0; view.find(prefix + std::to_string(i + 1)); ++i) {
        const std::string name = nameAt(slots, i);
        Card& card = view.card(prefix + std::to_string(i + 1));
        card.showMember(name, badges).setVisible(isSomeone(name)).setX(rowX(slots, i));
    }
}

CastGrid& openVoterColumns(Palco& palco, Grid kind, const Names& voters) {
    constexpr int kThirdColumn = 12;
    CastGrid& grid = CastGrid::open(palco, kind, voters);
    for (int i = 0; i < grid.count(); ++i) {
        Node& cell = grid.cell(i);
        cell.child("nome").setText(shownName(voters[i]));
        if (voters[i] == palco.rei) cell.clip("st").go(2);
        // Cells 0 to 11 fill two columns and keep their size. Up to 18 voters the third column
        // fits as well; from the 19th on, its cells are scaled by their real spacing, so a pitch
        // of 40 for a height of 48 gives 0.8.
        if (i < kThirdColumn || grid.count() <= kThirdColumn + 6) continue;
        // An overfull third column has closed up, and its cells shrink to match.
        const double pitch = grid.cell(kThirdColumn + 1).y() - grid.cell(kThirdColumn).y();
        cell.setScale(pitch / (cell.size().height + 2));
    }
    return grid;
}

void openReport(Palco& palco, Grid kind, const std::vector<Ballot>& ballots) {
    // The voters are listed in ballot order, which lets the loop below pair cell i with ballot i.
    Names voters;
    for (const Ballot& ballot : ballots) voters.push_back(ballot.voter);
    CastGrid& grid = openVoterColumns(palco, kind, voters);
    for (int i = 0; i < grid.count(); ++i) {
        grid.cell(i).get<Card>("icone").showMember(ballots[i].choice);
        grid.cell(i).child("votado").setText(shownName(ballots[i].choice));
    }
}

}  // namespace vorlane
