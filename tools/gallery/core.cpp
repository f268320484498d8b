/*
 * Registers the "core" folder: the opening screens, saving, and galleries of the backdrops, badges
 * and faces. The static `scenes` object hands its list over during static initialisation, and the
 * gallery calls that list when it reaches the folder. Scripts start on `inicial` with a mid-season
 * game already set up, so a case that needs another state changes it before showing its screen, or
 * shows the screen again.
 */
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
        // `inicial` was already opened with a season running, so it has to be shown again once the
        // season is gone.
        game.palco().apagarTemporada();
        game.run([&] { game.palco().reshow(); });
    });
    gallery.screen("principal", [](Harness& game) {
        // Replaces the week 6 game that the gallery set up. `screen` opens `principal` after this
        // script, so the screen sees both changes.
        game.midSeason(3);
        game.palco().modovoto = 2;
    });
    gallery.scene("conquista", [](Harness& game) {
        game.show("principal");
        game.palco().conquistar(3);
        goodStep(game.palco(), game.palco().alianca);
    });
    gallery.scene("salvamento", [](Harness& game) {
        game.show("principal");
        game.memory.full = true;
        game.palco().salvar();
    });
    gallery.scene("salvamento-de-volta", [](Harness& game) {
        game.show("inicial");
        game.memory.full = true;
        game.palco().salvar();
        // Makes room between two saves, so that the second follows a save tried with the memory
        // full.
        game.memory.full = false;
        game.palco().salvar();
    });
    gallery.film("cenarios", [&](Harness& game) {
        for (const char* place : {"banquet_hall", "bedroom", "castle_night", "courtyard", "dungeon", "exile",
                                  "garden", "great_hall", "kitchen", "market", "party", "secret_chamber",
                                  "studio", "throne_room", "tower", "video_booth"}) {
            game.palco().screen().add("backdrop", {}, {{"of", place}});
            gallery.shoot(game, place);
        }
    });
    gallery.scene("conquistas", [](Harness& game) {
        Clip& screen = game.palco().screen();
        screen.add("veil", {}, {{"fill", "night"}});
        for (int number = 1; number <= 31; ++number) {
            // Eight badges to a row: number 9 starts the second row at (70, 180), and 31 lands at
            // (634, 400).
            const Point at{70.0 + (number - 1) % 8 * 94, 70.0 + (number - 1) / 8 * 110};
            screen.add("image", at, {{"src", "badges/" + std::to_string(number)}, {"w", "72"}});
            screen.add("label", {at.x, at.y + 46}, {{"w", "90"}, {"h", "18"}})
                .setText(std::to_string(number));
        }
    });
    // Every face at the size of a cast cell, where no two may be mistaken for each other.
    gallery.scene("elenco", [](Harness& game) {
        Clip& screen = game.palco().screen();
        screen.add("veil", {}, {{"fill", "night"}});
        for (int i = 0; const std::string& name : allCharacters()) {
            // Twelve faces to a row, so i = 13 lands at (122, 162).
            screen.add("face", {60.0 + i % 12 * 62, 90.0 + i / 12 * 72}, {{"w", "50"}, {"who", name}});
            ++i;
        }
    });
});

}  // namespace vorlane
