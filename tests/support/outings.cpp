// The ways into a season that the random player takes.

#include <stdexcept>

#include "core/cast.h"
#include "season/stages.h"
#include "support/random_player.h"

namespace vorlane {
namespace {

// Each entry is a control's path ending that playOuting hands to seek, so the order is the order
// of the taps. For example, classic("telamodos.bt2", "btsim") yields novabt, btclassico, btsim,
// btselecionar, telamodos.bt2, btiniciar.
Names classic(const char* rulesTab, const char* castAnswer = "btnao") {
    return {"novabt", "btclassico", castAnswer, "btselecionar", rulesTab, "btiniciar"};
}

Names guest(const char* button) {
    return {"novabt", "btespecial", button, "btselecionar"};
}

// Works on the live game and ends by saving, because playOuting restarts right afterwards and a
// restart keeps nothing but the stores.
void ownEverything(Palco& palco) {
    palco.tutorial = 9;
    palco.versaodojogo = 6;
    palco.avaliado = 2;
    palco.cache = 3000;
    palco.estrela = 6;
    palco.loja1 = palco.loja2 = 3;
    palco.vida = palco.dsimulado = palco.dver = palco.dbotao = palco.trebotao = 2;
    palco.aventura.items.fill(2);
    // The flags are reached through pointers to members, so a new entry in specials() is covered
    // here without a change.
    for (const Special& special : specials()) palco.*special.flag = 2;
    palco.salvar();
    palco.apagarTemporada();
}

// The champion is remembered as soon as one is seen, since the loop ends on semana == 0 and the
// final stage need not still stand then. playUntil asks before each move, so a stage that comes
// and goes within one move is not noticed.
void playSeason(Harness& game, RandomPlayer& player, int restartEvery) {
    player.restartEvery = restartEvery;
    bool crowned = false;
    player.playUntil([&] {
        crowned = crowned || (game.palco().etapa == Etapa::fim && isSomeone(game.palco().finalista[1]));
        return game.palco().semana == 0;
    });
    if (!crowned) throw std::runtime_error("the season ended without a champion");
}

// Called while restarts are still off, so the first btavancar is found before they begin.
void presentSeason(Harness& game, RandomPlayer& player, int restartEvery) {
    player.seek("btavancar");
    player.restartEvery = restartEvery;
    player.playUntil([&] { return game.palco().a_ativo != 2; });
    if (game.palco().a_jogadores.empty()) throw std::runtime_error("the season ended without a champion");
}

}  // namespace

// playSeed picks by position, modulo the size of this table, so inserting or reordering entries
// changes what a given seed plays.
const std::vector<Outing>& outings() {
    static const std::vector<Outing> all = {
        {"first launch", {}},
        {"classic", {"novabt", "btclassico", "btnao", "btselecionar", "btiniciar"}},
        {"as Ilvano", {"novabt", "btclassico", "btnao", "iconeavatar", "btselecionar", "btiniciar"}},
        {"public opinion", classic("telamodos.bt2")},
        {"court", classic("telamodos.bt3")},
        {"destiny", classic("telamodos.bt4")},
        {"custom cast", classic("telamodos.bt2", "btsim")},
        {"Mirelda", {"novabt", "btaventura", "btjogar1"}},
        {"Serena", {"novabt", "btaventura", "btjogar2"}},
        {"Armando", {"novabt", "btaventura", "btjogar3"}},
        {"Afonso", {"novabt", "btaventura", "btjogar4"}},
        {"Hector", guest("bt1")},
        {"Android", guest("bt2")},
        {"Monsenhor", guest("bt3")},
        {"Lenny", guest("bt4")},
        {"Old Maids", guest("bt5")},
        {"Tobias", guest("bt6")},
        {"boat", {"novabt", "btbarco", "btselecionar"}},
        {"boat as Melanie", {"novabt", "btbarco", "btselecionar3"}},
        {"presenter", {"btapresentador", "btnovatemporada", "ahistoria.bt2"}},
        {"presenter's own cast", {"btapresentador", "btnovatemporada", "ahistoria.bt1"}},
        {"trivia day", classic("telamodos.bt2"), {3, 5, 17}},
        {"fan day", classic("telamodos.bt4"), {0, 5, 21}},
        {"a Monday in October", classic("telamodos.bt3"), {1, 9, 12}},
        {"the first of April", classic("telamodos.bt2"), {4, 3, 1}},
    };
    return all;
}

// Restarts stay off along the route, because each control is sought from where the last one led.
// The outing's date is not applied here: the harness must already have been made with it, as
// playSeed does.
void playOuting(Harness& game, RandomPlayer& player, const Outing& outing) {
    const int restartEvery = std::exchange(player.restartEvery, 0);
    if (outing.route.empty()) {
        player.seek("novabt");
    } else {
        // Must come before the restart, which is what makes the game start up from the saved
        // profile.
        ownEverything(game.palco());
        game.restart();
    }
    for (const std::string& control : outing.route) player.seek(control);
    player.playUntil([&] { return game.screen() == "principal" || game.screen() == "temporada"; });
    game.palco().a_ativo == 2 ? presentSeason(game, player, restartEvery)
                              : playSeason(game, player, restartEvery);
    player.restartEvery = restartEvery;
}

// Returns an empty string when the outing succeeds, otherwise one line that tells where it
// stopped. The seed fixes everything: with 25 outings, seed 55 plays number 5, "destiny", in round
// 2.
std::string playSeed(std::uint64_t seed, bool judgeLooks) {
    const Outing& outing = outings()[seed % outings().size()];
    Harness game(seed, outing.date);
    RandomPlayer player(game, ~seed);
    player.judgeLooks = judgeLooks;
    const auto round = seed / outings().size();
    // Rounds cycle through four set-ups: 0 plain, 1 with restarts, 2 with followers, 3 with both.
    // Seed 30 is round 1 and restarts about once in 150 moves.
    if (round % 2 == 1) player.restartEvery = 150;
    // Random taps lose most trials; only a darling of the public lasts long enough to see the late weeks from
    // inside.
    if (round % 4 >= 2) game.palco().myseguidores = 700'000;
    try {
        playOuting(game, player, outing);
        return "";
    } catch (const std::exception& error) {
        return "seed " + std::to_string(seed) + " (" + outing.name + "), week " +
               std::to_string(game.palco().semana) + ", stage " + std::to_string(game.palco().etapa) +
               ", on " + game.screen() + ": " + error.what();
    }
}

}  // namespace vorlane
