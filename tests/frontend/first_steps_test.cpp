#include "support/game_test.h"

namespace vorlane {
namespace {

using FirstSteps = GameTest;

TEST_F(FirstSteps, TheOpeningWaitsThreeTimesThenRunsNinetySecondsToTheMenu) {
    tickUntil([this] { return screen() == "abertura"; });
    palco().som = palco().musica = 2;
    tick(600);
    for (int page = 1; page <= 3; ++page) tapToContinue();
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
    restart();
    EXPECT_EQ(std::tie(palco().semana, palco().estrela, palco().tutorial, palco().tela),
              std::tuple(0, 3, 9, 1));
}

TEST_F(FirstSteps, ALessonTakesEveryTapAndCountsOnlyOnItsLastPage) {
    midSeason();
    show("principal");
    const std::pair<int, int> lessons[] = {{2, 5},   {6, 7},   {8, 11},  {12, 14}, {15, 17},
                                           {18, 26}, {27, 30}, {31, 31}, {32, 34}, {35, 38}};
    palco().tutorial = palco().tutorial2 = 0;
    for (int finished = 0; const auto& [first, last] : lessons) {
        go("ajuda", first);
        for (int page = first; page <= last; ++page) {
            ASSERT_EQ(clip("ajuda").page(), page);
            EXPECT_EQ(palco().tutorial + palco().tutorial2, finished);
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
            show("inicial");
            show("principal");
            if (clip("ajuda").page() > 1) opened.push_back(clip("ajuda").page());
            while (canTap("ajuda.btok")) tap("ajuda.btok");
        }
        EXPECT_EQ(opened, lessons) << "from stage " << stages.front();
        EXPECT_EQ(palco().tutorial, 5);
    }
}

}  // namespace
}  // namespace vorlane
