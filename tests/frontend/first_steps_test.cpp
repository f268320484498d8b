/*
 * Plays a new player's first minutes: the opening, the hub's lessons, and the panels that wait
 * their turn behind one another. Time passes only through ticks, 30 to the second, so the exact
 * counts fix how long a page stays. Tests put the game at a chosen point by setting fields of
 * `palco()` and then showing the hub, which decides on entry what to open. Restarts check what was
 * stored.
 */
#include "support/game_test.h"

namespace vorlane {
namespace {

class FirstSteps : public GameTest {
protected:
    /// The hub's panels that are open and in sight, from the lowest up.
    Names panelsInSight() const {
        Names shown;
        // The result follows this list's order, so comparing it with a list of one name also
        // proves that no other panel is in sight.
        for (const char* panel : {"abriralianca", "nota", "perfil", "cho", "abrirdestino", "msg", "ajuda"}) {
            if (clip(panel).page() != 1 && node(panel).showing()) shown.push_back(panel);
        }
        return shown;
    }

    // Does nothing when no lesson is open.
    void finishLesson() {
        while (canTap("ajuda.btok")) tap("ajuda.btok");
    }
};

TEST_F(FirstSteps, TheOpeningWaitsThreeTimesThenRunsNinetySecondsToTheMenu) {
    tickUntil([this] { return screen() == "abertura"; });
    palco().som = palco().musica = 2;
    // Twenty seconds pass before the first tap, and the 90 seconds measured below are counted from
    // the third.
    tick(600);
    for (int page = 1; page <= 3; ++page) tapToContinue();
    // With the single tick below this makes 2,700, which is 90 seconds at 30 ticks each.
    tick(2699);
    EXPECT_EQ(screen(), "abertura");
    tick();
    EXPECT_EQ(screen(), "inicial");
    EXPECT_EQ(audio.played, (Names{"temamusica", "sompalmas", "sompalmas", "vitoria_oficial"}));
    EXPECT_EQ(audio.tune, "");
    EXPECT_EQ(memory.records["vorlanejogo2"].at("versaodojogo"), Value(5.0));
}

TEST_F(FirstSteps, TheOpeningErasesAnOldSeasonAndKeepsTheProfile) {
    midSeason();
    palco().versaodojogo = 4;
    palco().tela = 2;
    palco().salvar();
    restart();
    tickUntil([this] { return screen() == "abertura"; });
    // The second restart reads what the opening stored, so the erased season is checked in the
    // saved game and not just in memory.
    restart();
    EXPECT_EQ(std::tie(palco().semana, palco().estrela, palco().tutorial, palco().tela),
              std::tuple(0, 3, 9, 1));
}

TEST_F(FirstSteps, ALessonTakesEveryTapAndCountsOnlyOnItsLastPage) {
    midSeason();
    show("principal");
    // The first and last page of each lesson. There are ten, which end as 9 in `tutorial` and 1 in
    // `tutorial2`.
    const std::pair<int, int> lessons[] = {{2, 5},   {6, 7},   {8, 11},  {12, 14}, {15, 17},
                                           {18, 26}, {27, 30}, {31, 31}, {32, 34}, {35, 38}};
    palco().tutorial = palco().tutorial2 = 0;
    for (int finished = 0; const auto& [first, last] : lessons) {
        go("ajuda", first);
        for (int page = first; page <= last; ++page) {
            ASSERT_EQ(clip("ajuda").page(), page);
            // The sum stays put through a lesson: in the one from 18 to 26 it reads 5 on all nine
            // pages and becomes 6 after the last tap.
            EXPECT_EQ(palco().tutorial + palco().tutorial2, finished);
            // The lesson's own button must be the one control that takes a tap, so nothing beneath
            // it can be pressed.
            EXPECT_EQ(controls().size(), 1u);
            EXPECT_EQ(blemishes(), Names{});
            tap("ajuda.btok");
        }
        EXPECT_EQ(clip("ajuda").page(), 1);
        ++finished;
    }
    restart();
    EXPECT_EQ(std::tie(palco().tutorial, palco().tutorial2), std::tuple(9, 1));
}

// A first season may bring its first jester before its first dungeon vote, or after it.
TEST_F(FirstSteps, TheHubTeachesTheJestersWeekAndTheDungeonOnceEachAsTheyCome) {
    midSeason();
    // Each pair holds the stages visited and the first pages of the lessons expected. Weeks that
    // reach stage 2 before 13 or 7 expect 18 and then 12; the others expect 12 first.
    const std::pair<std::vector<int>, std::vector<int>> weeks[] = {
        {{3, 2, 3, 13, 2, 7}, {18, 12}},
        {{2, 4, 7}, {18, 12}},
        {{13, 4, 7, 2, 3, 13, 7}, {12, 18}},
        {{7, 13, 3, 2, 7, 13}, {12, 18}},
    };
    for (const auto& [stages, lessons] : weeks) {
        palco().tutorial = 3;
        palco().bobo = kNinguem;
        std::vector<int> opened;
        for (int etapa : stages) {
            palco().etapa = etapa;
            if (etapa == 2) palco().bobo = "Caio";  // The decree has named a jester.
            // Leaves the hub and enters it again, since a lesson is looked for on entry.
            show("inicial");
            show("principal");
            if (clip("ajuda").page() > 1) opened.push_back(clip("ajuda").page());
            while (canTap("ajuda.btok")) tap("ajuda.btok");
        }
        EXPECT_EQ(opened, lessons) << "from stage " << stages.front();
        EXPECT_EQ(palco().tutorial, 5);
    }
}

// The first trial's points wait on the experience page, which closes by itself ten seconds after it shows.
TEST_F(FirstSteps, TheFirstHubShowsItsLessonAloneAndTheExperienceAfterItForAllItsSeconds) {
    tickUntil([this] { return screen() == "abertura"; });
    tick(600);
    for (int page = 1; page <= 3; ++page) tapToContinue();
    tickUntil([this] { return screen() == "inicial"; });
    tap("novabt");
    finishLesson();
    tap("icone2");
    tap("perfil.btselecionar");
    ASSERT_EQ(screen(), "principal");
    EXPECT_TRUE(clip("perfil").isOn("pontoss"));
    EXPECT_EQ(panelsInSight(), Names{"ajuda"});
    const auto fanfares = [this] { return std::ranges::count(audio.played, "vitoria_arcade"); };
    // Thirty seconds, three times the page's life, so its clock must stand still while the lesson
    // covers it.
    tick(900);
    EXPECT_TRUE(clip("perfil").isOn("pontoss"));
    EXPECT_EQ(fanfares(), 0);  // Its sound goes with the sight of it.
    finishLesson();
    tick();
    EXPECT_EQ(fanfares(), 1);
    EXPECT_EQ(panelsInSight(), Names{"perfil"});
    EXPECT_EQ(text("perfil.mostrador"), "10");
    // The tick that brought the page into sight counts too: 1 + 298 leaves it open at 299, and the
    // 300th closes it.
    tick(298);
    EXPECT_TRUE(clip("perfil").isOn("pontoss"));
    tick();
    EXPECT_EQ(clip("perfil").page(), 1);
}

TEST_F(FirstSteps, AWeeksStartShowsItsLessonSplashExperienceAndMarketOneAtATime) {
    midSeason();
    palco().tutorial = 2;
    palco().tela = 1;
    palco().etapa = 1;
    palco().merk = 0;
    palco().pontos = 30;
    const int xp = palco().xp;
    show("principal");
    EXPECT_EQ(panelsInSight(), Names{"ajuda"});
    finishLesson();
    EXPECT_EQ(panelsInSight(), Names{"msg"});
    EXPECT_EQ(text("msg.semana"), "SEMANA 6");
    // The week's splash has no time limit of its own and waits for the tap.
    tick(900);
    tap("msg.bt");
    EXPECT_EQ(panelsInSight(), Names{"perfil"});
    tick(300);
    EXPECT_EQ(panelsInSight(), Names{"abriralianca"});
    EXPECT_TRUE(clip("abriralianca").isOn(12));
    // The 30 waiting points reach `xp` once, and the lesson moves `tutorial` from 2 to 3.
    EXPECT_EQ(std::tie(palco().tutorial, palco().xp), std::tuple(3, xp + 30));
}

}  // namespace
}  // namespace vorlane
