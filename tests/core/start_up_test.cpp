/*
 * Launches the game from stored values or sets up a screen, advances it by ticks and taps, then
 * compares the screen, the page of a clip or the tunes played with what is expected. Tests on the
 * StartUp fixture share one ready game, while the menu tests that depend on the date build a
 * CheckedGame of their own. The Widgets fixture adds widgets to the menu, which serves as a bare
 * paged holder. The last tests call small helpers directly, without any screen: shuffling,
 * removing a name and writing a number.
 */
#include "core/cast_grid.h"
#include "core/view.h"
#include "core/widgets.h"
#include "support/game_test.h"

namespace vorlane {
namespace {

using StartUp = GameTest;

// What counts as something to lose depends on versaodojogo. At 5 a tutorial of 1 is enough to skip
// the opening, and at 6 so is a semana of 1, yet at 4 a tutorial of 3 and a semana of 2 still lead
// to "abertura". The values are saved before restart(), because the launch reads the stored ones
// and a change left in memory would be lost.
TEST_F(StartUp, TheOpeningIsOnlyForThoseWithNothingToLose) {
    const struct {
        int versaodojogo, tutorial, semana;
        const char* screen;
    } cases[] = {{1, 0, 0, "abertura"},
                 {6, 0, 0, "abertura"},
                 {4, 3, 2, "abertura"},
                 {5, 1, 0, "inicial"},
                 {6, 0, 1, "inicial"}};
    for (const auto& each : cases) {
        palco().versaodojogo = each.versaodojogo;
        palco().tutorial = each.tutorial;
        palco().semana = each.semana;
        palco().salvar();
        restart();
        tick();
        EXPECT_EQ(screen(), each.screen) << each.versaodojogo << each.tutorial << each.semana;
    }
}

// The last two numbers of a date are the month counted from zero and the day, so {3, 3, 1} is 1
// April, whose page is 8. Showing the menu again in the same run puts an ordinary day's notice
// back to page 1, while the prank stays on 8.
TEST(MainMenu, TheDaysNoticeShowsOnceARunAndThePrankReplacesIt) {
    const std::pair<Date, int> cases[] = {
        {{3, 5, 17}, 2}, {{0, 5, 21}, 4}, {{1, 5, 22}, 3}, {{2, 5, 23}, 1}, {{3, 3, 1}, 8}};
    for (const auto& [date, page] : cases) {
        CheckedGame game(1, date);
        game.beginSeason();
        game.tick();
        EXPECT_EQ(game.clip("eventomsg").page(), page);
        game.run([&] { game.palco().reshow(); });
        EXPECT_EQ(game.clip("eventomsg").page(), page == 8 ? 8 : 1);
    }
}

// Party tickets are paid on sight, and their news covers the prank of 1 April.
TEST(MainMenu, PaysPartyTicketsOnceAndSavesThem) {
    // Three tickets pay 300, so one is worth 100. A thousand million would come to
    // 100,000,000,000, more than a 32-bit int holds, and the payment stops at 100,000,000.
    for (const auto& [tickets, paid] : {std::pair{3, 300}, {1'000'000'000, 100'000'000}}) {
        CheckedGame game(1, {3, 3, 1});
        game.beginSeason();
        // The tickets go straight into the stored record, as a double like the other numbers
        // there, so that it is the launch that finds them.
        game.memory.records["vorlanejogo2"]["bilhetefesta"] = 1.0 * tickets;
        const int cache = game.palco().cache;
        game.restart();
        game.tick();
        EXPECT_EQ(game.clip("eventomsg").page(), 5) << tickets;
        EXPECT_EQ(game.memory.records["vorlanejogo2"]["cache"], Value(1.0 * (cache + paid))) << tickets;
        // A second showing must not pay again: with three tickets the cache would otherwise have
        // grown by 600 instead of 300.
        game.run([&] { game.palco().reshow(); });
        EXPECT_EQ(game.palco().cache, cache + paid) << tickets;
    }
}

// The theme plays once and is not looped; the screens that keep it playing start nothing over it.
TEST_F(StartUp, TheThemeStartsOnlyWhenNothingPlaysAndTheMusicIsOn) {
    midSeason();
    show("menu");
    tap("btOpcoes");
    show("menu");
    EXPECT_EQ(audio.played, Names{"temamusica"});
    // Continue stops it, so the hub starts its own.
    tap("jogarbt");
    EXPECT_EQ(audio.tune, "menumusica");
    // With musica at 2 after mutar(), showing the menu adds no third entry to the list of tunes
    // played.
    palco().mutar();
    palco().musica = 2;
    show("menu");
    EXPECT_EQ(audio.played, (Names{"temamusica", "menumusica"}));
}

TEST_F(StartUp, ContinueNeedsASeasonAndLeadsToItsRecordOnceItIsOver) {
    show("menu");
    EXPECT_FALSE(canTap("jogarbt"));
    tap("novabt");
    EXPECT_EQ(screen(), "selecao");
    // Stage 4 continues to the hub and stage 100 to the credits. Each pass sets up the season
    // afresh before it overwrites etapa, so the second does not depend on where the first ended.
    for (const auto& [etapa, label] : {std::pair{4, "principal"}, {100, "creditos"}}) {
        midSeason();
        palco().etapa = etapa;
        show("menu");
        tap("jogarbt");
        EXPECT_EQ(screen(), label);
    }
}

/// A paged holder on a screen with nothing else going on.
class Widgets : public GameTest {
protected:
    Widgets() {
        midSeason();
        show("menu");
    }

    // The cast is not checked, so it holds only while the screen shown is a View. It is looked up
    // at each call, and so follows a change of screen.
    View& holder() { return static_cast<View&>(palco().screen()); }
};

// The clock runs at 30 ticks a second: a relogio of 7 lasts 210 ticks, so page 2 still shows after
// 209 and gives way on the next one. The first 100 ticks pass with relogio not set by the test and
// must change nothing.
TEST_F(Widgets, ACountdownFiresAfterWholeSecondsAndNeverWhenUnset) {
    holder().setPageCount(3);
    holder().add("countdown");
    tick(100);
    EXPECT_EQ(holder().page(), 1);
    holder().go(2);
    holder().relogio = 7;
    tick(209);
    EXPECT_EQ(holder().page(), 2);
    tick(1);
    EXPECT_EQ(holder().page(), 3);
}

// The scripted draws are 1, the page already shown, and then 17. After the first second the page
// is still 1 and no entry has been counted, so the page was not entered anew; the second draw
// comes 30 ticks later without relogio being set again.
TEST_F(Widgets, ARandomCountdownThatDrawsThePageShownDrawsAgainASecondLater) {
    holder().setPageCount(30);
    int entries = 0;
    holder().onPages(1, 30, [&] { ++entries; });
    holder().add("countdown", {}, {{"then", "random"}});
    holder().relogio = 1;
    palco().random.script({1, 17});
    tick(30);
    EXPECT_EQ(std::pair(holder().page(), entries), std::pair(1, 0));
    tick(30);
    EXPECT_EQ(std::pair(holder().page(), entries), std::pair(17, 1));
}

TEST_F(Widgets, TapToContinueTakesTwoTaps) {
    holder().setPageCount(2);
    holder().add("tapToContinue");
    tap({400, 240});
    EXPECT_EQ(holder().page(), 1);
    tap({400, 240});
    EXPECT_EQ(holder().page(), 2);
}

// Two drags start on the rows, one of 10 units and one of 380, and neither may count as a tap. The
// 60 ticks let the list come to rest with its last row flush with its lower edge, however far the
// finger went. The closing tap shows that rows still answer after scrolling.
TEST_F(Widgets, AListScrollsToItsEndAndScrollingTapsNoRow) {
    auto& list = static_cast<ScrollList&>(holder().add("scrollList", {400, 240}));
    int taps = 0;
    Node* last = nullptr;
    for (int row = 0; row < 10; ++row) last = &list.addRow("button", 52).onTap([&taps] { ++taps; });
    press({400, 400});
    move({400, 390});
    tick();
    release();
    press({400, 400});
    move({400, 20});
    release();
    tick(60);
    EXPECT_EQ(taps, 0);
    EXPECT_DOUBLE_EQ(last->bounds().bottom, list.bounds().bottom);
    tap(last->bounds().centre());
    EXPECT_EQ(taps, 1);
}

// One member holds both roles, so the badge shows which role each grid puts first: the ally in
// choices, the romance in ballot. The second tap on the same point must add no pick, which leaves
// one per grid.
TEST_F(Widgets, AGridYieldsOnePickAndBadgesInItsOwnOrder) {
    const std::string ally = palco().romance = palco().alianca;
    Names picks;
    for (const auto& [grid, badge] :
         {std::pair{Grid::choices, Status::ally}, {Grid::ballot, Status::romance}}) {
        Node& cell = CastGrid::open(palco(), grid, {"Avatar", ally}, [&](const std::string& name) {
                         picks.push_back(name);
                     }).cell(1);
        EXPECT_EQ(cell.clip("icon.status").page(), static_cast<int>(badge));
        const Point point = cell.bounds().centre();
        tap(point);
        tap(point);
    }
    EXPECT_EQ(picks, (Names{ally, ally}));
}

// Before the boat's guest boards, the player is "Ninguém", as are the empty roles and seats.
TEST_F(Widgets, AnEmptyNameIsNeverThePlayerNorAnyoneElse) {
    // The player, the ally and seat 21 are all given empty names on purpose, so that a plain
    // comparison of strings would find a match. The functions under test have to rule such names
    // out themselves.
    palco().jogador = palco().romance = palco().rival = kNinguem;
    palco().alianca = "";
    palco().p[21] = "";
    const Relations everything = {Relation::player, Relation::ally, Relation::rival, Relation::romance};
    for (const std::string empty : {kNinguem, ""}) {
        EXPECT_FALSE(palco().isPlayer(empty)) << empty;
        EXPECT_FALSE(palco().ealiado(empty)) << empty;
        EXPECT_EQ(palco().seatOf(empty), 0) << empty;
        EXPECT_EQ(statusOf(palco(), empty, everything), Status::none) << empty;
    }
}

// Three items have six orders, so 6000 shuffles give about 1000 of each. The standard deviation is
// about 29, which makes 90 roughly three of them, and the fixed seed repeats the same result on
// each run. The size is checked apart because an order that never came up would have no entry for
// the loop to test.
TEST(Shuffle, IsUniform) {
    Random random(5);
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) ++orders[random.shuffled(std::vector{1, 2, 3})];
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 90);
}

TEST(Removing, TakesOutEveryCopyOfTheNameAlone) {
    const struct {
        Names list;
        std::string name;
        Names left;
    } cases[] = {
        {{}, "Ana", {}},
        {{"Beni", "Caio"}, "Ana", {"Beni", "Caio"}},
        {{"Ana", "Ana", "Beni", "Ana"}, "Ana", {"Beni"}},
        {{"ana", "Ana"}, "Ana", {"ana"}},
        {{"Ninguém", "Beni", "Ninguém"}, kNinguem, {"Beni"}},
    };
    // The parts are copies, since removeName changes the list in place and the table is const.
    for (auto [list, name, left] : cases) {
        removeName(list, name);
        EXPECT_EQ(list, left) << name;
    }
    // Callers often name the member by the list's own element, which the removal moves.
    Names list = {"Ana", "Beni", "Ana", "Caio"};
    // Here the name is a reference into the list. Once "Beni" has moved to the front, that
    // reference would read "Beni", and the second "Ana" could stay behind; the name has to be kept
    // before anything moves.
    removeName(list, list[0]);
    EXPECT_EQ(list, (Names{"Beni", "Caio"}));
}

// The sign does not count as a digit: -500 gets no comma, and -5000 gets one after the 5.
TEST(Counts, HaveCommasBetweenThousands) {
    EXPECT_EQ((Names{centenar(0), centenar(999), centenar(-500), centenar(-5000), centenar(20000000)}),
              (Names{"0", "999", "-500", "-5,000", "20,000,000"}));
}

}  // namespace
}  // namespace vorlane
