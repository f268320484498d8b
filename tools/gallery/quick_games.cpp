// The minigames from the number hunt to the ghost photo.

#include "gallery.h"

namespace vorlane {
namespace {

/// One picture: the draws to fix, the controls to tap, and the ticks to wait after them.
struct Moment {
    const char* name;
    // Tapped in order, with no ticks asked for in between.
    std::vector<const char*> taps = {};
    int ticks = 0;
    // Scripted just before this moment's taps.
    std::vector<int> draws = {};
};

// One minigame played in a single run. Its moments follow one another, so each starts from the
// state the last one left.
struct Film {
    const char* label;
    std::vector<Moment> moments;
    // Scripted before the game is shown, so they are in place while it sets itself up.
    std::vector<int> setUpDraws = {};
};

// Ticks add up along a film: in moeda the coin is shot 15 ticks after the tap on btGirar, and
// again 15 ticks later, at 30. This table must stay above `scenes`, because objects in one file
// are constructed in the order they are defined.
const Film kFilms[] = {
    {"numero", {{"jogo"}, {"aberto", {"btMenos"}, 4}}, {9, 1, 3, 1}},
    {"moeda", {{"girando", {"btGirar"}, 15}, {"coroa", {}, 15}}, {2}},
    {"jogodavelha",
     {{"jogo", {"bt1", "bt5"}, 8, {3, 7}},
      {"trinca", {"bt9"}, 10},
      {"tabuleiro_novo", {}, 20},
      {"velha", {"bt1", "bt3", "bt4", "bt8", "bt9"}, 12, {3, 6, 7, 8}}}},
    {"trivia", {{"suspense", {"bt2"}, 40}, {"resposta", {}, 40}}},
    {"Afonso",
     {{"jogo", {"rosca.bt", "rosca.bt"}, 8, {2, 2}},
      {"suco", {"rosca.bt"}, 8, {1}},
      {"caixa", {"suco.bt", "rosca.bt", "rosca.bt", "rosca.bt", "rosca.bt"}, 6, {2, 2, 2}}}},
    {"Beni", {{"jogo"}}},
    {"Caio", {{"jogo", {}, 20}, {"batida", {}, 58}}, {5, 2, 1}},
    {"Haike", {{"jogo", {"btPapel"}, 6}}},
    {"Homem-Pipoca", {{"jogo"}, {"tiro", {"bt1", "bt2"}, 3}}},
    {"Huguinho", {{"jogo", {"bt1"}, 8}}},
    {"Karen", {{"jogo", {"btPositivo"}, 7}}},
    {"Manuela", {{"jogo"}}},
    {"Rosimeri", {{"jogo"}, {"chamada", {"bt1"}, 18, {1, 7, 2, 3, 1}}}, {2, 6, 2, 3, 2}},
    {"Ruth",
     {{"jogo", {"computador.bt", "computador.bt"}, 10, {2, 2}}, {"travou", {"computador.bt"}, 25, {1}}}},
    {"Theodoro", {{"espiando", {}, 30}, {"achou", {"botao"}, 8}}},
    {"Eduardo", {{"lanche", {"geladeira"}, 6}, {"de_olho", {}, 45}, {"flagra", {"geladeira"}, 9}}},
    {"Horácio", {{"jogo", {}, 20}, {"foto", {"horacio"}, 3}}},
};

const Scenes scenes("trial", [](Gallery& gallery) {
    for (const Film& film : kFilms) {
        gallery.film(film.label, [&](Harness& game) {
            game.palco().treinar = true;
            game.palco().random.script(film.setUpDraws);
            game.show(film.label);
            // The explanation is shot at tick 20, and another 40 ticks pass after the tap before
            // the first moment begins.
            game.tick(20);
            gallery.shoot(game, "explicacao");
            game.tap("temporizador.bt");
            game.tick(40);
            for (const Moment& moment : film.moments) {
                // Runs for every moment, with an empty list where the moment names no draws.
                game.palco().random.script(moment.draws);
                for (const char* control : moment.taps) game.tap(control);
                game.tick(moment.ticks);
                gallery.shoot(game, moment.name);
            }
        });
    }
});

}  // namespace
}  // namespace vorlane
