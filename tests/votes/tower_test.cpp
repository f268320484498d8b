/*
 * Checks the open vote at two levels: OpenVote on its own, for candidates, ballots, tallies and
 * the king's choice, and the screen aberta, for taps, reports, tie-breaks and what is stored.
 * Direct tests fill in the candidates or leaders by hand and call count or kingsPick. Screen tests
 * wait for btnContinuar when the vote is settled or btnContinuar2 when the king must break a tie.
 */
#include "vote_test.h"
#include "votes/open_vote.h"

namespace vorlane {
namespace {

class TowerTest : public VoteTest {
protected:
    // kNinguem stands for a voter without a ballot, so a test can tell an abstention from a vote.
    static std::string choiceOf(const OpenVote& vote, const std::string& voter) {
        const auto found = std::ranges::find(vote.ballots, voter, &Ballot::voter);
        return found == vote.ballots.end() ? kNinguem : found->choice;
    }

    /// Two members who can only vote for each other, under a king who must break their tie.
    void reachTie() {
        // With the king casting no ballot, each of the two gets one vote, which makes the tie
        // certain without scripted draws.
        game.jogadores = {king, others[0], others[1]};
        if (king != me) game.jogando = 3;
        game.dver = 2;
        open("aberta");
        waitFor("btnContinuar2");
    }
};

TEST_F(TowerTest, ListsVotersAndCandidatesAroundTheRolesAndTheDeal) {
    jail({others[0]});
    game.principe = others[1];
    game.combinado = others[2];
    game.nucombinado = 2;
    game.alianca = game.principe;
    OpenVote vote(game);
    game.random.script(std::vector(others.size(), 2));
    vote.count(others[3]);

    // The king, the nominee and the prince are left out, and so is the player; the rest keep the
    // court's order.
    EXPECT_EQ(vote.votaveis, Names(others.begin() + 2, others.end()));
    EXPECT_EQ(choiceOf(vote, game.alianca), game.combinado);
    ASSERT_EQ(vote.alvos.size(), 4u);
    // The deal puts its target first among the four, and the ally votes for that target.
    EXPECT_EQ(vote.alvos[0], game.combinado);
    for (const std::string& name : {king, others[0], others[1]}) EXPECT_FALSE(contains(vote.alvos, name));
    EXPECT_EQ(choiceOf(vote, king), kNinguem);
    EXPECT_EQ(choiceOf(vote, game.combinado), kNinguem);
    EXPECT_NE(choiceOf(vote, others[0]), kNinguem);
    EXPECT_EQ(choiceOf(vote, me), others[3]);
    // The target of the deal casts no ballot and the player casts one, so the total equals the
    // number of others. The jailed others[0] still votes.
    EXPECT_EQ(vote.ballots.size(), others.size());
}

TEST_F(TowerTest, BallotsFollowTheDrawTheAlliesAndTheCounsellorsCard) {
    game.agentes = 2;
    for (int drawn = 1; drawn <= 3; ++drawn) {
        for (int playerAt : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message()
                         << "draw " << drawn << ", the player is candidate " << playerAt + 1);
            OpenVote vote(game);
            vote.alvos = {others[0], others[1], others[2], others[3]};
            vote.alvos[playerAt] = me;
            game.alianca = others[4];
            game.conselheiro = others[5];
            game.random.script(std::vector(others.size(), drawn));
            // The player votes for someone outside the four, so this ballot does not disturb the
            // tally under test.
            vote.count(others[6]);

            const std::string favourite = vote.alvos[drawn - 1];
            const std::string alliesChoice[] = {vote.alvos[1], vote.alvos[0], vote.alvos[0], favourite};
            EXPECT_EQ(choiceOf(vote, game.alianca), alliesChoice[playerAt]);
            if (favourite != me) {
                // A candidate cannot vote for himself and takes the next one: on draw 2 the second
                // candidate votes for the third.
                EXPECT_EQ(choiceOf(vote, favourite), vote.alvos[drawn]);
            }
            EXPECT_EQ(vote.leaders, Names{favourite});
            // The leader's tally stands one above his ballots, the extra vote that comes with the
            // counsellor's card.
            EXPECT_EQ(vote.topTally, std::ranges::count(vote.ballots, favourite, &Ballot::choice) + 1);
        }
    }
}

TEST_F(TowerTest, TheFourthCandidateIsNeverNominated) {
    game.jogadores = {king, me};
    OpenVote vote(game);
    vote.alvos = {others[0], others[1], others[2], others[3]};
    // The one ballot goes to the fourth candidate and is not counted for the lead, so the first
    // three tie at zero.
    vote.count(others[3]);
    EXPECT_EQ(vote.leaders, Names(others.begin(), others.begin() + 3));
    EXPECT_EQ(vote.topTally, 0);
}

TEST_F(TowerTest, TheComputerKingFavoursThePlayersCircle) {
    const std::string a = others[0], b = others[1];
    // The pick is a 1-based place among the tied, and the king's draw is 3. It stands in the first
    // row alone; in the last, where king is the player's romance, it would name me, so he takes b.
    const struct {
        Names tied;
        std::string ally, romance;
        int pick;
    } cases[] = {
        {{a, b, me}, kNinguem, kNinguem, 3},    {{a, b, me}, b, kNinguem, 1},
        {{a, b, others[2]}, king, kNinguem, 1}, {{me, a, b}, king, kNinguem, 2},
        {{a, me, b}, kNinguem, king, 1},        {{a, b, me}, kNinguem, king, 2},
    };
    for (const auto& each : cases) {
        OpenVote vote(game);
        vote.leaders = each.tied;
        game.alianca = each.ally;
        game.romance = each.romance;
        game.random.script({3});
        EXPECT_EQ(vote.kingsPick(), each.pick) << "row " << &each - cases;
    }
}

TEST_F(TowerTest, ALoneNomineeIsSavedInTheFirstSlotByOneContinue) {
    open("aberta");
    waitFor("quadrados4." + others[0]);
    EXPECT_EQ(find("quadrados4." + me), nullptr);
    tap("quadrados4." + others[0]);
    EXPECT_TRUE(game.atitude.back().ends_with("gostou que você votou em " + others[0]));
    // Scripted after the player's tap, so that these draws are still there when the court votes.
    game.random.script(std::vector(others.size(), 1));
    waitFor("btnContinuar");
    EXPECT_FALSE(canTap("btver"));
    // A copy, because member returns a reference into a card and the name is needed after the
    // relaunch.
    const std::string nominee = member("icone1");
    EXPECT_TRUE(text("texto").starts_with(nominee + " recebeu "));

    const Point button = *reach("btnContinuar");
    tap(button);
    // The second tap hits the same spot; the nominee must still fill one slot and not be taken
    // from the court twice.
    tap(button);
    EXPECT_FALSE(node("apresentador.be2").visible());
    relaunch();
    EXPECT_EQ(game.etapa, 5);
    EXPECT_EQ(game.ncala, 1);
    EXPECT_EQ(game.berlinda[1], nominee);
    EXPECT_EQ(game.berlinda[2], kNinguem);
    EXPECT_EQ(copiesOf(nominee), 0);
}

TEST_F(TowerTest, ThePlayerAsSecondNomineeEarnsTheAchievementOnTheWayToTheHub) {
    jail({others[0]});
    game.jogadores = {king, me};
    open("aberta");
    waitFor("btnContinuar");
    tap("btnContinuar");
    // The two waits bracket the change of screen, which falls between 295 and 305 ticks after the
    // press.
    tick(295);
    EXPECT_EQ(screen(), "aberta");
    tick(10);
    EXPECT_EQ(screen(), "principal");
    relaunch();
    EXPECT_EQ(game.berlinda[2], me);
    EXPECT_EQ(game.c[25], 2);
}

TEST_F(TowerTest, TheReportCannotCutATieBreakShort) {
    reachTie();
    tap("btver");
    ASSERT_EQ(controls().size(), 1u);
    tap("btxis");
    // The draw for the tie is fixed after the report is closed, so that the king's choice of the
    // second icon is what uses it.
    game.random.script({2});
    const std::string second = member("icone2");
    tap("btnContinuar2");
    tickUntil([this] { return !controls().empty(); });

    EXPECT_EQ(clip("apresentador").page(), 365);
    EXPECT_EQ(text("texto"), king + " votou em " + second);
    tap("btver");
    // Reopened after the tie-break, the report also carries the king's own ballot.
    EXPECT_EQ(member("quadrados5." + king + ".icone"), second);
    tap("btxis");
    tap("btnContinuar");
    EXPECT_TRUE(controls().empty());
    EXPECT_EQ(game.berlinda[1], second);
}

TEST_F(TowerTest, ThePlayerKingBreaksATieAndPaysForIt) {
    game.rei = me;
    reachTie();
    tap("btnContinuar2");
    // However long the wait, the game does not choose for a player who is king.
    tick(1000);
    const std::string picked = member("apresentador.berlinda2");
    EXPECT_FALSE(canTap("apresentador.berlinda3"));
    tap("apresentador.berlinda2");
    EXPECT_EQ(game.berlinda[2], picked);
    // Affinities start at 5, so anything lower is the price of the choice.
    EXPECT_LT(game.af[game.seatOf(picked)], 5);
    EXPECT_TRUE(canTap("btnContinuar"));
}

TEST_F(TowerTest, AShortCastNominatesOnlyItsMembers) {
    game.jogando = 3;
    game.nucombinado = 2;
    game.combinado = others[7];  // No longer in the court.
    const SeasonFields before = game;
    // Size 0 leaves the king alone and nobody to nominate, size 1 gives a lone candidate and size
    // 2 a certain tie, which is why either button may come first.
    for (int size = 0; size <= 3; ++size) {
        restore(before);
        const Names court(others.begin(), others.begin() + size);
        game.jogadores = court;
        game.jogadores.push_back(king);
        open("aberta");
        tickUntil([this] { return canTap("btnContinuar") || canTap("btnContinuar2"); });
        if (canTap("btnContinuar2")) tap("btnContinuar2");
        waitFor("btnContinuar");
        tap("btnContinuar");
        EXPECT_EQ(game.ncala, size > 0);
        EXPECT_EQ(contains(court, game.berlinda[1]), size > 0);
        // The king accounts for the extra one: members are neither lost nor doubled between court
        // and dungeon.
        EXPECT_EQ(std::ssize(game.jogadores) + game.ncala, size + 1);
    }
}

TEST_F(TowerTest, TheLongestReportStaysOnTheStage) {
    std::vector<Ballot> ballots;
    // Seats are counted from 1, so the loop runs from 1 to 20 and fills the grid with twenty
    // ballots.
    for (int seat = 1; seat <= 20; ++seat) ballots.push_back({game.p[seat], me});
    open("aberta");
    run([&] { openReport(game, Grid::report, ballots); });
    const auto& cells = node("quadrados5").children();
    for (std::size_t i = 1; i < cells.size(); ++i) {
        EXPECT_FALSE(cells[i]->overlaps(*cells[i - 1])) << i;
        EXPECT_FALSE(cells[i]->overlaps(node("btxis"))) << i;
        EXPECT_LT(cells[i]->y(), 450);
    }
}

}  // namespace
}  // namespace vorlane
