#include "core/cast.h"
#include "core/cast_grid.h"
#include "gallery.h"
#include "season/affinity.h"

namespace vorlane {

static const Scenes scenes("core", [](Gallery& gallery) {
    gallery.film("carregando", [&](Harness& game) {
        game.show("carregando");
        gallery.shoot(game, "");
    });
    gallery.screen("inicial");
    gallery.scene("inicial-sem-temporada", [](Harness& game) {
        game.palco().apagarTemporada();
        game.run([&] { game.palco().reshow(); });
    });
    gallery.screen("principal", [](Harness& game) {
        game.midSeason(3);
        game.palco().modovoto = 2;
    });
    gallery.scene("conquista", [](Harness& game) {
        game.show("principal");
        game.palco().conquistar(3);
        goodStep(game.palco(), game.palco().alianca);
    });
    // Every face at the size of a cast cell, where no two may be mistaken for each other.
    gallery.scene("elenco", [](Harness& game) {
        Clip& screen = game.palco().screen();
        screen.add("veil", {}, {{"fill", "night"}});
        for (int i = 0; const std::string& name : allCharacters()) {
            screen.add("face", {60.0 + i % 12 * 62, 90.0 + i / 12 * 72}, {{"w", "50"}, {"who", name}});
            ++i;
        }
    });
});

}  // namespace vorlane
