/*
 * Checks episodes of the story by playing them through taps. Cases about one page use jumpTo() to
 * start there with totals of zero, then answer or tap and read the page, line or clip that
 * follows. Those about saving use resume() and relaunch(), since a restart shows what reached the
 * stores.
 */
#include "story_test.h"

namespace vorlane {
namespace {

using Episodes = StoryTest;

TEST_F(Episodes, LeavingEarlySavesNothingAndTheReplayCountsAfresh) {
    resume(3, {10, 4, 2});
    beginNextEpisode();
    // Page 106 is the last one read in episode 3, so all six of its answers are lost on the
    // relaunch.
    playUpTo(106, 1);
    relaunch();
    EXPECT_EQ(palco().hepisodio, 3);
    EXPECT_EQ(totals(), (Totals{10, 4, 2}));

    const auto before = memory.records;
    audio.played.clear();
    beginNextEpisode();
    // Answer 2 falls on the choices at 11 and 18, and answer 3 on those at 21, 34, 51 and 87:
    // emotion goes from 4 to 6 and plant from 2 to 6.
    playUpTo(20, 2);
    playToTheEnd(3);
    EXPECT_EQ(totals(), (Totals{10, 6, 6}));
    EXPECT_EQ(audio.played, Names{}) << "the menu's music runs on";
    for (const char* store : {"vorlanejogo", "vorlanejogo2"})
        EXPECT_EQ(memory.records[store], before.at(store));
}

TEST_F(Episodes, RepliesAnswerTheLatestChoiceEvenPagesLater) {
    const struct {
        int episode, choice, answer, page;
        const char* begins;
    } cases[] = {
        {3, 51, 1, 61, "Em trezentos mil anos"}, {3, 51, 2, 62, "Gostei de você"},
        {3, 51, 3, 62, "Continue assim"},        {7, 49, 3, 50, "O ralador"},
        {7, 49, 1, 50, "Tá. Eu preciso"},        {9, 84, 3, 85, "Você é a protagonista"},
    };
    for (const auto& each : cases) {
        jumpTo(each.episode, each.choice);
        // No second choice lies between the two pages, so the answer is given once. In episode 3
        // the first reply comes ten pages after it.
        playUpTo(each.page, each.answer);
        EXPECT_TRUE(line().starts_with(each.begins)) << line();
    }
}

TEST_F(Episodes, ToastsFollowTheAnswerAndOutliveTheirPage) {
    for (const auto& [answer, toast] : {std::pair{1, "Chorona ficou triste de verdade. A cebola é só álibi."},
                                        {2, "Chorona chorou de alegria, que é o choro preferido dela."}}) {
        jumpTo(5, 16);
        playUpTo(19, answer);
        EXPECT_EQ(text("msg.texto"), toast);
        tick(150);
        EXPECT_EQ(clip("msg").page(), 1);
    }
    jumpTo(5, 16);
    turnPage(3);
    EXPECT_EQ(clip("msg").page(), 1);

    jumpTo(2, 52);
    tick(40);
    tapToContinue();
    EXPECT_EQ(clip("msg").page(), 2) << "a new toast starts over";
    EXPECT_TRUE(text("msg.texto").starts_with("Chorona e Nick"));
}

TEST_F(Episodes, TheTallyCountsThePlayersVoteButNamesTheSameLoser) {
    // Rows come in pairs that differ by one vote: bot1 brings Mirelda to 17, bot2 leaves her at
    // 16, and she loses either way.
    const struct {
        int episode, vote, tally;
        const char *control, *says;
    } cases[] = {
        {2, 118, 120, "bot1", "Mirelda, com 17 votos"},
        {2, 118, 120, "bot2", "Mirelda, com 16 votos"},
        {4, 90, 91, "botao2", "6 votos no Adamastor"},
        {4, 90, 91, "botao3", "5 votos no Adamastor"},
        {9, 89, 90, "icone1", "4 votos mandam Armando"},
        {9, 89, 90, "icone2", "3 votos mandam Armando"},
        {10, 100, 101, "icones3", "5 votos, do jeito que ele"},
        {10, 100, 101, "icones1", "4 votos, e Itinho"},
    };
    for (const auto& each : cases) {
        jumpTo(each.episode, each.vote);
        tap(each.control);
        playUpTo(each.tally, 1);
        EXPECT_NE(line().find(each.says), std::string::npos) << line();
    }
}

TEST_F(Episodes, ChallengesTakeTheirExactTaps) {
    const struct {
        int episode, page, taps;
        const char* control;
    } cases[] = {
        {2, 22, 3, "mcchute"}, {6, 24, 10, "bot"}, {10, 44, 11, "btcomerpipoca"}, {12, 71, 21, "btresistir"}};
    for (const auto& each : cases) {
        jumpTo(each.episode, each.page);
        // All taps but the last must leave the page as it was: two on mcchute stay on 22, and the
        // third leads to 23.
        for (int made = 1; made < each.taps; ++made) tap(each.control);
        EXPECT_EQ(page(), each.page);
        tap(each.control);
        EXPECT_EQ(page(), each.page + 1);
    }
}

TEST_F(Episodes, TheCoinMustLandTenTimes) {
    jumpTo(8, 27);
    for (int flip = 1; flip <= 10; ++flip) {
        tap("btgirar");
        tick(15);
        EXPECT_FALSE(canTap("btgirar"));
        // Ends the case if the page has turned too soon, since the next flip needs btgirar.
        ASSERT_EQ(page(), 27);
        // The tenth flip has turned the page by its 16th tick, while the others get 55 before the
        // button is tapped again.
        tick(flip < 10 ? 40 : 1);
    }
    EXPECT_EQ(page(), 28);
}

TEST_F(Episodes, SomeAnswersSkipAPage) {
    const struct {
        int episode, page;
        const char* control;
        int leadsTo;
    } cases[] = {
        {6, 97, "op3", 98}, {6, 97, "op4", 99}, {8, 44, "bt1", 46}, {8, 44, "bt2", 46}, {8, 44, "bt3", 45}};
    for (const auto& each : cases) {
        jumpTo(each.episode, each.page);
        tap(each.control);
        EXPECT_EQ(page(), each.leadsTo) << each.control;
    }
}

TEST_F(Episodes, ThePlacardHoldsTheAnswerThroughItsScene) {
    jumpTo(11, 40);
    // The first turn gives answer 2 to the choice on page 40. The placard then stays on its own
    // page 2 through page 57 and is gone after that.
    for (turnPage(2); page() <= 57; turnPage(2)) EXPECT_EQ(clip("cartela").page(), 2);
    EXPECT_EQ(find("cartela"), nullptr);
}

TEST_F(Episodes, TheQuizWaitsForTheRightAnswer) {
    jumpTo(13, 29);
    for (const char* wrong : {"botao1", "botao3", "botao1"}) {
        tap(wrong);
        EXPECT_EQ(clip("dialogo").page(), 2);
        tick(5);
    }
    EXPECT_EQ(page(), 29);
    tap("botao2");
    EXPECT_EQ(page(), 30);
}

using Finale = StoryTest;

TEST_F(Finale, TheLastChoiceWeighsThreeAndATieGoesToThePlant) {
    constexpr int kEmotion = 18, kCombat = 32, kPlant = 46;
    // The answered total gains 3 before the comparison. {37, 35, 33} with answer 2 gives emotion
    // 38, which beats 37. {37, 34, 34} with answer 2 leaves combat and emotion both at 37, and
    // that tie goes to the plant though it has only 34.
    const struct {
        Totals before;
        int answer, ending;
    } cases[] = {{{35, 35, 35}, 2, kEmotion}, {{37, 35, 33}, 2, kEmotion}, {{37, 34, 34}, 2, kPlant},
                 {{36, 36, 33}, 3, kPlant},   {{34, 36, 35}, 1, kCombat},  {{40, 28, 37}, 3, kPlant}};
    for (const auto& each : cases) {
        resume(kEpisodes, each.before);
        beginNextEpisode();
        playUpTo(17, each.answer);
        EXPECT_EQ(page(), each.ending);
    }
}

TEST_F(Finale, TheAchievementIsKeptAtOnceAndPaidOnceWhileTheTotalsWaitForTheEnd) {
    resume(kEpisodes, {30, 45, 30});
    beginNextEpisode();
    playUpTo(25, 2);
    EXPECT_EQ(palco().conquista, 31);
    EXPECT_EQ(clip("ativar").page(), 2);

    // The episode has not ended here, so c[31] was stored on its own while the totals still lack
    // the 3.
    relaunch();
    EXPECT_EQ(palco().c[31], 2);
    EXPECT_EQ(totals(), (Totals{30, 45, 30}));
    beginNextEpisode();
    playUpTo(25, 2);
    EXPECT_EQ(palco().conquista, 0);
    EXPECT_EQ(clip("ativar").page(), 1) << "no toast for an achievement already earned";
    playToTheEnd(2);
    EXPECT_EQ(totals(), (Totals{30, 48, 30}));
}

}  // namespace
}  // namespace vorlane
