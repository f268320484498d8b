// The trials of timing and quick fingers, and the train ride, which needs neither.

#include <cmath>

#include "trial/minigame_play.h"

namespace vorlane {
namespace {

// Gives the number of the first bell that is off page 1. The search has no upper limit of its own,
// so call it only while a bell is ringing.
int ringingBell(const Harness& game) {
    int k = 1;
    while (game.clip("sineta" + std::to_string(k)).page() == 1) ++k;
    return k;
}

void playRunner(Hand& hand) {
    const Point rock = hand.game.node("bicho").position();
    if (kStageRect.contains(rock)) hand.tap(rock);
}

/// The pear's pace never changes, so its crossing can be foreseen.
void playOranges(Hand& hand) {
    const int page = hand.game.clip("marcador").page();
    // Pages 20 and 60 lie inside the two runs of hits, 19 to 21 and 59 to 62, that
    // AnOrangeHitsOnlyWhileThePearIsInTheSight pins down. On other pages the call does nothing.
    if (page != 20 && page != 60) return;
    hand.tap("bt");
}

void playMeter(Hand& hand) {
    const auto distance = [&] { return std::abs(hand.game.node("medidor").x() - hand.game.node("hit").x()); };
    hand.waitFor([&] { return distance() < 15; });
    hand.tap("bts");
    // Waits until the needle has left the mark; otherwise the next call would find it still within
    // 15 and tap again on the same pass.
    hand.waitFor([&] { return distance() > 100; });
}

void playDinner(Hand& hand) {
    hand.wait(24);
    hand.tap("bt" + std::to_string(ringingBell(hand.game)));
}

void playRepairs(Hand& hand) {
    for (const std::string k : {"1", "2", "3"}) {
        // A fixture that takes no tap is passed over. For the others the tool comes first, since a
        // tap on the fixture without it earns nothing.
        if (!hand.game.canTap("arr" + k + ".bt")) continue;
        hand.react();
        hand.tap("ferramentas.bt" + k);
        hand.react();
        hand.tap("arr" + k + ".bt");
    }
}

void playBalloons(Hand& hand) {
    // One puff for each call while bttela takes taps. When it does not, there is no balloon to
    // fill and bt2 asks for one.
    if (hand.tap("bttela")) return;
    hand.react();
    hand.tap("bt2");
}

void playSkate(Hand& hand) {
    hand.waitFor([&] { return hand.game.canTap("toque.toque"); });
    // Leaves a wide margin: the skate test below shows that a target still takes a tap after 59
    // ticks.
    hand.wait(20);
    hand.tap("toque.toque");
}

void playStars(Hand& hand) {
    for (const auto& star : hand.game.node("estrelas").children()) {
        if (star->y() < 100 || star->y() > 400) continue;
        // The place is copied before the reaction time, so the tap goes where the star was seen
        // although it has moved on since.
        const Point seen = star->bounds().centre();
        hand.react();
        return hand.tap(seen);
    }
}

INSTANTIATE_TEST_SUITE_P(
    QuickHand, EveryMinigame,
    testing::Values(WinningPlay{"Chefe", [](Hand&) {}, 3}, WinningPlay{"LocaDePedra", playRunner},
                    WinningPlay{"Arlete", playOranges}, WinningPlay{"Mirelda", playMeter},
                    WinningPlay{"Armando", playDinner}, WinningPlay{"Rodrigo", playRepairs},
                    WinningPlay{"Faniquito", playBalloons}, WinningPlay{"Otávio", playSkate},
                    WinningPlay{"Convidado", playStars}),
    playName);

// The hand drives the same game that the fixture ticks and taps itself, so a test can mix the two.
struct QuickHandGames : GameTest {
    Hand hand{*this};
};

TEST_F(QuickHandGames, TheStationThatBringsTheTrainStillPaysAndEndsTheRide) {
    startMinigame(*this, "Chefe");
    palco().random.script({1, 3, 4});
    tickUntil([this] { return clip("trem").playing(); });
    hand.wait(31);
    EXPECT_FALSE(hand.playing());
    tick(45);
    EXPECT_EQ(palco().pontos, 12);
}

TEST_F(QuickHandGames, TheRockWaitsForTheStartAndGainsSpeedOnEveryLap) {
    startMinigame(*this, "LocaDePedra");
    // Each call advances the game by one tick. A positive result means movement to the left.
    const auto speed = [this] {
        const double before = node("bicho").x();
        tick();
        return before - node("bicho").x();
    };
    EXPECT_EQ(speed(), 0);
    for (int expected : {9, 10}) {
        // A lap starts at exactly 1070. The speed() call of the first lap has already moved the
        // rock to 1061, so the second wait runs until it has come round again.
        tickUntil([this] { return node("bicho").x() == 1070; });
        EXPECT_EQ(speed(), expected);
    }
    palco().tempo = 0;
    EXPECT_EQ(speed(), 0);
}

TEST_F(QuickHandGames, AnOrangeHitsOnlyWhileThePearIsInTheSight) {
    startMinigame(*this, "Arlete");
    std::vector<int> hits;
    for (int step = 0; step < 80; ++step, tick()) {
        // Cleared at each step, so a score other than 0 can come only from this tap.
        palco().pontos = 0;
        tap("bt");
        if (palco().pontos == 0) continue;
        hits.push_back(clip("marcador").page());
        EXPECT_TRUE(node("mira").bounds().contains(node("marcador").bounds().centre()));
    }
    EXPECT_EQ(hits, (std::vector{19, 20, 21, 59, 60, 61, 62}));
}

TEST_F(QuickHandGames, TheQuillScoresOnlyOverTheStarAndTurnsAtANewSpeed) {
    startMinigame(*this, "Mirelda");
    tap("bts");
    EXPECT_EQ(palco().pontos, 0);
    // Scripted before the turn, where the new speed is drawn. From the turning point, 15 ticks at
    // 13 carry the needle 195 to the right, onto the star.
    palco().random.script({13});
    tickUntil([this] { return node("medidor").x() < 207; });
    const double turn = node("medidor").x();
    tick(15);
    EXPECT_EQ(node("medidor").x(), turn + 15 * 13);
    tap("bts");
    EXPECT_EQ(palco().pontos, 1);
}

TEST_F(QuickHandGames, AWrongDishCostsAPointAndBringsANewOrder) {
    startMinigame(*this, "Armando");
    playDinner(hand);
    playDinner(hand);
    // Always a bell that is not ringing: 1 gives 2, 2 gives 3 and 3 gives 1. The two dinners
    // before it earn 2 points, so the wrong dish leaves 1.
    const int other = ringingBell(*this) % 3 + 1;
    palco().random.script({6, other});
    tap("bt" + std::to_string(other));
    EXPECT_EQ(palco().pontos, 1);
    EXPECT_EQ(ringingBell(*this), other);
    EXPECT_LT(node("bt3").x(), node("bt2").x());
    EXPECT_LT(node("bt2").x(), node("bt1").x());
}

TEST_F(QuickHandGames, ARepairNeedsItsOwnToolAndPaysOnce) {
    startMinigame(*this, "Rodrigo");
    tickUntil([this] { return canTap("arr2.bt"); });
    const Point pipe = node("arr2").position();
    tap(pipe);
    EXPECT_EQ(palco().pontos, 0);
    tap("ferramentas.bt2");
    hand.tap(pipe);
    hand.tap(pipe);
    EXPECT_EQ(palco().pontos, 1);
}

TEST_F(QuickHandGames, EveryFixtureEndsBrokenOrRepairedWhateverItsTurnInTheDraws) {
    // A fixture draws again as it comes to rest intact: the one that the page's first draw spares, and each
    // one as its repair ends. Draw 1 spares the plank, 2 the wiring, 3 the pipe, and 4 none.
    const struct {
        // By fixture number, draw 1 spares arr1, draw 2 spares arr3 and draw 3 spares arr2. In the
        // row {2, 3} the first draw spares arr3, which then draws 3 at rest and so breaks after
        // all.
        std::vector<int> opening;
        int repaired;  ///< 0 for none.
        int drawnAtRest;
        int watched;
        bool breaksAgain;
    } cases[] = {{{1, 1}, 0, 0, 1, false}, {{1, 2}, 0, 0, 1, true}, {{2, 3}, 0, 0, 3, true},
                 {{4}, 2, 3, 2, false},    {{4}, 3, 4, 3, true},    {{4}, 1, 2, 1, true}};
    // The return type is spelled out because a plain lambda would return a copy of the clip.
    const auto fixture = [this](int k) -> const Clip& { return clip("arr" + std::to_string(k)); };
    const auto allSound = [&] {
        for (int k = 1; k <= 3; ++k) {
            // Sound means moving, broken, or intact on page 1. What must not happen is a fixture
            // that stops halfway.
            if (!fixture(k).playing() && !fixture(k).isOn("quebrado") && fixture(k).page() != 1) return false;
        }
        return true;
    };
    for (const auto& each : cases) {
        show("menu");
        beginSeason();
        palco().provadorei = "Rodrigo";
        // The page draws as it opens, so the script has to be in place before show.
        palco().random.script(each.opening);
        show("Rodrigo");
        tap("temporizador.bt");
        if (each.repaired > 0) {
            const std::string k = std::to_string(each.repaired);
            const Clip& repairing = fixture(each.repaired);
            tickUntil([&] { return canTap("arr" + k + ".bt"); });
            tap("ferramentas.bt" + k);
            // Set just before the repair starts, so that the repaired fixture takes this draw when
            // it comes to rest.
            palco().random.script({each.drawnAtRest});
            tap("arr" + k + ".bt");
            // A page below that of quebrado means that the repair has run past its end and the
            // clip is back among its first pages.
            tickUntil([&] { return repairing.page() < *repairing.numberOf("quebrado"); });
        }
        tick();
        const int row = static_cast<int>(&each - cases);
        EXPECT_EQ(fixture(each.watched).playing(), each.breaksAgain) << row;
        bool sound = true;
        for (int step = 0; step < 60; ++step, tick()) sound = sound && allSound();
        EXPECT_TRUE(sound) << row;
    }
}

TEST_F(QuickHandGames, EveryBalloonBurstsWhateverItHolds) {
    startMinigame(*this, "Faniquito");
    const struct {
        const char* colour;
        int draw;
        // Running totals: the first balloon brings 2 points, the second none and the third 5.
        int total;
    } balloons[] = {{"bt1", 1, 2}, {"bt2", 3, 2}, {"bt3", 2, 7}};
    for (const auto& balloon : balloons) {
        palco().random.script({balloon.draw});
        tap(balloon.colour);
        for (int puff = 0; puff < 17; ++puff) tap("bttela");
        EXPECT_EQ(palco().pontos, balloon.total);
        EXPECT_FALSE(canTap("bttela") || canTap("bt1"));
        tick(8);
    }
}

TEST_F(QuickHandGames, EachSkateTargetWaitsTwoSecondsEvenInTheSamePlace) {
    startMinigame(*this, "Otávio");
    palco().random.script({3, 3});
    tickUntil([this] { return canTap("toque.toque"); });
    // The first target is tapped after 59 ticks, and the second, in the same place, is still there
    // 59 ticks later. One more tick ends it, so the wait starts afresh with each target.
    tick(59);
    tap("toque.toque");
    tick(59);
    EXPECT_GT(palco().tempo, 0);
    tick(1);
    EXPECT_TRUE(clip("personagem").playing());
    hand.wait(31);
    EXPECT_FALSE(hand.playing());
    EXPECT_EQ(palco().pontos, 1);
}

TEST_F(QuickHandGames, AStarGoesBackToTheTopWhenCaughtOrGone) {
    startMinigame(*this, "Convidado");
    tick(60);
    tap("estrelas.estrela3");
    EXPECT_EQ(node("estrelas.estrela3").y(), -84);
    // This star is left to fall. It returns to -84 by itself, and the score stays at the 1 point
    // of the caught star.
    tickUntil([this] { return node("estrelas.estrela4").y() == -84; }, 300);
    EXPECT_EQ(palco().pontos, 1);
}

}  // namespace
}  // namespace vorlane
