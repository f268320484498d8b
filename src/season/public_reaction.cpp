/*
 * Turns a coin toss into the public's verdict and logs it.
 */
#include "season/public_reaction.h"

#include "core/palco.h"

namespace vorlane {

bool judgeInPublic(Palco& palco, const PublicVerdict& verdict, const std::string& subject) {
    // True when both sides agree: with OnOne::dislikes, a draw of 1 means disliked and a 2 liked.
    const bool liked = palco.random.oneIn(2) == (verdict.onOne == OnOne::likes);
    if (verdict.movesOpinion) palco.afpublico += liked ? 1 : -1;
    logAttitude(palco, std::string(liked ? verdict.liking : verdict.dislike) + subject);
    return liked;
}

void logAttitude(Palco& palco, const std::string& sentence) {
    palco.atitude.push_back(std::to_string(palco.semana) + " " + sentence);
}

}  // namespace vorlane
