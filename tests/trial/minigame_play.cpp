/*
 * Runs a minigame in game ticks through a simulated hand and checks that it can be won, and that
 * it ends by itself when nobody plays. startMinigame() opens the trial with a known seed, then a
 * play's turn runs again and again while Hand::playing() is true. The hand's waits stop at the
 * time-out, so a turn cannot run on into the result screen. Time passes only through ticks, which
 * is why each loop has to spend at least one.
 */
#include "trial/minigame_play.h"

#include "game.h"
#include "platform/stage.h"

namespace vorlane {
namespace {

// react() counts 8 ticks as a quarter of a second, so 5 ticks after each tap hold the hand to
// about six taps a second.
constexpr int kTicksPerTap = 5;
constexpr int kTimeOutPage = 90;

}  // namespace

bool Hand::playing() const {
    // The clock is looked for first because the game may have moved to a screen without one.
    const Node* clock = game.find("temporizador");
    return clock && !game.clip("temporizador").isOn("treino") &&
           game.clip("temporizador").page() < kTimeOutPage;
}

void Hand::wait(int ticks) {
    for (; ticks > 0 && playing(); --ticks) game.tick();
}

bool Hand::waitFor(const std::function<bool()>& condition) {
    while (playing() && !condition()) game.tick();
    // False means that time ran out, even if the condition came true on the same tick.
    return playing();
}

bool Hand::tap(std::string_view path) {
    const auto point = game.reach(path);
    // An unreachable control still costs a tick, so a turn that keeps trying it lets the game go
    // on.
    point ? tap(*point) : wait(1);
    return point.has_value();
}

void Hand::tap(Point point) {
    if (playing()) game.tap(point);
    wait(kTicksPerTap);
}

void Hand::drag(Point from, Point to, int ticks) {
    game.press(from);
    for (int step = 1; step <= ticks; ++step) {
        // The factor 1.0 avoids integer division, which would give 0 on every step but the last.
        // The last step lands exactly on the target.
        game.move(from + (to - from) * (1.0 * step / ticks));
        wait(1);
    }
    game.release();
    wait(kTicksPerTap);
}

std::string playName(const testing::TestParamInfo<WinningPlay>& row) {
    std::string name = row.param.label;
    // Test names may hold only letters, digits and underscores, so the bytes of an accented letter
    // are dropped: "Pâmela" becomes "Pmela". Labels must still differ afterwards. The unsigned
    // parameter matters because isalnum() is undefined for negative values.
    std::erase_if(name, [](unsigned char c) { return !std::isalnum(c); });
    return name;
}

void startMinigame(Harness& game, const std::string& label, std::uint64_t seed) {
    game.beginSeason();
    // Replaced after the season's set-up and before the page opens, so that the minigame starts at
    // the beginning of the seed's sequence.
    game.palco().random = Random(seed);
    game.palco().provadorei = label;
    game.show(label);
    if (game.canTap("temporizador.bt")) game.tap("temporizador.bt");
}

TEST_P(EveryMinigame, CanBeWonAtAHumanPace) {
    CheckedGame game;
    startMinigame(game, GetParam().label, GetParam().seed);
    Hand hand(game);
    std::set<std::string> blemishes;
    while (hand.playing()) {
        const long before = game.palco().stage().now();
        GetParam().turn(hand);
        // A turn that returns without spending time would otherwise repeat forever.
        if (game.palco().stage().now() == before) hand.wait(1);
        for (const std::string& blemish : game.blemishes()) blemishes.insert(blemish);
    }
    EXPECT_GE(game.palco().pontos, game.palco().limitepontos);
    EXPECT_LE(game.palco().pontos, 302) << "a score this high counts as cheating";
    EXPECT_EQ(blemishes, std::set<std::string>{});
}

TEST(EveryMinigameLeftAlone, RunsOutToTheResultAndScoresOnlyByWhatPassesBy) {
    // These pay for something that comes and goes by itself: a station, a star in the parked car's lane, a
    // robot that is spared. A prop that rested on its target would pay at once, and on tick after tick.
    const Names kPassersBy = {"Chefe", "Caio", "Socorro"};
    constexpr int kShortestPass = 20;

    for (const CatalogEntry& entry : gameCatalog()) {
        if (entry.kind != CatalogEntry::minigame) continue;
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(entry.name + ", seed " + std::to_string(seed));
            CheckedGame game;
            startMinigame(game, entry.name, seed);
            int pontos = 0;
            for (int quietTicks = 0; Hand(game).playing(); ++quietTicks, game.tick()) {
                if (game.palco().pontos == pontos) continue;
                pontos = game.palco().pontos;
                ASSERT_TRUE(contains(kPassersBy, entry.name)) << "scored untouched";
                // The exchange restarts the count at each score, so two scores, or the start and
                // the first score, must lie at least 20 ticks apart.
                ASSERT_GE(std::exchange(quietTicks, 0), kShortestPass);
            }
            game.tickUntil([&game] { return game.screen() == "resultadoprova"; }, 60);
        }
    }
}

}  // namespace vorlane
