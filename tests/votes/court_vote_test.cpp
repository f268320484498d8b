/*
 * Plays the court's vote on the screen acorte and checks who leaves, how friendship steers ballots
 * and how a tie is broken. A test seats nominees and voters through begin, fixes the draws, taps
 * its way on and then reads the ballots, the texts and the game's state. Ballots are 1-based
 * positions among the nominees, so the scripted draws decide the outcome.
 */
#include "vote_test.h"

namespace vorlane {
namespace {

enum { kEliminate = 1, kSave = 2 };

class CourtVoteTest : public VoteTest {
protected:
    // jail runs before jogadores is replaced because it takes the nominees out of the court; the
    // other way round, nominees listed among the voters would be lost. eliminados is emptied since
    // table rows share one game.
    void begin(int kind, const Names& nominees, const Names& voters, std::vector<int> draws = {}) {
        jail(nominees);
        game.jogadores = voters;
        game.c_tipo = kind;
        game.eliminados.clear();
        open("acorte", std::move(draws));
    }

    void carryOn() {
        waitFor("btcontinuar");
        tap("btcontinuar");
    }

    int affinity(const std::string& name) const { return game.af[game.seatOf(name)]; }

    const std::string a = others[0], b = others[1], c = others[2], d = others[3], e = others[4];
};

TEST_F(CourtVoteTest, EliminatesOnceAndArmsTheCurseOnlyOnTheWayToIt) {
    const int members = game.pptotal;
    begin(kEliminate, {a, b, c}, {king, a, me, d, c, b});
    game.random.script(std::vector(8, 2));
    tap("resultadocorte.icone2");
    EXPECT_LT(affinity(b), 5);
    EXPECT_GT(affinity(a), 5);
    tick(45);
    EXPECT_TRUE(node("texto1").visible());
    EXPECT_FALSE(node("texto2").visible());
    waitFor("btvervotacao");
    // Six sit in the court but three votes count, those of king, me and d; the nominees a, b and c
    // add none.
    EXPECT_EQ(text("texto2"), "3 VOTOS");

    tap("btvervotacao");
    EXPECT_EQ(controls().size(), 1u);
    EXPECT_EQ(member("c_grade." + me + ".icone"), b);
    tap("btxis");
    // The point is kept so that the second tap lands on the same spot whatever the first one
    // changed, and still a single member leaves.
    const Point button = *reach("btcontinuar");
    tap(button);
    tap(button);
    EXPECT_FALSE(canTap("btvervotacao"));
    EXPECT_EQ(game.pptotal, members - 1);
    EXPECT_EQ(game.jogadores, (Names{king, me, d, a, c}));
    EXPECT_NE(game.temmaldicao, 2);

    tap(button);
    EXPECT_EQ(screen(), "amaldicao");
    EXPECT_EQ(game.temmaldicao, 2);
    relaunch();
    EXPECT_TRUE(isOut(b));
    EXPECT_EQ(game.etapa, 9);
    EXPECT_NE(game.temmaldicao, 2);
}

TEST_F(CourtVoteTest, FriendsSpareANominatedPlayerAndFoesDoNot) {
    const struct {
        int kind;
        Names slots;
        std::string friends, foes;
    } cases[] = {
        {kEliminate, {me, a, b}, a, me}, {kEliminate, {a, me, b}, a, me}, {kEliminate, {a, b, me}, b, me},
        {kSave, {me, a, b}, me, a},      {kSave, {a, me, b}, me, b},      {kSave, {a, me}, me, a},
        {kSave, {a, b, me}, me, a},
    };
    // With 5 as the neutral affinity, 7 makes d a friend, while 3 makes e a foe in spite of the
    // romance.
    game.af[game.seatOf(d)] = 7;
    game.romance = e;
    game.af[game.seatOf(e)] = 3;
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Draw 2 names me in {a, me, b}: in a vote to eliminate the friend d turns to a, and in a
        // vote to save the foe e turns to b.
        begin(each.kind, each.slots, {d, e}, {2, 2, 2, 2});
        waitFor("btvervotacao");
        tap("btvervotacao");
        EXPECT_EQ(member("c_grade." + d + ".icone"), each.friends);
        EXPECT_EQ(member("c_grade." + e + ".icone"), each.foes);
    }
    // The count runs on through the seven rows, all of which nominate me.
    EXPECT_EQ(game.fuiberlinda, 7);
}

TEST_F(CourtVoteTest, AVoteToSaveEliminatesEveryoneElseWhoIsThere) {
    const struct {
        Names slots;
        int ballot;
        Names leaving;
    } cases[] = {{{a, b, c}, 1, {c, b}},
                 {{a, b, c}, 2, {a, c}},
                 {{a, b}, 2, {a}},
                 {{a, kNinguem, c}, 2, {a}},
                 {{}, 1, {}}};
    game.jogando = 3;
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // The ballot skips empty slots: in {a, kNinguem, c} a draw of 2 saves c, so a leaves.
        begin(kSave, each.slots, {d}, {each.ballot});
        carryOn();
        EXPECT_EQ(game.eliminados, each.leaving);
        EXPECT_EQ(game.jogadores.size(), each.slots.empty() ? 1u : 2u);
        tapToContinue();
        EXPECT_EQ(screen(), "historia");
        EXPECT_EQ(game.c_tipo, 1);
    }
}

TEST_F(CourtVoteTest, TheComputerKingKeepsToHisBallotInATie) {
    game.jogando = 3;
    // d votes for a and king for c, one vote each. The third draw would name a if king drew again
    // for the tie.
    begin(kEliminate, {a, b, c}, {d, king}, {1, 3, 1});
    waitFor("btcontinuar");
    EXPECT_EQ(text("recebeu"), king + " DEVERÁ DESEMPATAR");
    tap("btcontinuar");
    EXPECT_EQ(text("resultadocorte.texto"), king + " VOTOU EM " + c);
    EXPECT_EQ(controls().size(), 1u);
    tap("resultadocorte.btcontinuar");
    EXPECT_EQ(game.eliminados, Names{c});
}

TEST_F(CourtVoteTest, ThePlayerKingBreaksATieByATap) {
    game.rei = me;
    begin(kSave, {me, a, b}, {d, e}, {2, 3});
    carryOn();
    EXPECT_EQ(controls().size(), 2u);
    // The vote is tied between a and b, in slots 2 and 3; icone2 saves b, so the icons number the
    // tied and not the slots.
    tap("resultadocorte.icone2");
    EXPECT_EQ(text("resultadocorte.texto"), "A corte salvou " + b + "!");
    EXPECT_GT(affinity(b), 5);
    EXPECT_EQ(affinity(a), 5);
    EXPECT_EQ(game.eliminados, (Names{me, a}));
    EXPECT_EQ(game.semana, 7);
}

}  // namespace
}  // namespace vorlane
