/*
 * Judges the week's mission and the agent's meme, and turns both into a change of public opinion.
 * The missions read fields that other screens set during the week, such as tanoca and
 * usouparceria, so a review judges first, then draws the next mission and resets those two.
 */
#include "season/missions.h"

#include <algorithm>

#include "core/palco.h"
#include "season/agents.h"

namespace vorlane {
namespace {

bool cumpriumissao(const Palco& palco) {
    switch (palco.missao) {
        case 1: return palco.isPlayer(palco.rei);
        case 2: return palco.aliancatotal > 0;
        case 3: return palco.aliancatotal > 1;
        case 4: return palco.aliancatotal > 2;
        case 5: return palco.tanoca < 2;
        case 6: return palco.usouparceria > 1;
        case 7: return palco.inGame();
        default: return palco.varmissao > 2;
    }
}

/// The last weeks keep to the missions that a small cast without notifications still allows.
int drawMission(Palco& palco) {
    static constexpr int kLateMissions[] = {2, 6, 7};
    if (palco.semana == 16) return 7;
    return palco.semana > 12 ? kLateMissions[palco.random.draw(3) - 1] : palco.random.draw(kMissions);
}

int drawMeme(Palco& palco) {
    // With odds of 5, one draw in five is liked, one is disliked and three change nothing; odds of
    // 0 skip the draw.
    const Agent& agent = agentOf(choiceOfAgent(palco.agente));
    const int draw = agent.odds > 0 ? palco.random.draw(agent.odds) : 0;
    return draw == 1 ? agent.liked : draw == 2 ? -agent.disliked : 0;
}

void moveOpinion(Palco& palco, int change) {
    // Each change is clamped on its own: 95 plus 15 stops at 100, and a disliked meme then counts
    // from 100.
    palco.afpublico = std::clamp(palco.afpublico + change, 1, kFullOpinion);
}

}  // namespace

WeekVerdict reviewWeek(Palco& palco) {
    const bool met = cumpriumissao(palco);
    moveOpinion(palco, met ? 15 : -25);
    palco.missao = drawMission(palco);
    const int meme = drawMeme(palco);
    moveOpinion(palco, meme);
    palco.tanoca = palco.usouparceria = 1;
    return {met, meme};
}

void saveAsReviewed(Palco& palco) {
    SeasonFields& season = palco;
    // A copy of the season's part alone, which suffices because reviewWeek changes nothing else.
    const SeasonFields unreviewed = season;
    reviewWeek(palco);
    palco.salvar();
    season = unreviewed;
}

}  // namespace vorlane
