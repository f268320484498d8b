#pragma once

#include "votes/ballots.h"

/// The polls in which the public votes. There are no ballots: the shares are made up around a draw.
namespace vorlane {

/// Draws the size of the audience into `opublico`.
void drawAudience(Palco& palco);
/// The shares of up to three members in percent. The first is the largest, and a whole number.
std::vector<double> drawShares(Random& random, int members);

/// A portrait card that goes through a poll. Its `texto` is the count of votes, and its name is on `nome`.
class PollCard : public Card {
public:
    using Card::Card;

    /// Fills the name plate, and leaves the count blank.
    void awaitResult();
    /// Shows the member's share and count. `outcome` is a page of the card's `clima`.
    void showResult(double percent, int opublico, const char* outcome);
};

/// A row of poll cards `be1`, `be2`… on a screen.
class PollScreen : public View {
public:
    using View::View;

protected:
    void seat(const Names& slots, const Relations& badges = {});
    PollCard& cardOf(const std::string& name) const;
    const Names& slots() const { return slots_; }

private:
    Names slots_;
};

/// What the two dungeon polls share: the counts that a visit adds to, the player's protection, the fan
/// campaign, and the presenter's reveal, which ends in `reveal`.
class DungeonPoll : public PollScreen {
public:
    using PollScreen::PollScreen;

protected:
    /// Seats the first `count` dungeon slots and starts the reveal. A spectator is stopped by `prompt`.
    void open(int count, const Relations& badges, const char* prompt);
    /// Has the presenter announce the deciding share, followed by `verb`.
    void announce(double percent, const char* verb);
    /// True when the public will spare the player.
    bool salvarjogador() const;
    /// Spends the fan campaign, and returns the nominee whom it chose: "Ninguém" without one.
    std::string takeCampaign();
    void countCampaign();
    /// Shows the closing line and Continue, to the defeat jingle.
    void conclude(const std::string& line);

    /// Runs once, on the reveal's last page.
    virtual void reveal() = 0;

private:
    void relatos();
    void proxapre();

    bool revealed_ = false;
};

}  // namespace vorlane
