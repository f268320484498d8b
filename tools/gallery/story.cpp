/*
 * Pictures the story mode: its map at several stages of progress, the prompt for erasing it, and
 * chosen pages of every episode. Progress is made up from the episode number instead of being
 * played, and the pages are reached by direct jumps. An episode runs as one film, so its pages are
 * shot in the order of the table.
 */
#include "gallery.h"
#include "story/script.h"

namespace vorlane {
namespace {

/// A story in which every episode before this one has been played.
Gallery::Script storyAt(int episode) {
    // Returns a script that holds its own copy of the number. For episode 5 it sets hcombate 12,
    // hemocao 16 and hplanta 4; for episode 1 all three are 0.
    return [episode](Harness& game) {
        Palco& palco = game.palco();
        palco.hepisodio = episode;
        palco.hcombate = (episode - 1) * 3;
        palco.hemocao = (episode - 1) * 4;
        palco.hplanta = episode - 1;
        game.show("abrirhistoria");
    };
}

/// For each episode: its opening, its interactions, and some of its choices, toasts, props and settings.
const std::vector<std::vector<int>> kPagesShown = {
    {1, 7, 20, 73, 95},
    {1, 22, 53, 118, 120, 136},
    {23, 67, 95},
    {90, 116},
    {24, 83},
    {24, 57, 97, 102},
    {56},
    {27, 38, 74},
    {38, 89},
    {44, 100},
    {44, 79, 97},
    {53, 71},
    {29},
    {4, 26, 38, 53, 69, 77, 82},
};

const Scenes scenes("story", [](Gallery& gallery) {
    for (int episode : {1, 8, 14, 15}) gallery.scene("mapa-" + std::to_string(episode), storyAt(episode));
    gallery.scene("apagar", [](Harness& game) {
        storyAt(5)(game);
        game.tap("btapagar");
    });
    for (int episode = 1; episode <= kEpisodes; ++episode) {
        const std::string label = "episodio" + std::to_string(episode);
        gallery.film(label, [&](Harness& game) {
            game.show(label);
            // at() throws for an episode without a row, so raising kEpisodes calls for a new row
            // in the table.
            for (int page : kPagesShown.at(episode - 1)) {
                game.run([&] { game.palco().screen().go(page); });
                // The page gets 15 ticks before its picture and 120 after it, before the next
                // jump.
                game.tick(15);
                gallery.shoot(game, std::to_string(page));
                game.tick(120);
            }
        });
    }
    gallery.scene("quiz-errado", [](Harness& game) {
        game.show("episodio13");
        game.run([&] { game.palco().screen().go(29); });
        game.tap("botao1");
    });
});

}  // namespace
}  // namespace vorlane
