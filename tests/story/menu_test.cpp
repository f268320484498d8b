/*
 * Checks the story's menu: which episode it offers, where its buttons lead, and what a reset
 * erases. The cases with a fixture go through relaunch() or resume(), so the menu is built from
 * what the stores hold. One case needs no running game and checks the script's own pages.
 */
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

TEST_F(StoryHome, LeadsToItsNeighboursAndSavesOnTheWayBackToTheMenu) {
    for (const auto& [button, label] : {std::pair{"btOpcoes", "opcoes"}, {"btuniverso", "universo"}}) {
        relaunch();
        tap(button);
        EXPECT_EQ(screen(), label);
    }
    // Set in memory alone, and after the loop because relaunch() would replace the game. It
    // survives restart() only if the way back to the menu saves it.
    palco().fanfic = 2;
    tap("bthistoria");
    tap("btjogar");
    EXPECT_TRUE(canTap("novabt"));
    restart();
    EXPECT_EQ(palco().fanfic, 2);
}

TEST(StoryStage, ShowsWhoSpeaksAndWhoIsSpokenTo) {
    for (int episode = 1; episode <= kEpisodes; ++episode) {
        for (const ScriptPage& page : Script::of(episode).pages) {
            SCOPED_TRACE(page.line);
            if (page.speaker.empty() || page.speaker == kNarration) continue;
            // From here on the page has a speaker, who must stand left or right, as must the
            // addressee if one is named.
            EXPECT_NE(page.left, page.right);
            EXPECT_NE(page.right, kHeroine);
            for (const std::string& who : {page.speaker, page.addressee})
                EXPECT_TRUE(who.empty() || who == page.left || who == page.right) << who;
        }
    }
}

TEST_F(StoryHome, AFinishedStoryCanOnlyBeResetAndADamagedOneOpensAtTheFirstEpisode) {
    // 15 is one past the last episode, so no episode button remains.
    resume(15);
    for (const Control& control : controls()) EXPECT_FALSE(control.path.starts_with("telahi"));
    EXPECT_TRUE(canTap("btapagar"));
    // The totals of an episode that the game never wrote choose no ending: with no earlier copy, the story
    // starts afresh.
    resume(99, {20, 13, 7});
    EXPECT_TRUE(find("telahi.bt1"));
    EXPECT_EQ(text("telahi.textocombate"), "0");
}

TEST_F(StoryHome, TheResetAsksFirstAndErasesTheStoryAlone) {
    midSeason();
    palco().c[31] = 2;
    palco().salvar();
    resume(15, {8, 90, 10});
    tap("btapagar");
    tap("avisoapagar.btnao");
    // Relaunching after each answer checks the stores and not just the screen: a refusal keeps 8,
    // 90 and 10, while consent brings zeros and leaves week 6 and c[31] alone.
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
