/*
 * Builds the pictures of the presenter mode, whose state is the a_-prefixed part of Palco. Many of
 * the scenes start from onAir, which puts the studio into a known week, then change the few values
 * that set the picture apart and reach the screen by tapping the game's own controls. The local
 * helpers named `after` and `stage` make one scene per call out of such differences. Their inner
 * lambdas copy what they use, so a scene does not need the helper's arguments to stay alive.
 */
#include "gallery.h"
#include "presenter/presenter_season.h"

namespace vorlane {
namespace {

/// The studio in mid-week, with `inHouse` members in the house, two in the dungeon and three out.
void onAir(Harness& game, int inHouse = 15) {
    Palco& palco = game.palco();
    // The cast is cut from the pool by position: 0 to 2 are out, 3 and 4 are in the dungeon, and
    // the house starts at 5. With 15 in the house it ends at 19; with 44 it ends at 48, so the
    // pool needs at least 49 names.
    const auto pool = presenterPool().begin();
    palco.tutorial2 = 1;
    a_novatemporada(palco);
    palco.a_jogadores.assign(pool + 5, pool + 5 + inHouse);
    // The fields below are set after both calls, so they hold whatever the calls may have left in
    // them.
    a_novasemana(palco);
    palco.a_eliminados.assign(pool, pool + 3);
    palco.a_calabouco.assign(pool + 3, pool + 5);
    palco.a_novos = {presenterPool().back()};
    palco.a_rei = palco.a_jogadores.front();
    palco.a_bobo = palco.a_jogadores.back();
    game.show("temporada");
}

void tapAll(Harness& game, const Names& paths) {
    for (const std::string& path : paths) game.tap(path);
}

void menuScenes(Gallery& gallery) {
    gallery.screen("apresentador");
    gallery.scene("apresentador-no-ar", [](Harness& game) {
        onAir(game);
        game.show("apresentador");
    });
    const auto after = [&](const std::string& name, const Names& taps, const Names& lines = {}) {
        gallery.scene(name, [=](Harness& game) {
            game.palco().a_historia = lines;
            game.show("apresentador");
            tapAll(game, taps);
        });
    };
    after("historias-vazio", {"bthistoria"});
    after("historias", {"bthistoria"},
          {"fazem guerra de farofa no jardim e põem a culpa no pavão", "fogem da louça"});
    after("historia-nova", {"bthistoria", "ahistoria.btnovahistoria"});
    after("elenco-como", {"btnovatemporada"});
    after("elenco-escolha", {"btnovatemporada", "ahistoria.bt1", "indicoA.Morte"});
    after("elenco-pronto", {"btnovatemporada", "ahistoria.bt2"});
}

void stageScenes(Gallery& gallery) {
    const auto stage = [&](const std::string& name, const std::string& label, std::vector<int> draws = {},
                           int inHouse = 15) {
        gallery.scene(name, [=](Harness& game) {
            onAir(game, inHouse);
            // The label goes in front of those already in the list. The draws are scripted after
            // onAir, so the setup cannot use them up.
            game.palco().a_etapa.insert(game.palco().a_etapa.begin(), label);
            game.palco().random.script(draws);
            game.tap("btavancar");
            game.go("abrirelenco", 1);
        });
    };
    gallery.scene("inicio", [](Harness& game) { onAir(game); });
    for (const char* label : {"rei", "príncipe", "torre", "decisao", "votacao", "vergonha", "vorlane",
                              "vorlane2", "desistência", "caos"})
        stage(label, label);
    // The number serves as both the scripted draw and the end of the name: 18 gives historia-18.
    for (int story : {1, 18, 55}) stage("historia-" + std::to_string(story), "história", {story});
    for (int verdict : {1, 2}) stage("bobo-" + std::to_string(verdict), "bobo", {verdict});
    for (int fate : {1, 2, 3, 4}) stage("arauto-" + std::to_string(fate), "arauto", {fate});
    // With two in the house, one is a_rei and the other a_bobo, and no third member remains.
    stage("historia-sem-trio", "história", {}, 2);
    stage("vorlane-a-dois", "vorlane", {}, 2);
    gallery.pages("semana", "atemporada", [](Harness& game) { onAir(game); }, {"final"});
}

void panelScenes(Gallery& gallery) {
    const auto after = [&](const std::string& name, const Names& taps, int points = 5, int inHouse = 15) {
        gallery.scene(name, [=](Harness& game) {
            onAir(game, inHouse);
            game.palco().a_pontos = points;
            tapAll(game, taps);
        });
    };
    after("novo", {"btmanipular", "abrirelenco.m1"});
    after("expulsao", {"btmanipular", "abrirelenco.m2", "indicoap.Nick"});
    after("repescagem", {"btmanipular", "abrirelenco.m5", "indicoap.Itinho"});
    // Begins with the same two taps as expulsao, but with 3 points instead of 5.
    after("recusa", {"btmanipular", "abrirelenco.m2"}, 3);
    after("casa-lotada", {"btveracorte"}, 5, 44);
    gallery.pages("painel", "abrirelenco", [](Harness& game) { onAir(game); }, {2, 3, 4, 5, 6, 7, 8});
    gallery.scene("calabouco-vazio", [](Harness& game) {
        onAir(game);
        // Cleared after onAir, which puts two members there.
        game.palco().a_calabouco.clear();
        tapAll(game, {"btveracorte", "abrirelenco.bt2"});
    });
}

}  // namespace

static const Scenes scenes("presenter", [](Gallery& gallery) {
    menuScenes(gallery);
    stageScenes(gallery);
    panelScenes(gallery);
});

}  // namespace vorlane
