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
        game.tickUntil([&] { return game.clip("temporizador").page() == 110; });
        gallery.shoot(game, "fim");
        game.tick(50);
        gallery.shoot(game, "treino");
    });
});

}  // namespace vorlane
