// The rules that a winning play does not meet: misses, early ends and drags cut short.

#include <algorithm>

#include "platform/assets.h"
#include "trial/minigame_play.h"

namespace vorlane {
namespace {

// The fixture is itself the harness, so tests can pass *this to startMinigame() or to a Hand. Its
// helpers change the game's random draws and judge a trial by its points, its clips and the sounds
// played.
class AliensToAsteroids : public GameTest {
protected:
    /// Opens a minigame whose set-up makes the given draws, and starts it.
    void start(const std::string& label, std::vector<int> draws = {}) {
        beginSeason();
        palco().provadorei = label;
        // The draws must be in place before show(), because the set-up takes them while the page
        // opens.
        script(std::move(draws));
        show(label);
        tap("temporizador.bt");
    }

    void script(std::vector<int> draws) { palco().random.script(std::move(draws)); }
    int pontos() const { return palco().pontos; }
    Point centre(std::string_view path) const { return node(path).bounds().centre(); }
    // Counts from the last time audio.played was cleared, so a test that plays several rounds has
    // to clear it or expect the sum.
    long heard(Sound sound) const { return std::ranges::count(audio.played, sound.library); }
    void runOut() {
        tickUntil([this] { return clip("temporizador").isOn("acabou"); });
    }

    /// Brings an object onto another, and keeps the finger down and moving there.
    void holdOver(std::string_view object, std::string_view target) {
        // The target is measured before the press, so the aim stays fixed even if the drag changes
        // something on the stage.
        const Point there = centre(target);
        press(centre(object));
        // Six small moves, each with its own tick, give the game six chances to judge the same
        // contact. A rule that should apply once shows itself broken here. The finger is still
        // down on return, and the caller releases it.
        for (double tremor : {0, 1, 2, 3, 4, 5}) {
            move(there + Point{tremor, 0});
            tick();
        }
    }
};

TEST_F(AliensToAsteroids, EveryPictureHasItsAlienWithinReachAndPaysAgainWhenRedrawn) {
    start("Monique");
    for (int picture = 1; picture <= 15; ++picture) {
        // Each tap uses up one draw: the first brings the picture, the second draws the same one
        // again, which must pay like a new one.
        script({picture, picture});
        tap("tabela.toque");
        tap("tabela.toque");
        EXPECT_EQ(clip("tabela").page(), picture);
    }
    // Fifteen pictures with two taps each, at one point a tap.
    EXPECT_EQ(pontos(), 30);
}

TEST_F(AliensToAsteroids, EachGuessPaysOnceAndOnlyTheRightOneEndsTheTrial) {
    start("Ana");
    int guesses = 0;
    while (palco().tempo > 0) {
        const std::string guess = "ca" + std::to_string(++guesses);
        tap(guess);
        EXPECT_FALSE(canTap(guess));
        // The refusal has to show exactly as long as the clock still runs, so the right guess must
        // both stop the clock and change the text.
        EXPECT_EQ(text("texto").starts_with("NÃO É "), palco().tempo > 0);
    }
    // The right guess pays two points like the wrong ones: ending on the fourth guess gives 8.
    EXPECT_EQ(pontos(), 2 * guesses);
}

TEST_F(AliensToAsteroids, TheSongWaitsForTheClockAndOffersSixNotesAPass) {
    start("Clayton");
    tick(50);
    EXPECT_EQ(clip("karaoke").page(), 1);
    // One tick for each page makes a single pass through the clip, and every chance to tap is
    // taken.
    for (int ticks = 0; ticks < clip("karaoke").pageCount(); ++ticks, tick()) {
        if (canTap("karaoke.bt")) tap("karaoke.bt");
    }
    EXPECT_EQ(pontos(), 6);
    EXPECT_EQ(heard(sounds::somla), 6);
}

TEST(HiddenJelly, ThreeOfTheSixPlacesAreSearchedInTheSameOrderWhereverItIsMoved) {
    std::multiset<int> scores;
    for (int place = 1; place <= 6; ++place) {
        // A new game with the same default seed for each place keeps the search order equal, so
        // the scores can be compared.
        CheckedGame game;
        startMinigame(game, "Larissa");
        // The jelly is hidden in the first place and moved 100 ticks later, so the test also
        // covers a change of mind.
        game.tap("bt1");
        game.tick(100);
        game.tap("bt" + std::to_string(place));
        game.tickUntil([&] { return game.palco().tempo == 0; }, 3 * 110);
        game.tick(60);
        scores.insert(game.palco().pontos);
    }
    // The three places that are never searched score 30 each; the searched ones score 0, 10 and
    // 20, by how late their turn comes. A multiset keeps the repeated 30s and does not care which
    // place gave which score.
    EXPECT_EQ(scores, (std::multiset<int>{0, 10, 20, 30, 30, 30}));
}

TEST_F(AliensToAsteroids, AWrongPizzaCannotBeMendedAndTapsCountRatherThanSlices) {
    start("Nick", {3});
    tap("tela.bt");
    for (int taps = 0; taps < 4; ++taps) tap("fatia1.bt");
    tick(20);
    // Order 3 wants the first flavour on slice 2, so the second flavour there spoils the pizza.
    tap("sabores.bt2");
    tap("fatia2.bt");
    EXPECT_TRUE(clip("tela").isOn("errou"));
    EXPECT_EQ(pontos(), 0);

    script({2});
    tick(23);
    tap("tela.bt");
    // The flavour last chosen was 2, which is what this order asks for. Four taps on one slice
    // complete it and pay the point.
    for (int taps = 0; taps < 4; ++taps) tap("fatia3.bt");
    EXPECT_EQ(pontos(), 1);
}

TEST_F(AliensToAsteroids, AFoundBallAndASavedKickPayNothingAndOpenTheNextTurn) {
    start("Morte", {2});
    tap("bt2");
    EXPECT_FALSE(canTap("bt1"));
    tick(28);
    EXPECT_TRUE(canTap("bt1"));
    EXPECT_EQ(pontos(), 0);

    start("Thiago");
    for (int side = 1; side <= 3; ++side) {
        // The keeper's side is set to the side about to be kicked at, so each of the three kicks
        // is saved.
        script({side});
        tap("bt" + std::to_string(side));
        EXPECT_FALSE(canTap("bt1"));
        tick(46);
        EXPECT_EQ(pontos(), 0);
    }
}

TEST_F(AliensToAsteroids, AColourHeldOverTheFlaskIsPouredOnce) {
    start("Feliz");
    for (const char* item : {"itemvermelho", "itemamarelo", "itemazul"}) {
        const Point home = node(item).position();
        // Cleared for each bottle, so that the count below covers this pour alone.
        audio.played.clear();
        holdOver(item, "hit");
        // Whether a colour is right depends on the recipe drawn, so either sound will do. Their
        // sum must be 1 although the finger stays over the flask for six ticks.
        EXPECT_EQ(heard(sounds::bop) + heard(sounds::somexplosao), 1);
        // The bottle has to be home before release(), while the finger is still down elsewhere.
        EXPECT_EQ(node(item).position(), home);
        release();
        tick(30);
    }
}

TEST_F(AliensToAsteroids, ABoneOrAnAnimalHeldOverItsTargetIsJudgedOnce) {
    start("Vanessa", {1});
    holdOver("animal", "hit2");
    release();
    EXPECT_EQ(pontos(), 0) << "the dog cannot be carried";

    // This draw picks the animal that follows the one now being judged. The points run 0, 1 for
    // the dog's bone, 2 for the carried animal, then 1 again for the wrong bone.
    script({2});
    holdOver("osso", "hit1");
    release();
    EXPECT_EQ(pontos(), 1);

    script({2});
    holdOver("animal", "hit2");
    release();
    EXPECT_EQ(pontos(), 2);

    holdOver("osso", "hit1");
    EXPECT_EQ(pontos(), 1) << "the capybara takes no bone";
}

TEST_F(AliensToAsteroids, TheTimeOutEndsADragOnEveryPageThatHasOne) {
    for (const auto& [host, object] : {std::pair{"Aline", "papel1"},
                                       {"Adamastor", "bilhete"},
                                       {"Feliz", "itemazul"},
                                       {"Vanessa", "osso"},
                                       {"Cátia", "gatinho"}}) {
        startMinigame(*this, host);
        const Point held = centre(object);
        press(held);
        // Without this check the test would pass for an object that was never picked up, since it
        // would not move either.
        ASSERT_TRUE(node(object).dragged()) << host;
        runOut();
        move({400, 100});
        // The move after the time-out has to leave the object where it was held, though the finger
        // has not been lifted.
        EXPECT_EQ(centre(object), held) << host;
        release();
    }
}

TEST_F(AliensToAsteroids, NothingIsLostBehindTheBarOrBeyondTheStage) {
    for (const auto& [host, object] :
         {std::pair{"Feliz", "itemazul"}, {"Cátia", "gatinho"}, {"Adamastor", "bilhete"}}) {
        startMinigame(*this, host);
        // The four points lie up behind the bar, off the left edge, off the right edge and below
        // the stage.
        for (Point beyond : {Point{620, 5}, {-150, 300}, {950, 300}, {620, 600}}) {
            press(centre(object));
            move(beyond);
            release();
            const Rect box = node(object).bounds();
            // The intersection equals the box only if the whole box lies inside the playable area,
            // which begins at y 56.
            EXPECT_EQ(box.intersection({0, 56, 800, 480}), box) << host << " at " << beyond.x;
        }
    }
}

TEST_F(AliensToAsteroids, ABottleDroppedOnTheFlasksSideGoesHomeUnpoured) {
    start("Feliz");
    const Point home = centre("itemazul");
    holdOver("itemazul", "bojo");
    release();
    EXPECT_EQ(centre("itemazul"), home);
    // Page 1 means that nothing has been poured.
    EXPECT_EQ(clip("experiencia").page(), 1);
}

TEST_F(AliensToAsteroids, TheNeedlesWindowOpensByTheDrawAndLastsTenTicks) {
    int draw = 0;
    // Draws 1 to 5 give these waits in turn. With draw 1 the control can be tapped on ticks 8 to
    // 17, and the loop runs on to tick 18 to see it closed again.
    for (int wait : {8, 39, 29, 21, 16}) {
        show("inicial");
        start("Malena", {++draw});
        for (int ticks = 0; ticks <= wait + 10; ++ticks, tick())
            EXPECT_EQ(canTap("toqueagulha"), ticks >= wait && ticks < wait + 10) << draw << " at " << ticks;
    }
}

TEST_F(AliensToAsteroids, TheSixthAnswerSetsThePrizeAndFiveMoreSeconds) {
    start("Kira");
    // Scripted after the start, so that 17 becomes the prize and is not used up by the set-up.
    script({17});
    for (int answer = 1; answer <= 6; ++answer) {
        EXPECT_EQ(pontos(), 0);
        // The buttons stay closed for 89 ticks after each question and open on the 90th.
        tick(89);
        EXPECT_FALSE(canTap("btnao"));
        tick();
        // Yes and no alternate, and the prize still comes with the sixth answer, which is a no.
        tap(answer % 2 ? "btsim" : "btnao");
    }
    EXPECT_EQ(text("texto"), "VOCÊ GANHOU 17 PONTOS!");
    EXPECT_EQ(palco().tempo, 5);
    tick(100);
    EXPECT_FALSE(canTap("btsim"));
}

TEST_F(AliensToAsteroids, TheRobotPaysWhenSparedOnceTheClockRunsAndAHeadPaysOnce) {
    start("Socorro", {1, 2});
    script({2, 2, 3, 1, 1, 2});
    tick(60);
    EXPECT_EQ(pontos(), 0);
    tick(60);
    // This point came without a tap, for the robot left alone. The right head then makes it 2, and
    // the wrong one at the end takes it back to 1.
    EXPECT_EQ(pontos(), 1);
    tick(9);
    tap("boneco.bt");
    EXPECT_FALSE(canTap("boneco.bt"));
    EXPECT_EQ(pontos(), 2);
    tick(19);
    tap("boneco.bt");
    EXPECT_EQ(pontos(), 1);
}

TEST_F(AliensToAsteroids, AWrongDigitStaysUntilASecondClearsItButALeadingZeroMatches) {
    start("Pâmela", {4, 7});
    tap("bt3");
    EXPECT_EQ(text("respostatexto2"), "3");
    // The answer is 7, but after a wrong 3 it only clears the field and pays nothing. Typed as 0
    // and 7 it is accepted, for 6 points.
    tap("bt7");
    EXPECT_EQ(text("respostatexto2"), "");
    EXPECT_EQ(pontos(), 0);
    tap("bt0");
    tap("bt7");
    EXPECT_EQ(pontos(), 6);
}

TEST_F(AliensToAsteroids, QuickHonestSumsStopAt300AndAreNotTakenForCheating) {
    beginSeason();
    // The trial is reached through the season's own screens instead of show(), so that it ends on
    // the result screen, where the notification is checked.
    palco().provas = {"Pâmela"};
    palco().loja1 = 1;
    show("principal");
    tap("abriralianca.btusar");
    tap("abriralianca.bt1");
    tap("novo");
    tap("temporizador.bt");
    Hand hand(*this);
    while (hand.playing()) {
        hand.wait(30);
        const int missing = std::stoi(text("numero2texto")) - std::stoi(text("numero1texto"));
        hand.tap("bt" + std::to_string(missing));
    }
    // At 6 points a sum this is reached after 50 sums. A higher score could be taken for cheating,
    // which the last check rules out.
    EXPECT_EQ(pontos(), 300);
    tickUntil([this] { return screen() == "resultadoprova"; });
    EXPECT_TRUE(text("resumo").starts_with("Você ficou em"));
    EXPECT_FALSE(contains(palco().notificacao, "trapaca"));
}

TEST_F(AliensToAsteroids, TheFifthTapLeavesTheDancerOnTheMoveJustDrawn) {
    start("Carol");
    // Each pair holds the move drawn and the page on which the dancer must rest after it.
    for (const auto& [move, page] : {std::pair{2, 2}, {1, 1}, {2, 2}, {3, 5}, {2, 2}, {3, 5}, {1, 1}}) {
        script({move});
        for (int taps = 0; taps < 5; ++taps) {
            tick(13);
            if (clip("movimento").playing()) tap("movimento.bt");  // Too early to count.
            tick();
            tap("movimento.bt");
        }
        EXPECT_EQ(clip("movimento").page(), page);
    }
    // Seven moves at two points each. If the early taps counted, moves would end before their five
    // rounds and the pages above would not match.
    EXPECT_EQ(pontos(), 14);
}

TEST_F(AliensToAsteroids, CarolScreamsOnlyForAScoreAboveTheTarget) {
    // The order matters: played sounds are not cleared between the rounds, so the silent 40 must
    // come before the 42 that adds the one scream.
    for (int points : {40, 42}) {
        show("inicial");
        start("Carol");
        palco().pontos = points;
        runOut();
        EXPECT_EQ(clip("acena").page(), 2);
        EXPECT_EQ(heard(sounds::grito), points > 40);
    }
}

TEST_F(AliensToAsteroids, NoBedTouchesAKittenAtHome) {
    start("Cátia");
    for (int bed = 1; bed <= 5; ++bed) {
        // The draw chooses the next bed, so all five are tried against a kitten that is back at
        // its starting place.
        script({bed});
        holdOver("gatinho", "hitgato");
        release();
        // If a new bed reached the kitten at home, the ticks left in holdOver() would pay again
        // and the score would run ahead of the count.
        EXPECT_EQ(pontos(), bed);
    }
}

TEST_F(AliensToAsteroids, TheDecoyCostsAPointOnEitherSide) {
    // The script below draws entry 50, so the bank must have that many.
    ASSERT_EQ(texts("trial/translation").children.size(), 50u);
    start("Lenny", {1, 1});
    palco().pontos = 5;
    // The second draw sets the side of the translation: on 1 the decoy is behind bt2, on 2 behind
    // bt1. The two wrong taps take 5 points down to 3.
    script({50, 2});
    tap("bt2");
    tap("bt1");
    EXPECT_EQ(pontos(), 3);
}

TEST_F(AliensToAsteroids, EveryWordLyricAndOfferFitsWhereItIsShown) {
    // Writes the words straight into the field, so every text can be measured without playing
    // until it is drawn.
    const auto expectToFit = [this](const char* field, const std::string& words) {
        node(field).setText(words);
        EXPECT_EQ(blemishes(), Names{}) << field;
    };
    start("Lenny");
    for (const Element& entry : texts("trial/translation").children) {
        expectToFit("word", entry["english"]);
        for (const char* answer : {"translation", "decoy"}) {
            // An empty text would fit any field, so it has to be ruled out separately.
            EXPECT_FALSE(entry[answer].empty()) << entry["english"];
            expectToFit("txt1", entry[answer]);
        }
        expectToFit("licao", "Errou! " + entry["english"] + " = " + entry["translation"]);
    }
    start("Clayton");
    for (const std::string& line : textLines("trial/karaoke")) expectToFit("letra", line);
    start("Kira");
    for (const Element& offer : texts("trial/yes_or_no").children) {
        for (const char* answer : {"yes", "no"}) expectToFit("texto", offer[answer]);
    }
}

TEST_F(AliensToAsteroids, HectorsWalkEndsAtTheFinishOrUnderTheWatchersEye) {
    start("Hector", {2});
    while (palco().tempo > 0) tap("hectorv");
    EXPECT_EQ(node("hectorv").x(), 810);
    EXPECT_EQ(pontos(), 66);

    show("inicial");
    // The first walk left tempo at 0, so the second needs time on the clock again.
    palco().tempo = 45;
    start("Hector", {1});
    tap("hectorv");
    // The trial ends at the tap itself, while the watcher's clip is given 70 ticks to show that he
    // saw it.
    EXPECT_EQ(palco().tempo, 0);
    tick(70);
    EXPECT_TRUE(clip("arthur").isOn("viu"));
    EXPECT_EQ(pontos(), 0);
}

TEST_F(AliensToAsteroids, OneAsteroidOpensAtATimeAndPaysWhatItSays) {
    start("Itinho");
    // The coins held at the start are subtracted below, so only the winnings count.
    const auto purse = palco().cache;
    std::map<std::string, int> prizes;
    for (int opening = 0; opening < 20; ++opening, tick(35)) {
        tap("asteroide1");
        // Tapped while the first asteroid is open, so it must stay shut on page 1.
        tap("asteroide2");
        EXPECT_TRUE(clip("asteroide2").isOn(1));
        ++prizes[text("texto")];
    }
    // Checked before the lookups below, because operator[] would add a prize that never came up
    // and hide its absence. The third kind of prize counts towards neither points nor coins.
    EXPECT_EQ(prizes.size(), 3u);
    EXPECT_EQ(pontos(), 2 * prizes["GANHOU 2 PONTOS!"]);
    EXPECT_EQ(palco().cache - purse, 10 * prizes["GANHOU 10 MOEDAS!"]);
}

}  // namespace
}  // namespace vorlane
