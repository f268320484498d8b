/*
 * Films the game Chorona in practice mode from its explanation to the end of its clock, and
 * pictures the trial result screen under different weeks and scores.
 */
#include "gallery.h"

namespace vorlane {

static const Scenes scenes("trial", [](Gallery& gallery) {
    gallery.film("Chorona", [&](Harness& game) {
        game.palco().treinar = true;
        game.show("Chorona");
        game.tick(20);
        gallery.shoot(game, "explicacao");
        game.tap("temporizador.bt");
        game.tick(70);
        game.tap("cor1");
        game.tick(6);
        gallery.shoot(game, "jogo");
        // Waits for the timer's own page instead of counting ticks, so the end is caught however
        // long the game takes.
        game.tickUntil([&] { return game.clip("temporizador").page() == 110; });
        gallery.shoot(game, "fim");
        game.tick(50);
        gallery.shoot(game, "treino");
    });
    for (int week : {6, 13, 15}) {
        gallery.scene("resultadoprova-semana-" + std::to_string(week), [week](Harness& game) {
            game.palco().semana = week;
            game.palco().carta = 1;
            // True for week 15 alone; all three weeks have carta at 1.
            game.palco().usoucarta = week == 15;
            game.show("resultadoprova");
            game.tick(120);
        });
    }
    // One score on each side of the limit of 10 set below: 9 falls short of it and 303 is past it.
    for (int pontos : {9, 303}) {
        gallery.scene("resultadoprova-ultimo-com-" + std::to_string(pontos), [pontos](Harness& game) {
            game.palco().limitepontos = 10;
            game.palco().pontos = pontos;
            game.show("resultadoprova");
        });
    }
    gallery.scene("resultadoprova-ranking", [](Harness& game) {
        // Begins a season before the result is shown, so the ranking opens from that state.
        game.beginSeason();
        game.show("resultadoprova");
        game.tap("btResultado");
    });
});

}  // namespace vorlane
