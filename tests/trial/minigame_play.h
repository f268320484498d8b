#pragma once

#include "support/game_test.h"

namespace vorlane {

/// A player's hand in a running minigame. It is no faster than a person's: at most six taps a second.
class Hand {
public:
    explicit Hand(Harness& harness) : game(harness) {}

    /// True until the clock runs out.
    bool playing() const;
    /// The quarter of a second that it takes to notice something that could not be foreseen.
    void react() { wait(8); }
    void wait(int ticks);
    /// Waits for a condition, or for the end of the trial. Returns whether the condition holds.
    bool waitFor(const std::function<bool()>& condition);

    /// Taps a control if a finger can reach it, and returns whether it could.
    bool tap(std::string_view path);
    void tap(Point point);
    /// Presses, moves in a straight line over some ticks, and lets go.
    void drag(Point from, Point to, int ticks = 8);

    Harness& game;
};

/// One row of the table of winning plays. `turn` is called again and again until the time is up, and decides
/// from what the screen shows.
struct WinningPlay {
    const char* label;
    std::function<void(Hand&)> turn;
    std::uint64_t seed = 1;
};

class EveryMinigame : public testing::TestWithParam<WinningPlay> {};

/// Names a row after its minigame, for INSTANTIATE_TEST_SUITE_P.
std::string playName(const testing::TestParamInfo<WinningPlay>& row);

/// Opens a minigame as the week's trial of a fresh season, and taps its start button. The minigame's draws
/// follow from `seed` alone, however many the season's set-up took.
void startMinigame(Harness& game, const std::string& label, std::uint64_t seed = 1);

}  // namespace vorlane
