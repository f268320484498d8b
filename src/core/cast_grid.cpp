#include "core/cast_grid.h"

#include <algorithm>

#include "core/view.h"

namespace vorlane {
namespace {

/// Gives the centre of the cell at an index, out of `count`.
using Arrangement = Point (*)(int index, int count);

/// Cells past the last row carry that row on to the right.
Point inRows(int index, int across, double left, double pitch, std::initializer_list<double> rows) {
    const int row = std::min(index / across, static_cast<int>(rows.size()) - 1);
    return {left + pitch * (index - row * across), rows.begin()[row]};
}

Point inColumns(int index, int count, double top) {
    const int column = std::min(index / 6, 2);
    const double left = count <= 6    ? 293
                        : count <= 12 ? (column == 0 ? 162 : 417)
                        : column == 0 ? 38
                        : column == 1 ? 293
                                      : 560;
    // The third column takes all that is left, and closes up to stay on the stage.
    const double pitch = column == 2 && count > 18 ? 65.0 * 5 / (count - 13) : 65;
    return {left + 105, top + 30 + pitch * (index - column * 6)};
}

/// The most cells that the upper bands hold in three rows of full-size cards.
constexpr int kThreeRows = 15;
/// Four rows of full-size cards under a title would reach the footer's gold line, so a band that needs a
/// fourth takes cards a little narrower, whose names still read at the smallest readable size, and closes
/// its rows up.
constexpr const char* kFourRowCard = "70";

Point inUpperBand(int index, int count, double left) {
    return count > kThreeRows ? inRows(index, 5, left, 110, {84, 172, 260, 348})
                              : inRows(index, 5, left, 110, {85, 176, 267, 358});
}

constexpr Arrangement upperBand = [](int i, int count) { return inUpperBand(i, count, 180); };
constexpr Arrangement lowerBand = [](int i, int) { return inRows(i, 5, 180, 110, {135, 226, 317, 405}); };
constexpr Arrangement rouletteBand = [](int i, int count) { return inUpperBand(i, count, 80); };
constexpr Arrangement choicesRows = [](int i, int) { return inRows(i, 8, 67, 95, {247, 336, 426}); };
constexpr Arrangement tenAcross = [](int i, int) { return inRows(i, 10, 77, 71, {108, 181, 256, 329, 405}); };
// Closer rows, to leave the foot of the custom cast to the names chosen.
constexpr Arrangement customRows = [](int i, int) { return inRows(i, 10, 77, 71, {98, 169, 240, 311, 382}); };
constexpr Arrangement presenterRows = [](int i, int) { return inRows(i, 8, 102, 84, {139, 230, 320}); };
// The banquet's result keeps its three groups above the footer.
constexpr Arrangement guestsRow = [](int i, int) { return inRows(i, 3, 344, 55.5, {100}); };
constexpr Arrangement hostsRows = [](int i, int) { return inRows(i, 10, i < 10 ? 143 : 33, 60, {182, 232}); };
constexpr Arrangement snubsRows = [](int i, int) { return inRows(i, 10, 143, 60, {318, 368}); };
constexpr Arrangement tallyColumns = [](int i, int count) { return inColumns(i, count, 24); };
constexpr Arrangement reportColumns = [](int i, int count) { return inColumns(i, count, 44); };

struct Style {
    Grid grid;
    const char* name;
    const char* cell;
    Arrangement arrangement;
    Relations badges;
    const char* portrait = "icon";  ///< The card in the cell that shows its member.
};

const Style& styleOf(Grid grid) {
    using enum Relation;
    static const Style styles[] = {
        {Grid::ranking, "quadrados", "rankCell", upperBand, {player, romance, ally, rivalFromWeek2}},
        {Grid::choices, "quadrados14", "cell", choicesRows, {player, romance, ally, rival}},
        {Grid::ballot, "quadrados4", "cell", lowerBand, {ally, rival, romance}},
        {Grid::royalDecision, "quadrados3", "cell", upperBand, {ally, rivalFromWeek2, romance}},
        {Grid::banquet, "quadrados6", "cell", lowerBand, {ally, rivalFromWeek2, romance}},
        {Grid::revenge, "quadrados10", "cell", upperBand, {ally, rival, romance}},
        {Grid::roulette, "titulares", "rouletteCell", rouletteBand, {player, ally, rivalFromWeek2, romance}},
        {Grid::successor, "altezavisor", "cell", upperBand, {ally, rivalFromWeek2, romance}},
        {Grid::subjects, "quadrados11", "cell", upperBand, {ally, rivalFromWeek2}},
        {Grid::curse, "quadradoma", "cell", lowerBand, {}},
        {Grid::herald, "indico2", "cell", lowerBand, {ally, rival, romance}},
        {Grid::tally, "quadrados2", "tallyCell", tallyColumns, {player, ally, rival, romance}, "icone2"},
        {Grid::report, "quadrados5", "reportCell", reportColumns, {player, ally, rival}, "icone2"},
        {Grid::courtReport, "c_grade", "reportCell", reportColumns, {player, ally, rival}, "icone2"},
        {Grid::banquetGuests, "quadrados9", "guestCell", guestsRow, {ally, rival}},
        {Grid::banquetHosts, "quadrados7", "guestCell", hostsRows, {ally, rival}},
        {Grid::banquetSnubs, "quadrados8", "guestCell", snubsRows, {ally, rival}},
        {Grid::presenter, "indicoap", "cell", presenterRows, {}},
        {Grid::presenterCast, "indicoA", "smallCell", tenAcross, {}},
        {Grid::customCast, "indico3", "smallCell", customRows, {}},
    };
    return *std::ranges::find(styles, grid, &Style::grid);
}

/// The least room between two plates side by side.
constexpr double kPlateGap = 2;

/// Draws in the plates that would meet a neighbour's, the shorter first, as far as their names allow.
void keepPlatesApart(const CastGrid& grid, const char* portrait) {
    std::vector<Card*> cards;
    for (int i = 0; i < grid.count(); ++i) {
        auto& card = grid.cell(i).get<Card>(portrait);
        if (const Node* plate = card.find("placa"); plate && plate->visible()) cards.push_back(&card);
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            const Rect one = cards[i]->child("placa").bounds(), other = cards[j]->child("placa").bounds();
            if (one.top >= other.bottom || other.top >= one.bottom) continue;
            const double apart = std::abs(one.centre().x - other.centre().x);
            const double over = (one.width() + other.width()) / 2 + kPlateGap - apart;
            if (over <= 0 || apart == 0) continue;
            const bool oneFirst = one.width() <= other.width();
            const double taken = (oneFirst ? cards[i] : cards[j])->drawInPlate(over);
            (oneFirst ? cards[j] : cards[i])->drawInPlate(over - taken);
        }
    }
}

}  // namespace

