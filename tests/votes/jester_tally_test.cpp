/*
 * Plays the jester's vote on resultadovotacao, where the court honours or shames one member, and
 * checks the tally, the steered ballots and the two presses that lead on. begin names the jester,
 * seats the voters and scripts their draws; ballotOf then reads a vote from the page its icon
 * shows. An honoured jester rejoins the court and a shamed one goes to the dungeon.
 */
#include "vote_test.h"

namespace vorlane {
namespace {

enum { kHonour = 1, kShame = 2 };

class JesterTallyTest : public VoteTest {
protected:
    void begin(const std::string& jester, const Names& voters, std::vector<int> draws) {
        game.bobo = jester;
        game.jogadores = voters;
        open("resultadovotacao", std::move(draws));
    }

    int ballotOf(const std::string& voter) const { return clip("quadrados2." + voter + ".icone").page(); }

    const std::string a = others[0], b = others[1], c = others[2], d = others[3];
};

TEST_F(JesterTallyTest, TheKingsSideWinsATieAndTheBallotsTurnOneByOne) {
    game.votojogador = kShame;
    // The king's honour meets the player's shame at one each, and the king's side gains the
    // deciding vote, hence 2-1.
    begin(a, {king, me}, {kHonour, kHonour});
    EXPECT_EQ(text("vota1") + "-" + text("vota2"), "2-1");
    EXPECT_EQ(game.jogadores, (Names{king, me, a}));
    EXPECT_TRUE(node("vot1").visible());

    tick(15);
    EXPECT_TRUE(node("quadrados2." + king).visible());
    EXPECT_FALSE(node("quadrados2." + me).visible());
    tick(29);
    EXPECT_FALSE(canTap("btContinuar"));
    tick();
    tap("btContinuar");
    // The first press closes the ballots and leaves fundo where it was; the second moves it on.
    EXPECT_EQ(find("quadrados2"), nullptr);
    EXPECT_EQ(clip("fundo").page(), 1);
    tap("btContinuar");
    EXPECT_GE(clip("fundo").page(), 3);
    EXPECT_FALSE(node("btContinuar").visible());
}

TEST_F(JesterTallyTest, AShamedJesterTakesTheNextSlotAndAlliesStandByAnAlly) {
    game.alianca = a;
    game.alianca2 = b;
    for (const Names& dungeon : {Names{}, Names{d}}) {
        // jail rewrites all four slots, so a from the previous row is gone before this one counts.
        jail(dungeon);
        begin(a, {king, b, c}, {kShame, kShame, kShame});
        EXPECT_EQ(ballotOf(b), kHonour);
        EXPECT_EQ(game.ncala, std::ssize(dungeon) + 1);
        EXPECT_EQ(game.berlinda[game.ncala], a);
        EXPECT_EQ(copiesOf(a), 0);
    }
}

TEST_F(JesterTallyTest, ThePlayersFriendsEarnTheAchievementWithoutSavingTheSeason) {
    const Names stored = game.jogadores;
    game.votoalianca = 18;
    game.alianca = a;
    game.af[game.seatOf(a)] = 3;
    game.af[game.seatOf(b)] = 7;
    game.rival = c;
    // The draws run in the voters' order and a, b and c each go against theirs: affinity 3 turns
    // the ally a to shame, 7 turns b to honour, and the rival c shames.
    begin(me, {king, a, b, c}, {kShame, kHonour, kShame, kHonour});
    EXPECT_EQ((std::vector{ballotOf(a), ballotOf(b), ballotOf(c)}),
              (std::vector<int>{kShame, kHonour, kShame}));
    waitFor("btContinuar");
    EXPECT_FALSE(node("vot2").visible());
    tap("btContinuar");
    EXPECT_TRUE(node("vot2").visible());

    relaunch();
    EXPECT_EQ(game.c[10], 2);
    EXPECT_EQ(game.votoalianca, 20);
    // The achievement and its counter outlive the relaunch, while the court and the dungeon return
    // to what was last stored.
    EXPECT_EQ(game.jogadores, stored);
    EXPECT_EQ(game.ncala, 0);
}

TEST_F(JesterTallyTest, TheSecondPressToastsTheAchievementOfThePlayersElimination) {
    game.conquista = 11;
    begin(a, {king}, {kHonour});
    waitFor("btContinuar");
    tap("btContinuar");
    EXPECT_EQ(clip("ativar").page(), 1);
    tap("btContinuar");
    EXPECT_EQ(clip("ativar").page(), 2);
}

}  // namespace
}  // namespace vorlane
