/*
 * Wins the colour minigame by comparing two facts: whether green is asked for, and whether the
 * first button shows it.
 */
#include "trial/minigame_play.h"

namespace vorlane {
namespace {

void playColours(Hand& hand) {
    hand.react();
    const bool greenAsked = hand.game.text("cortexto") == "TOQUE NO VERDE";
    const bool firstIsGreen = hand.game.clip("cor1").page() <= 2;
    // Equal answers pick cor1: when red is asked for and cor1 is not green, both are false.
    hand.tap(greenAsked == firstIsGreen ? "cor1" : "cor2");
}

INSTANTIATE_TEST_SUITE_P(Colours, EveryMinigame, testing::Values(WinningPlay{"Chorona", playColours}),
                         playName);

}  // namespace
}  // namespace vorlane
