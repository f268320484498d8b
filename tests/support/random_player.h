#pragma once

#include "support/harness.h"

namespace vorlane {

/// Plays by tapping at random whatever a finger can reach, sometimes twice. It throws as soon as the game
/// reports a bug, offers no way on, loses or doubles a member, or overflows a text.
class RandomPlayer {
public:
    RandomPlayer(Harness& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// Taps a control whose path ends in `ending` as soon as one can be reached, playing at random until
    /// then.
    void seek(const std::string& ending);
    /// Plays until a condition holds.
    void playUntil(const std::function<bool()>& done);

    /// Makes some moves and judges nothing, for games that are damaged on purpose.
    void flail(int moves);

    /// Restarts the game from its stores once in about this many moves; 0 for never.
    int restartEvery = 0;
    /// Runs after every tick.
    Action afterTick;
    /// Whether each move also judges the looks: texts that overflow, controls too small, words under a
    /// control. That draws the stage with a renderer of the checks' own, which a player's game has not.
    bool judgeLooks = true;

private:
    void move();
    bool tapSomething();
    double appeal(const Node& control) const;
    void wait(int ticks);
    void check();
    void checkCast() const;

    Harness& game_;
    Random random_;
    int idleTicks_ = 0;
    bool seeking_ = false;    ///< A second tap could then go past the control sought.
    int judgedFlushes_ = -1;  ///< The saves to memory whose stores have been judged.
};

/// One way of starting a game from the main menu.
struct Outing {
    const char* name;
    /// The controls to seek, from the main menu on.
    Names route;
    Date date = FakeClock().date;
};

/// Every rule variant, adventure, guest and special day, the boat, the custom casts and the presenter.
const std::vector<Outing>& outings();

/// Plays one outing from the main menu to its champion, on a profile that owns everything.
void playOuting(Harness& game, RandomPlayer& player, const Outing& outing);

/// Plays the outing that a seed stands for: each round of the outings with or without restarts, and with or
/// without a large following, judging the looks as `RandomPlayer::judgeLooks` says. Returns what went wrong,
/// naming the seed, or nothing.
std::string playSeed(std::uint64_t seed, bool judgeLooks = true);

}  // namespace vorlane
