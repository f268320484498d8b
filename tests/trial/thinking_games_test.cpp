// The trials of reading, remembering and guessing.

#include <algorithm>

#include "platform/assets.h"
#include "trial/minigame_play.h"

namespace vorlane {
namespace {

std::string numbered(const std::string& stem, int k) {
    return stem + std::to_string(k);
}

Point centreOf(const Harness& game, const std::string& path) {
    return game.node(path).bounds().centre();
}

/// The letters drawn on the captcha that is showing.
std::string codeShown(const Harness& game) {
    static constexpr const char* kCodes[] = {"badda", "dabab", "abdbd", "ddbab", "bdaad", "adbba"};
    // Pages count from 1, so page 1 shows "badda". The picture must be on one of the pages 1 to 6.
    return kCodes[game.clip("imagem").page() - 1];
}

bool ticketIsTrue(const Harness& game) {
    const auto& statements = texts("trial/statements").children;
    // The result of find is used without a check, so the ticket must carry a text from
    // trial/statements, letter for letter.
    return (*std::ranges::find(statements, game.text("bilhete"), &Element::text))["verdict"] == "fact";
}

/// The lamps that light up from now until it is the player's turn.
std::vector<int> watchLights(Hand& hand) {
    std::vector<int> seen;
    // The condition also does the recording: each time waitFor asks, a lamp on page 2 is noted. A
    // lamp that lights twice is therefore listed twice, and page 2 must last for a single check or
    // one flash would count more than once.
    hand.waitFor([&] {
        for (int k = 1; k <= 3; ++k) {
            if (hand.game.clip(numbered("luz", k)).page() == 2) seen.push_back(k);
        }
        return hand.game.text("visor").starts_with("SUA VEZ");
    });
    return seen;
}

// Must be called while the cover is still up, since its clips are removed when it opens. Each page
// is also the number of the button to press: page 4 means bt4.
std::vector<int> facesOnTheCover(const Harness& game) {
    std::vector<int> faces;
    for (int k = 1; k <= 4; ++k) faces.push_back(game.clip(numbered("bloqueio.em", k)).page());
    return faces;
}

void playCaptcha(Hand& hand) {
    hand.wait(45);
    // The code is read once, before the first letter, so a new picture after the fifth cannot
    // alter the letters being typed.
    for (char letter : codeShown(hand.game)) hand.tap(std::string("bt") + letter);
}

void playLights(Hand& hand) {
    const std::vector<int> seen = watchLights(hand);
    hand.react();
    for (int k : seen) hand.tap(numbered("bt", k));
}

void playSentence(Hand& hand) {
    hand.wait(300);
    for (int k = 1; k <= 5; ++k)
        hand.drag(centreOf(hand.game, numbered("papel", k)), centreOf(hand.game, numbered("hit", k)), 20);
}

void playShellGame(Hand& hand) {
    hand.waitFor([&] { return hand.game.clip("animar").page() == 13; });
    hand.react();
    hand.tap("copo2");
}

void playFacts(Hand& hand) {
    hand.wait(60);
    hand.drag(centreOf(hand.game, "bilhete"),
              centreOf(hand.game, ticketIsTrue(hand.game) ? "teste1" : "teste2"));
}

void playEmoji(Hand& hand) {
    // Read before the wait, because the cover with the faces is gone by the time bt1 can be
    // tapped.
    const std::vector<int> faces = facesOnTheCover(hand.game);
    hand.waitFor([&] { return hand.game.canTap("bt1"); });
    hand.react();
    for (int face : faces) hand.tap(numbered("bt", face));
    // This condition is never met, so the play stays here until waitFor gives up by itself. There
    // is just one attempt, and nothing is left to tap.
    hand.waitFor([] { return false; });
}

void playMines(Hand& hand) {
    // Tapping all the stones still wins: the last test below counts 13 that pay 2 points each and
    // 7 that cost 10 seconds each.
    for (int k = 1; k <= 20; ++k) hand.tap(centreOf(hand.game, numbered("ca", k)));
}

INSTANTIATE_TEST_SUITE_P(Thinking, EveryMinigame,
                         testing::Values(WinningPlay{"Captcha", playCaptcha},
                                         WinningPlay{"Josefino", playLights},
                                         WinningPlay{"Aline", playSentence},
                                         WinningPlay{"Serena", playShellGame},
                                         WinningPlay{"Adamastor", playFacts}, WinningPlay{"Fran", playEmoji},
                                         WinningPlay{"Chiquilina", playMines, 3}),
                         playName);

struct ThinkingGames : GameTest {
    Hand hand{*this};
};

TEST_F(ThinkingGames, ACaptchaIsJudgedAtItsFifthLetterAndAWrongOneCostsNothing) {
    startMinigame(*this, "Captcha");
    playCaptcha(hand);
    const int picture = clip("imagem").page();
    // No code consists of the letter a alone, so "aaaaa" is wrong whichever picture is showing.
    // Four letters must change nothing yet.
    for (int letter = 0; letter < 4; ++letter) tap("bta");
    EXPECT_EQ(text("rep"), "aaaa");
    EXPECT_EQ(clip("imagem").page(), picture);
    // Scripts a picture other than the present one, 3 giving 4 and 6 giving 1, so that the change
    // can be seen.
    palco().random.script({picture % 6 + 1});
    tap("bta");
    EXPECT_EQ(text("rep"), "");
    EXPECT_NE(clip("imagem").page(), picture);
    EXPECT_EQ(palco().pontos, 1);
}

TEST_F(ThinkingGames, APressBeforeTheFirstLightOnlyLightsItsLamp) {
    startMinigame(*this, "Josefino");
    tap("bt2");
    EXPECT_TRUE(clip("luz2").playing());
    EXPECT_FALSE(clip("errado").playing());
    // Lets the lamp lit by the player's own tap move past page 2; otherwise watchLights would
    // count it as part of the sequence.
    tick();
    EXPECT_EQ(watchLights(hand).size(), 1u);
}

TEST_F(ThinkingGames, AWrongLightShowsTheSameSequenceAgainFromItsStart) {
    startMinigame(*this, "Josefino");
    playLights(hand);
    const std::vector<int> sequence = watchLights(hand);
    ASSERT_EQ(sequence.size(), 2u);
    hand.tap(numbered("bt", sequence[0]));
    // A wrong lamp in any case: 1 gives 2, 2 gives 3 and 3 gives 1.
    hand.tap(numbered("bt", sequence[1] % 3 + 1));
    EXPECT_EQ(watchLights(hand), sequence);
    for (int k : sequence) hand.tap(numbered("bt", k));
    // The first round, of one light, pays 1 point and the second, of two lights, pays 2. The
    // mistake in between costs nothing.
    EXPECT_EQ(palco().pontos, 1 + 2);
}

TEST_F(ThinkingGames, OnlyTheWholeSentencePaysAndItPaysOnce) {
    startMinigame(*this, "Aline");
    const auto place = [this](int strip, Point where) {
        hand.drag(centreOf(*this, numbered("papel", strip)), where);
    };
    for (int k = 1; k <= 4; ++k) place(k, centreOf(*this, numbered("hit", k)));
    // Drops the last strip up behind the bar. Four strips in place pay nothing, and the fifth has
    // to come to rest at 56 or lower on the screen, where it can still be picked up.
    place(5, {400, 10});
    EXPECT_EQ(palco().pontos, 0);
    EXPECT_GE(node("papel5").bounds().top, 56) << "a strip must not be lost behind the bar";
    place(5, centreOf(*this, "hit5"));
    hand.wait(31);
    EXPECT_EQ(palco().pontos, 30);
    EXPECT_FALSE(hand.playing());
}

TEST_F(ThinkingGames, OneCupIsLiftedForEachShuffle) {
    startMinigame(*this, "Serena");
    for (int round = 1; round <= 3; ++round) {
        tickUntil([this] { return clip("animar").page() == 13; });
        // The cup is found by where the ball lies, so the ball must overlap one of the three or
        // the search would run past copo3.
        int hiding = 1;
        while (!node("bolinha").overlaps(node(numbered("copo", hiding)))) ++hiding;
        hand.tap(numbered("copo", hiding));
        // Neither a second tap on the same cup nor one on another may count: the score equals the
        // round, and the other cup stays down.
        hand.tap(numbered("copo", hiding));
        hand.tap(numbered("copo", hiding % 3 + 1));
        EXPECT_EQ(palco().pontos, round);
        EXPECT_FALSE(clip(numbered("copo", hiding % 3 + 1)).playing());
    }
}

TEST_F(ThinkingGames, ATicketIsJudgedOnceAsItTouchesABin) {
    startMinigame(*this, "Adamastor");
    playFacts(hand);
    playFacts(hand);
    const Point home = centreOf(*this, "bilhete");
    // Worked out before the press, while the ticket to be judged is still the one showing.
    const Point wrongBin = centreOf(*this, ticketIsTrue(*this) ? "teste2" : "teste1");
    press(home);
    for (int step = 0; step < 5; ++step) {
        move(wrongBin);
        tick();
    }
    // Two right answers make 2 points and the wrong one takes 1 away. The finger rests on the bin
    // for five ticks, so judging at each tick would cost more. The ticket is back home although
    // the finger is still down.
    EXPECT_EQ(palco().pontos, 1);
    EXPECT_EQ(centreOf(*this, "bilhete"), home);
}

TEST(FactsOrLiesTrial, StartsByItselfButHonoursTheSkipAndAPlayerWhoIsOut) {
    const struct {
        int poderativado;
        int jogando;
        int fewestTicks;
        int mostTicks;
    } cases[] = {{0, 1, 45 * 31, 47 * 31 + 110}, {2, 1, 110, 140}, {0, 2, 50, 52}};
    for (const auto& each : cases) {
        CheckedGame game;
        game.beginSeason();
        game.palco().tempo = 45;
        game.palco().poderativado = each.poderativado;
        game.palco().jogando = each.jogando;
        game.show("Adamastor");
        game.tick(each.fewestTicks);
        EXPECT_EQ(game.screen(), "Adamastor");
        game.tick(each.mostTicks - each.fewestTicks);
        EXPECT_EQ(game.screen(), "resultadoprova");
    }
}

TEST_F(ThinkingGames, EverySentenceAndStatementFitsItsPaper) {
    const auto& sentences = texts("trial/sentences").children;
    const auto& statements = texts("trial/statements").children;
    EXPECT_EQ(sentences.size(), 29u);
    EXPECT_EQ(statements.size(), 50u);
    EXPECT_EQ(
        std::ranges::count_if(statements, [](const Element& each) { return each["verdict"] == "fact"; }), 23);

    const auto expectToFit = [this](const char* paper, const std::vector<Element>& lines) {
        for (const Element& line : lines) {
            // The text is put on the real paper of the open page, so each line is tried against
            // the space it has in play. For the sentences, papel1 stands in for all five strips.
            node(paper).setText(line.text);
            EXPECT_EQ(blemishes(), Names{});
        }
    };
    startMinigame(*this, "Adamastor");
    expectToFit("bilhete", statements);
    show("Aline");
    for (const Element& sentence : sentences) {
        EXPECT_EQ(sentence.children.size(), 5u);
        expectToFit("papel1", sentence.children);
    }
}

TEST_F(ThinkingGames, TheFacesAreLockedForTwelveSecondsAndAllowOneAttempt) {
    startMinigame(*this, "Fran");
    std::vector<int> faces = facesOnTheCover(*this);
    // After 358 ticks the buttons are still locked; three more bring the count to 361, just past
    // twelve seconds of 30 ticks, and the cover is gone.
    tick(12 * 30 - 2);
    EXPECT_FALSE(canTap("bt1"));
    tick(3);
    EXPECT_EQ(find("bloqueio.em1"), nullptr);
    // Makes the last face wrong whatever it was: 2 gives 3 and 6 gives 1.
    faces.back() = faces.back() % 6 + 1;
    for (int face : faces) tap(numbered("bt", face));
    EXPECT_TRUE(clip("bloqueio").isOn("errou"));
    EXPECT_FALSE(canTap("bt1"));
    EXPECT_EQ(palco().pontos, 0);
    EXPECT_EQ(palco().tempo, 4);
}

TEST_F(ThinkingGames, EachStonePaysOrCostsOnce) {
    startMinigame(*this, "Chiquilina");
    palco().tempo = 90;
    for (int k = 1; k <= 20; ++k) {
        // The second tap on each stone must change nothing. The 13 stones that pay give 26 points,
        // and the 7 that cost take 70 from the 90 seconds, which leaves 20.
        for (int again = 0; again < 2; ++again) tap(centreOf(*this, numbered("ca", k)));
    }
    EXPECT_EQ(palco().pontos, 13 * 2);
    EXPECT_EQ(palco().tempo, 90 - 7 * 10);
}

}  // namespace
}  // namespace vorlane
