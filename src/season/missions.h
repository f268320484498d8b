#pragma once

/// The rules of the public-opinion mode's weekly review.
namespace vorlane {

class Palco;

inline constexpr int kMissions = 10;
inline constexpr int kFullOpinion = 100;

/// What the public made of a week.
struct WeekVerdict {
    bool cumpriumissao;  ///< The mission was met.
    int nucompetencia;   ///< What the agent's meme did to the public's opinion.
};

/// Judges the mission and the agent's meme, moves the opinion and sets the next mission. It changes only the
/// season's stored fields, and does not save.
WeekVerdict reviewWeek(Palco& palco);

/// Saves the season as the review will leave it, so that a game closed on the way there does not lose the
/// mission. The fields stay as they are, for the review's screen, whose save replaces this one.
void saveAsReviewed(Palco& palco);

}  // namespace vorlane
