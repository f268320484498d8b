/*
 * Lists the trial's widgets, its result screen and its minigames in one constant table, and hands
 * that table out by reference. Each row ties a kind and a key to a layout path and to the function
 * that makes the view. No header of a game is needed: the classes are only named here, and each
 * game's own source instantiates its make function.
 */
#include "core/catalog.h"

namespace vorlane {

using enum CatalogEntry::Kind;

// Writing "class" inside make<> declares the type on the spot, in namespace vorlane. The type must
// therefore be defined in that same namespace and not in an unnamed one, or this row would mean a
// different class. A new game needs a row here and a line such as "template Maker
// make<SentenceOrder>;" in its own source. Its row goes where its page stands on the explanation
// card, not at the end by habit. Keys are shared with other code: Minigame looks up "temporizador"
// for its clock and plays "anipontos" for its points, so renaming one means changing both sides.
static const Catalog kCatalog = {
    {widget, "temporizador", "", make<class TrialClock>},
    {widget, "anipontos", "", make<class PointsPop>},
    {widget, "bloqueio", "", make<class EmojiCover>},
    {screen, "resultadoprova", "trial/result", make<class TrialResult>},
    // In the order of the explanation card's pages.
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
    {minigame, "Captcha", "trial/captcha", make<class CaptchaCodes>},
    {minigame, "Chefe", "trial/train", make<class TrainRide>},
    {minigame, "LocaDePedra", "trial/runner", make<class RunningRock>},
    {minigame, "Arlete", "trial/oranges", make<class OrangeThrow>},
    {minigame, "Josefino", "trial/lights", make<class LightMemory>},
    {minigame, "Aline", "trial/sentence", make<class SentenceOrder>},
    {minigame, "Serena", "trial/shell_game", make<class ShellGame>},
    {minigame, "Adamastor", "trial/facts", make<class FactsOrLies>},
    {minigame, "Mirelda", "trial/meter", make<class AutographMeter>},
    {minigame, "Armando", "trial/dinner", make<class DinnerOrders>},
    {minigame, "Rodrigo", "trial/repairs", make<class Repairs>},
    {minigame, "Fran", "trial/emoji", make<class EmojiMemory>},
    {minigame, "Chiquilina", "trial/mines", make<class Mines>},
    {minigame, "Faniquito", "trial/balloons", make<class Balloons>},
    {minigame, "Otávio", "trial/skate", make<class Skate>},
    {minigame, "Monique", "trial/aliens", make<class AlienHunt>},
    {minigame, "Ana", "trial/guess_who", make<class GuessWho>},
    {minigame, "Clayton", "trial/karaoke", make<class Karaoke>},
    {minigame, "Larissa", "trial/hide_jelly", make<class HideJelly>},
    {minigame, "Nick", "trial/pizza", make<class PizzaOrders>},
    {minigame, "Morte", "trial/hide_ball", make<class HideBall>},
    {minigame, "Feliz", "trial/colour_mix", make<class ColourMix>},
    {minigame, "Malena", "trial/needle", make<class NeedleThreading>},
    {minigame, "Kira", "trial/yes_or_no", make<class YesOrNo>},
    {minigame, "Bigode", "trial/mosquito", make<class MosquitoSwat>},
    {minigame, "Socorro", "trial/heads", make<class PopUpHeads>},
    {minigame, "Vanessa", "trial/feed_animal", make<class FeedAnimal>},
    {minigame, "Convidado", "trial/falling_stars", make<class FallingStars>},
    {minigame, "Pâmela", "trial/equation", make<class MissingAddend>},
    {minigame, "Thiago", "trial/penalty", make<class PenaltyKicks>},
    {minigame, "Carol", "trial/dance", make<class DanceMoves>},
    {minigame, "Cátia", "trial/kittens", make<class KittensToBed>},
    {minigame, "Lenny", "trial/translation", make<class Translation>},
    {minigame, "Hector", "trial/red_light", make<class RedLight>},
    {minigame, "Itinho", "trial/asteroids", make<class AsteroidPrizes>},
};

// The table is static to this source, so other sources reach it through here. The reference holds
// until the program ends. Avoid calling this while another source's static objects are being
// built, since the language does not fix which source's objects come first.
const Catalog& trialCatalog() {
    return kCatalog;
}

}  // namespace vorlane
