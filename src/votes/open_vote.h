#pragma once

#include "votes/ballots.h"

namespace vorlane {

/// The rules of the open vote at the tower: who votes, who can be voted, and who wins the count. Four
/// members are drawn as candidates, but only the first three can be nominated.
class OpenVote {
public:
    /// Lists the voters and draws the candidates.
    explicit OpenVote(Palco& palco);

    /// Casts every ballot. The player's is `escolhajo`, which counts only when it names a candidate.
    void count(const std::string& escolhajo);
    /// The computer king's choice among the tied, from 1.
    int kingsPick() const;

    Names votaveis;  ///< The names on the player's ballot.
    Names alvos;     ///< The candidates; fewer than four when the cast is short.
    std::vector<Ballot> ballots;
    Names leaders;     ///< The nominee, or the tied candidates.
    int topTally = 0;  ///< The votes of each leader.

private:
    std::string computerBallot(const std::string& voter) const;

    Palco& palco_;
    Names votantes_;
    bool deal_ = false;  ///< The player's allies have agreed on the first candidate.
};

}  // namespace vorlane
