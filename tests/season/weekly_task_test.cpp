/*
 * Plays the weekly chores through their real controls, once with the full count of actions and
 * once with one action too few. Each run builds its own game, works, waits for the clock to end,
 * and reads the result back after a restart.
 */
#include "support/game_test.h"

namespace vorlane {
namespace {

/// Plays one chore to its end, and returns `feztarefa` as saved.
int play(int chore, const std::function<void(Harness&)>& work) {
    CheckedGame game;
    game.midSeason();
    game.palco().random.script({chore});
    game.show("atarefa");
    work(game);
    // Waits for the clock's button for at most 450 ticks, so a clock that doesn't end can't hang
    // the test.
    game.tickUntil([&] { return game.canTap("relogiotarefa.bt"); }, 15 * 30);
    EXPECT_EQ(game.controls().size(), 1U);
    const bool done = game.palco().feztarefa == 2;
    EXPECT_EQ(game.text("relogiotarefa.texto"), done ? "BOM TRABALHO!" : "0");
    EXPECT_EQ(game.palco().pontos, done ? 10 : 0);
    game.tap("relogiotarefa.bt");
    EXPECT_EQ(game.screen(), "principal");
    game.restart();
    return game.palco().feztarefa;
}

TEST(WeeklyTask, EachChoreNeedsItsFullCount) {
    // Starting the loops at `missing` drops one action: 51 or 50 scrubs, 10 or 9 rounds. The saved
    // flag is then 2 for done or 1 for not done, hence 2 - missing.
    for (int missing : {0, 1}) {
        const auto scrub = [missing](Harness& game) {
            for (int i = missing; i < 51; ++i) game.tap("tarefamc.bt");
        };
        const auto drawWater = [missing](Harness& game) {
            for (int i = missing; i < 10; ++i) {
                for (const char* step : {"tarefamc.bt2", "tarefamc.bt3"}) {
                    game.tap(step);
                    game.tick(3);
                }
            }
            game.tap("tarefamc.bt2");  // Half an action counts for nothing.
        };
        const auto flip = [missing](Harness& game) {
            EXPECT_FALSE(game.canTap("tarefamc.bt5"));
            for (int i = missing; i < 10; ++i) {
                // The button isn't live at the start, so each flip first waits 13 ticks.
                game.tick(13);
                game.tap("tarefamc.bt5");
            }
        };
        EXPECT_EQ(play(1, scrub), 2 - missing);
        EXPECT_EQ(play(2, drawWater), 2 - missing);
        EXPECT_EQ(play(3, flip), 2 - missing);
    }
}

}  // namespace
}  // namespace vorlane
