/*
 * Films the votes of a season: the tower, the public polls, the court, the jester's ballot and the
 * final. The films fill the dungeon or the court by hand and then follow the vote with taps and
 * counted waits, shooting each stage. Results that must come out a certain way are obtained by
 * scripting the draws or, for a tie in the tower, by repeating the vote until one turns up.
 * Pictures are numbered in their names so that they sort in the order they were taken.
 */
#include "gallery.h"

namespace vorlane {
namespace {

/// Moves the last members of the court into the dungeon.
void fillDungeon(Palco& palco, int count) {
    // Fills slots 1 to count from the back of the court: with count 3, the last member takes slot
    // 1 and the third from last takes slot 3. Members moved here leave jogadores, which must hold
    // at least count of them.
    for (palco.ncala = 0; palco.ncala < count; palco.jogadores.pop_back())
        palco.berlinda[++palco.ncala] = palco.jogadores.back();
}

/// A script's way to take a picture some ticks on.
auto camera(Gallery& gallery, Harness& game) {
    // Keeps references to the caller's gallery and game, so the returned function must not outlive
    // them.
    return [&](int ticks, const char* detail) {
        game.tick(ticks);
        gallery.shoot(game, detail);
    };
}

/// Opens the tower on new draws until its count is a tie.
void reachTowerTie(Harness& game) {
    // Keeps the season as it was on entry, so that a vote without a tie leaves no trace in the
    // next try.
    const SeasonFields before = game.palco();
    do {
        // Writes back just the SeasonFields part of Palco; whatever Palco holds beyond it carries
        // over between tries. There is no limit on the number of tries.
        static_cast<SeasonFields&>(game.palco()) = before;
        game.show("principal");
        game.show("aberta");
        game.go("apresentador", 242);
    } while (!game.node("btnContinuar2").visible());
}

void towerScenes(Gallery& gallery) {
    gallery.film("torre", [&](Harness& game) {
        const auto after = camera(gallery, game);
        fillDungeon(game.palco(), 1);
        game.palco().dver = 2;
        game.show("aberta");
        after(40, "1-chamada");
        after(110, "2-cedula");
        game.tap(Point{180, 135});
        after(44, "3-urna");
        after(52, "4-contagem");
        after(60, "5-resultado");
        game.tap("btver");
        after(20, "6-relatorio");
        game.tap("btxis");
        // No draws are fixed in this film, so the button is tapped if it can be and the film goes
        // on either way.
        if (game.canTap("btnContinuar")) game.tap("btnContinuar");
        after(40, "7-calabouco");
    });
    gallery.film("desempate", [&](Harness& game) {
        const auto after = camera(gallery, game);
        reachTowerTie(game);
        after(30, "1-empate");
        game.tap("btnContinuar2");
        after(30, "2-balanca");
        after(140, "3-mao");
        // Both conditions are needed, since the presenter can be on the page while the hand is
        // still moving.
        game.tickUntil([&] {
            return game.clip("apresentador").page() == 364 && !game.clip("apresentador.mao2").playing();
        });
        after(12, "4-escolha");
        after(50, "5-voto-real");
    });
    gallery.film("semana-1", [&](Harness& game) {
        const auto after = camera(gallery, game);
        game.palco().apagarTemporada();
        game.beginSeason();
        // Set before reachTowerTie, which copies the season fields on entry and restores them for
        // every try.
        game.palco().rei = game.palco().jogador;
        game.palco().dver = 2;
        reachTowerTie(game);
        game.tap("btnContinuar2");
        after(140, "1-jogador-desempata");
        game.tap("apresentador.berlinda1");
        game.tick(120);
        game.tap("btver");
        after(20, "2-relatorio-cheio");
    });
}

void pollScenes(Gallery& gallery) {
    gallery.film("publico", [&](Harness& game) {
        const auto after = camera(gallery, game);
        fillDungeon(game.palco(), 3);
        game.palco().random.script({7'311, 18});
        // Replaces the first two names that fillDungeon put in, so the player and the rival face
        // the public. Slot 3 and the count of 3 stay.
        game.palco().berlinda[1] = game.palco().rival;
        game.palco().berlinda[2] = game.palco().jogador;
        game.palco().carta = 5;
        game.palco().c[21] = 2;
        game.show("publico");
        after(70, "1-ao-vivo");
        after(104, "2-suspense");
        after(120, "3-resultado");
    });
    gallery.film("salvi", [&](Harness& game) {
        const auto after = camera(gallery, game);
        fillDungeon(game.palco(), 4);
        game.palco().jogando = 3;
        game.show("salvi");
        after(170, "1-plateia");
        game.tap("be2");
        after(140, "2-resultado");
    });
}

void courtScenes(Gallery& gallery) {
    gallery.film("corte", [&](Harness& game) {
        const auto after = camera(gallery, game);
        Palco& palco = game.palco();
        // Named by role instead of using fillDungeon, so ncala has to be set by hand and nobody is
        // taken out of jogadores.
        palco.berlinda = {{palco.alianca, palco.conselheiro, palco.principe, kNinguem}};
        palco.ncala = 3;
        palco.c_tipo = 1;
        game.show("acorte");
        after(30, "1-voto");
        game.tap("resultadocorte.icone2");
        after(90, "2-contagem");
        after(80, "3-contado");
        game.tap("btvervotacao");
        after(20, "4-relatorio");
        game.tap("btxis");
        game.tap("btcontinuar");
        // This further button is tapped only when it can be reached; the film below taps it
        // without asking, because its draws are fixed.
        if (game.canTap("resultadocorte.btcontinuar")) game.tap("resultadocorte.btcontinuar");
        after(30, "5-veredito");
    });
    gallery.film("corte-salva", [&](Harness& game) {
        const auto after = camera(gallery, game);
        fillDungeon(game.palco(), 3);
        game.palco().jogando = 3;
        game.palco().c_tipo = 2;
        // Five 1s and five 3s in turn, then a single 2. The first picture is named for the tie,
        // the second for its breaking.
        game.palco().random.script({1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 2});
        game.show("acorte");
        after(170, "1-empate");
        game.tap("btcontinuar");
        after(20, "2-desempate");
        game.tap("resultadocorte.btcontinuar");
        after(30, "3-veredito");
    });
    for (const int ballot : {1, 2}) {
        gallery.film(ballot == 1 ? "bobo-honra" : "bobo-vergonha", [&gallery, ballot](Harness& game) {
            const auto after = camera(gallery, game);
            Palco& palco = game.palco();
            palco.bobo = palco.conselheiro;
            palco.votojogador = ballot;
            // Both lists hold fourteen draws: six 1s and eight 2s for the first ballot, four 1s
            // and ten 2s for the second. The jester is the counsellor, and the player's own vote
            // is the ballot itself.
            if (ballot == 1) palco.random.script({1, 2, 1, 2, 1, 2, 2, 2, 1, 2, 1, 2, 1, 2});
            if (ballot == 2) palco.random.script({1, 2, 2, 2, 1, 2, 2, 2, 1, 2, 2, 1, 2, 2});
            game.show("resultadovotacao");
            // The first ballot is shot 250 ticks in and the second at 130; both wait another 130
            // before going on.
            after(ballot == 1 ? 250 : 130, "1-votos");
            game.tick(130);
            game.tap("btContinuar");
            after(30, "2-balanca");
        });
    }
}

void finaleScenes(Gallery& gallery) {
    gallery.film("final", [&](Harness& game) {
        const auto after = camera(gallery, game);
        Palco& palco = game.palco();
        // Leaves exactly three finalists, with the player and the king taken from their current
        // names.
        palco.jogadores = {palco.rei, palco.jogador, "Homem-Pipoca"};
        palco.carta = 5;
        palco.eurei = 3;
        palco.euprincipe = 2;
        palco.eucalabouco = 4;
        palco.random.script({7'311, 1, 17});
        game.show("telavotar");
        // The waits add up without a tap: the envelope at 200 ticks, the curtain at 318 and the
        // champion at 378.
        after(200, "1-envelope");
        after(118, "2-cortina");
        after(60, "3-campeao");
        game.tap("btcontinuar");
        after(40, "4-creditos");
    });
}

const Scenes scenes("votes", [](Gallery& gallery) {
    towerScenes(gallery);
    pollScenes(gallery);
    courtScenes(gallery);
    finaleScenes(gallery);
});

}  // namespace
}  // namespace vorlane
