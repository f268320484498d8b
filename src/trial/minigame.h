#pragma once

#include "core/view.h"

namespace vorlane {

class TrialClock;

/// What every minigame is: a screen that scores into `pontos` while the trial clock on it runs. Its layout
/// ends with a `<trial>` part, which brings the bar, the points pop, the explanation card and the clock.
class Minigame : public View {
public:
    using View::View;

    // The clock calls these.

    /// The player has tapped start.
    virtual void onCountIn() {}
    /// The first second is about to be counted.
    virtual void onStart() {}
    /// Time is up.
    virtual void onTimeOut() {}
    /// Writes `pontos` into the score text.
    void showScore();
    /// The tick at which the game ended the trial itself, if it did.
    std::optional<long> endedEarlyAt() const { return endedEarlyAt_; }

protected:
    struct Rules {
        int limitepontos;
        bool reigningKingStep = false;  ///< The clock starts from its page for a player who is the king.
        bool moving = false;            ///< `pausa` holds the game still until just after the start.
    };

    /// The first thing that every set-up does.
    void beginTrial(const Rules& rules);

    /// Adds points, with their sound and their pop, which shows at `where` or else at the finger.
    void score(int points = 1, std::optional<Point> where = {}, Sound sound = sounds::somestrela);
    /// Takes a point off, to no less than 0, and shows the miss.
    void perderPontos(std::optional<Point> where = {});
    /// Shows a miss that costs nothing.
    void showMiss(std::optional<Point> where = {});
    /// Plays a one-shot effect at a place.
    void playAt(std::string_view effect, Point where);
    /// Ends the trial within the second. What ended it stays in sight a second before the end's banner.
    void endEarly();

    /// True until the last second shows.
    bool running() const { return palco.tempo >= 1; }
    /// Calls `step` on every tick while the trial is running and not paused.
    void whileRunning(Action step);
    /// Lets the finger drag an object while the trial is running.
    void makeDraggable(Node& object);
    /// Brings an object that was dropped behind the bar, or off the stage, back to where a finger finds it.
    static void keepInReach(Node& object);
    /// Takes an object out of the finger's hold, and puts it back in its place.
    static void sendHome(Node& object, Point home);
    /// Draws one entry of the list `assets/texts/trial/<list>.xml`.
    const Element& drawEntry(const std::string& list);
    Point finger() const;
    TrialClock& clock() const;

private:
    std::optional<long> endedEarlyAt_;
};

}  // namespace vorlane