CastGrid& CastGrid::open(Palco& palco, Grid kind, const Names& names, Pick pick) {
    close(palco, kind);
    const int count = static_cast<int>(names.size());
    // A presenter's cast that outgrows its three rows takes the smaller cells of the cast choice.
    const Style& style =
        styleOf(kind == Grid::presenter && count > kPresenterCells ? Grid::presenterCast : kind);
    auto& grid = static_cast<CastGrid&>(palco.screen().add("clip", {}, {{"class", "castGrid"}}));
    grid.setName(styleOf(kind).name);
    grid.names_ = names;
    const bool upper = style.arrangement == upperBand || style.arrangement == rouletteBand;
    Attributes look;
    if (upper && count > kThreeRows) look.emplace_back("card", kFourRowCard);
    for (int i = 0; i < count; ++i) {
        Node& cell = grid.add(style.cell, style.arrangement(i, count), look)
                         .setName(names[i])
                         .animate("arrive", i / 3);
        cell.get<Card>(style.portrait).showMember(names[i], style.badges);
    }
    keepPlatesApart(grid, style.portrait);
    // A name that runs past its cell lies over its neighbours' cells, not under them.
    for (int i = 0; i < count; ++i) {
        if (Node* cell = grid.find(names[i]); cell && cell->get<Card>(style.portrait).nameRunsOver())
            cell->bringToFront();
    }
    if (pick) {
        grid.onEveryPick([&grid, pick = std::move(pick)](const std::string& name) {
            grid.remove();
            pick(name);
        });
    }
    return grid;
}

void CastGrid::close(Palco& palco, Grid grid) {
    if (Node* standing = palco.screen().find(styleOf(grid).name)) standing->remove();
}

void CastGrid::onEveryPick(Pick pick) {
    for (const auto& each : children()) {
        each->onTap([pick, name = each->name()] { pick(name); });
    }
}

template Maker make<CastGrid>;

}  // namespace vorlane
