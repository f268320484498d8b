#pragma once

#include <string>
#include <string_view>

/// What the public makes of the player's acts, as the attitude log `atitude` tells it.
namespace vorlane {

class Palco;

/// What the public feels on a draw of 1; on a 2 it feels the opposite.
enum class OnOne { likes, dislikes };

/// The two things that the public may say of an act.
struct PublicVerdict {
    std::string_view dislike;
    std::string_view liking;
    bool movesOpinion = false;  ///< `afpublico` goes up or down by 1.
    OnOne onOne = OnOne::dislikes;
};

/// The usual wordings, which a subject such as "que você honrou Ana" completes.
inline constexpr PublicVerdict kDislikedOnOne{"Público não gostou ", "Público gostou "};
inline constexpr PublicVerdict kLikedOnOne{kDislikedOnOne.dislike, kDislikedOnOne.liking, false,
                                           OnOne::likes};

/// The public likes or dislikes an act at even odds, and the log says which, followed by the subject. Returns
/// whether it liked it.
bool judgeInPublic(Palco& palco, const PublicVerdict& verdict, const std::string& subject = "");

/// Adds a line to the log, under this week's number.
void logAttitude(Palco& palco, const std::string& sentence);

}  // namespace vorlane
