/*
 * Plays the last vote on telavotar and follows it through the prize, the stored results, the
 * season's record and the request for a rating. Tests set the finalists in jogadores, script the
 * draws and wait for btcontinuar. Relaunching shows what was stored, and starting from rubies
 * already banked shows that they are not added twice.
 */
#include "season/season.h"
#include "vote_test.h"

namespace vorlane {
namespace {

/// A finale draws the audience, the champion, the champion's share and the order of the other shares.
class FinaleTest : public VoteTest {
protected:
    const std::string a = others[0], b = others[1], c = others[2];
};

TEST_F(FinaleTest, TheChampionIsPaidAndSavedBeforeTheBoardLifts) {
    game.jogadores = {a, b, me, c};
    game.carta = 5;
    game.meuvitoria = 9;
    const int money = game.cache;
    // Draw 1 would crown a, but with carta at 5 the crown goes to me. Draw 12 gives the champion
    // 57%, and the next draw gives b two thirds of the remaining 43%.
    open("telavotar", {0, 1, 12, 1});
    EXPECT_EQ(text("vototexto"), "Beni É VORLANE!");
    EXPECT_EQ(text("be3.texto"), "11,399,999 VOTOS");
    EXPECT_EQ(text("be2.status.texto"), "28.666666666666668%");
    expectSharesOnOneLine();
    EXPECT_EQ(clip("luz").page(), 3);
    EXPECT_EQ(clip("msg").page(), 11);
    EXPECT_FALSE(canTap("btcontinuar"));
    waitFor("btcontinuar");
    tick();
    EXPECT_EQ(clip("festa").page(), 2);

    relaunch();
    EXPECT_EQ(game.etapa, 100);
    EXPECT_EQ(game.cache, money + 1000);
    EXPECT_EQ(game.jogos, 1);
    // The last of the three stays at 1 for a champion; a runner-up gets 2 there.
    EXPECT_EQ((std::vector{game.c[2], game.c[3], game.c[4]}), (std::vector{2, 2, 1}));
    EXPECT_EQ(game.temrubis, 64);
}

TEST_F(FinaleTest, ARunnerUpEarnsAnAchievementAndAShortCastCrownsAMember) {
    game.jogadores = {me, a};
    const int money = game.cache;
    // Draw 2 crowns the second finalist, and with two finalists a share draw of 1 gives 51%.
    open("telavotar", {0, 2, 1});
    EXPECT_EQ(text("vototexto"), a + " É VORLANE!");
    EXPECT_EQ(text("be2.status.texto"), "51%");
    EXPECT_FALSE(node("be3").visible());
    EXPECT_EQ(game.c[4], 2);
    EXPECT_EQ(game.cache, money);

    // A lone finalist wins without scripted draws, and an empty cast must still reach btcontinuar
    // with nobody crowned.
    for (const Names& finalists : {Names{a}, Names{}}) {
        game.jogadores = finalists;
        open("telavotar");
        waitFor("btcontinuar");
        EXPECT_EQ(text("vototexto") == a + " É VORLANE!", !finalists.empty());
    }
}

TEST_F(FinaleTest, IlvanoIsCrownedByTheNameHeGoesBy) {
    game.jogador = "Avatar";
    game.jogadores = {a, "Avatar", b};
    game.carta = 5;
    open("telavotar");
    EXPECT_EQ(text("vototexto"), "Ilvano É VORLANE!");
}

TEST_F(FinaleTest, ASpectatorCheersFirstAndBanksNoRubyTwice) {
    game.jogadores = {a, b, c};
    game.jogando = 3;
    bankRubies(game);
    open("telavotar");
    tick(600);
    tap("msg.final2");
    waitFor("btcontinuar");
    // The total equals the one a champion reaches without banking first, so the finale added
    // nothing to it.
    EXPECT_EQ(game.temrubis, 64);
    EXPECT_EQ(game.jogos, 1);
}

TEST_F(FinaleTest, TheRecordShowsTheSeasonErasesItAndAsksForARatingOnce) {
    game.eurei = 3;
    game.eucalabouco = 4;
    open("telavotar");
    waitFor("btcontinuar");
    tap("btcontinuar");
    EXPECT_EQ(member("icone"), me);
    // The three counts are read as one string: 3 as king, 0 as prince and 4 in the dungeon.
    EXPECT_EQ(text("reitexto") + text("principetexto") + text("calaboucotexto"), "304");
    tap("btcontinuar");
    EXPECT_EQ(clip("msg").page(), 14);

    game.avaliado = 2;
    go("msg", 1);
    tap("btcontinuar");
    EXPECT_NE(screen(), "creditos");
    EXPECT_EQ(game.semana, 0);
    EXPECT_EQ(game.jogos, 1);
}

}  // namespace
}  // namespace vorlane
