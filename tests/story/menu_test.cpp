#include "story_test.h"

namespace vorlane {
namespace {

using StoryHome = StoryTest;

TEST_F(StoryHome, OffersOnlyTheNextEpisode) {
    relaunch();
    EXPECT_EQ(audio.tune, "menumusica");
    EXPECT_FALSE(canTap("btapagar"));
    EXPECT_TRUE(canTap("telahi.bt1"));

    resume(6, {20, 13, 7});
    EXPECT_EQ((Names{text("telahi.textocombate"), text("telahi.textoemocao"), text("telahi.textoplanta")}),
              (Names{"20", "13", "7"}));
    for (int episode = 1; episode <= 14; ++episode)
        EXPECT_EQ(find("telahi.bt" + std::to_string(episode)) != nullptr, episode == 6);
    tap("telahi.parada");
    EXPECT_EQ(screen(), "episodio6");
}

TEST_F(StoryHome, AFinishedOrDamagedStoryCanOnlyBeReset) {
    for (int stored : {15, 99}) {
        resume(stored);
        for (const Control& control : controls()) EXPECT_FALSE(control.path.starts_with("telahi"));
        EXPECT_TRUE(canTap("btapagar"));
    }
}

TEST_F(StoryHome, TheResetAsksFirstAndErasesTheStoryAlone) {
    midSeason();
    palco().c[31] = 2;
    palco().salvar();
    resume(15, {8, 90, 10});
    tap("btapagar");
    tap("avisoapagar.btnao");
    relaunch();
    EXPECT_EQ(totals(), (Totals{8, 90, 10}));

    tap("btapagar");
    tap("avisoapagar.btsim");
    EXPECT_TRUE(canTap("telahi.bt1"));
    EXPECT_EQ(text("telahi.textoemocao"), "0");
    relaunch();
    EXPECT_EQ(palco().hepisodio, 1);
    EXPECT_EQ(totals(), Totals{});
    EXPECT_EQ(palco().c[31], 2);
    EXPECT_EQ(palco().semana, 6);
}

}  // namespace
}  // namespace vorlane
