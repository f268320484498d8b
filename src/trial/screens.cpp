#include "core/catalog.h"

namespace vorlane {

using enum CatalogEntry::Kind;

static const Catalog kCatalog = {
    {widget, "temporizador", "", make<class TrialClock>},
    {widget, "anipontos", "", make<class PointsPop>},
    {screen, "resultadoprova", "trial/result", make<class TrialResult>},
    {minigame, "numero", "trial/number_hunt", make<class NumberHunt>},
    {minigame, "moeda", "trial/coin_toss", make<class CoinToss>},
    {minigame, "jogodavelha", "trial/tic_tac_toe", make<class TicTacToe>},
    {minigame, "trivia", "trial/trivia", make<class TriviaQuiz>},
    {minigame, "Afonso", "trial/donut", make<class DonutFeast>},
    {minigame, "Beni", "trial/soda_sorting", make<class SodaSorting>},
    {minigame, "Caio", "trial/driving_test", make<class DrivingTest>},
    {minigame, "Chorona", "trial/colours", make<class Colours>},
    {minigame, "Haike", "trial/rock_paper_scissors", make<class RockPaperScissors>},
    {minigame, "Homem-Pipoca", "trial/button_panel", make<class ButtonPanel>},
    {minigame, "Huguinho", "trial/rhymes", make<class RhymeBattle>},
    {minigame, "Karen", "trial/comments", make<class ViewerComments>},
    {minigame, "Manuela", "trial/waste_sorting", make<class WasteSorting>},
    {minigame, "Rosimeri", "trial/phone_sums", make<class PhoneSums>},
    {minigame, "Ruth", "trial/cv_computer", make<class CvComputer>},
    {minigame, "Theodoro", "trial/find_the_jelly", make<class FindTheJelly>},
    {minigame, "Eduardo", "trial/fridge_raid", make<class FridgeRaid>},
    {minigame, "Horácio", "trial/ghost_photo", make<class GhostPhoto>},
};

const Catalog& trialCatalog() {
    return kCatalog;
}

}  // namespace vorlane
