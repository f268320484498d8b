/*
 * Registers the "court" folder: the season's ceremonies, from the crowning to the exile, with the
 * casts and roles that bring out their rarer pages. Small helpers put a `Palco` into a wanted
 * state, and the scene functions combine them with scripted draws before a screen opens.
 * Ceremonies that can be tapped through go to `walk`, single panels to `pages`, and moments in the
 * middle of an animation to `film`. Order matters throughout: cast changes come first, then the
 * draws, then the screen that uses them.
 */
#include <algorithm>

#include "gallery.h"
#include "platform/stage.h"
#include "season/season.h"

namespace vorlane {
namespace {

using Prepare = std::function<void(Palco&)>;

void crownPlayer(Palco& palco) {
    // The assignment in the argument crowns the player and names who leaves the list. The player
    // then goes back in at the front, so the king stands at index 0 once, and `jogadores[1]` is
    // the first of the others.
    removeName(palco.jogadores, palco.rei = palco.jogador);
    palco.jogadores.insert(palco.jogadores.begin(), palco.rei);
}

void imprison(Palco& palco, std::string name) {
    // `ncala` goes up before it serves as the index, so it ends as the index of the latest
    // prisoner: starting from 0, the first name goes to 1 and the second to 2. The prisoner also
    // leaves `jogadores`.
    removeName(palco.jogadores, palco.berlinda[++palco.ncala] = name);
}

void fillDungeon(Palco& palco) {
    imprison(palco, palco.rival);
    imprison(palco, palco.conselheiro);
}

void decreeFour(Palco& palco) {
    // Fills the nominees directly instead of through `imprison`, so the four stay in `jogadores`
    // and `ncala` has to be set by hand.
    palco.berlinda = {{palco.rival, palco.conselheiro, palco.jogador, palco.romance}};
    palco.ncala = 4;
    palco.calasa = 2;
}

void exileEight(Palco& palco) {
    // Assigned before the loop, so that it cannot overwrite anything `eliminar` does to the exile.
    palco.exilio = palco.eliminados;
    palco.edicao = 3;
    // The braced list copies the three names before the first `eliminar`, so changes to the game
    // cannot alter who goes next.
    for (std::string name : {palco.rival, palco.conselheiro, palco.jogador}) eliminar(palco, name);
}

/// Walks through a ceremony. `draws` fixes its first draws.
void ceremony(Gallery& gallery, const std::string& label, const std::string& variant, const Prepare& prepare,
              const std::vector<int>& draws = {}) {
    // `label` is both the screen to open and the start of the picture names: "alteza" with
    // "roleta" gives "alteza-roleta". The script holds references to the parameters, so `walk` has
    // to be done with it before returning.
    gallery.walk(variant.empty() ? label : label + "-" + variant, [&](Harness& game) {
        if (prepare) prepare(game.palco());
        // Scripted after `prepare` and before `show`, so the first draws made by the opening
        // screen are the ones that take these values.
        game.palco().random.script(draws);
        game.show(label);
    });
}

void crowningScenes(Gallery& gallery) {
    const auto crowning = [&](const std::string& name, int week, int card, bool playerCounsels) {
        gallery.walk("alerta-" + name, [=](Harness& game) {
            // The week is set before the results screen opens, but the counsellor is replaced
            // after it, so the player holds the post by the time the tap leads on.
            game.palco().semana = week;
            game.show("resultadoprova");
            if (playerCounsels) game.palco().conselheiro = game.palco().jogador;
            // Scripted just before the tap, so that opening the results screen cannot use up the
            // draw meant for the card.
            game.palco().random.script({card});
            game.tap("btContinuar");
        });
    };
    crowning("conselho", 6, 1, true);
    crowning("semana13", 13, 1, false);
    crowning("semana15", 15, 1, false);
    gallery.pages("alerta-carta", "alerta.carta",
                  [](Harness& game) {
                      game.show("resultadoprova");
                      game.palco().agentes = 1;
                      // The script leaves `alerta` on page 10, and `pages` then looks up the
                      // `carta` clip inside it and jumps that to 2, 3 and 4.
                      game.go("alerta", 10);
                  },
                  {2, 3, 4});
    gallery.scene("alerta-resultado", [](Harness& game) {
        game.show("resultadoprova");
        game.tap("btResultado");
    });
}

void jesterScenes(Gallery& gallery) {
    const auto nameJester = [](Palco& palco) { palco.bobo = palco.rival; };
    ceremony(gallery, "bobodacorte", "", nameJester);
    ceremony(gallery, "bobodacorte", "jogador", [](Palco& palco) { palco.bobo = palco.jogador; }, {3});
    const auto ownCards = [](Harness& game) {
        game.palco().bobo = game.palco().jogador;
        // The draw has to be in place before `bobodacorte` opens. The later jump to page 3 of
        // `avisobobo` brings up the panel whose `cartasbobo` clip is paged through.
        game.palco().random.script({3});
        game.show("bobodacorte");
        game.go("avisobobo", 3);
    };
    gallery.pages("bobodacorte-cartas", "cartasbobo", ownCards, {2, 3});
    for (int card : {1, 2}) {
        gallery.walk("fundo-carta" + std::to_string(card), [&](Harness& game) {
            Palco& palco = game.palco();
            nameJester(palco);
            palco.cartabobo = card;
            // Comes before the draws are counted, because the jester must not be among the
            // players. With 10 players left, 9 draws are scripted, each equal to `card`.
            removeName(palco.jogadores, palco.bobo);
            palco.random.script(std::vector<int>(palco.jogadores.size() - 1, card));
            game.show("resultadovotacao");
            game.go("fundo", 3);
        });
    }
}

void princeScenes(Gallery& gallery) {
    const auto everyone = [](Palco& palco) { palco.escolhadecreto = 3; };
    // The two variants differ in their first draw, 1 for "roleta" and 2 for "cartas"; the later
    // values fix what follows.
    ceremony(gallery, "alteza", "roleta", everyone, {1, 2, 4, 3});
    ceremony(gallery, "alteza", "cartas", everyone, {2, 1, 1});
    const auto open = [&](Harness& game) {
        everyone(game.palco());
        game.show("alteza");
        // Set after `alteza` has opened, so the screen's own start cannot replace the player as
        // prince.
        game.palco().principe = game.palco().jogador;
    };
    gallery.pages("alteza", "avisoroleta", open, {"escolha", 9});
}

/// The first week's twenty, who fill every grid to its last row.
void fullHouse(Harness& game) {
    Palco& palco = game.palco();
    // Brings the eliminated back among the players but leaves them in `eliminados` too, so code
    // that reads that list still finds them.
    for (const std::string& name : palco.eliminados) addMember(palco.jogadores, name);
    palco.escolhadecreto = 3;
}

void fullHouseScenes(Gallery& gallery) {
    const auto open = [](const char* label, Prepare prepare = {}) {
        // Captures by value, since the returned script runs after `open` has returned and its
        // parameters are gone. `prepare` runs after `fullHouse`, so `crownPlayer` reorders the
        // full cast.
        return [=](Harness& game) {
            fullHouse(game);
            if (prepare) prepare(game.palco());
            game.show(label);
        };
    };
    gallery.pages("escolhareino-cheio", "tela", open("escolhareino", crownPlayer), {2});
    gallery.walk("banquete-cheio", open("banquete", [](Palco& palco) { palco.feztarefa = 2; }));
    gallery.film("alteza-cheio", [&](Harness& game) {
        open("alteza", [](Palco& palco) {
            // Moves the player to index 1 by trading places with whoever is there. The search
            // relies on the player being in `jogadores`.
            std::swap(palco.jogadores[1], *std::ranges::find(palco.jogadores, palco.jogador));
            palco.random.script({1, 4});
        })(game);
        for (const char* button : {"avisoroleta.bt", "btgirar"}) {
            game.tap(button);
            game.tick(75);
            // Named by the page the wheel has reached, so the picture tells whether it is still to
            // be spun (page 1) or has moved on.
            gallery.shoot(game, game.clip("roleta").page() == 1 ? "girar" : "escolher");
        }
    });
}

/// The pages that only a player in the leading role sees.
void leadingRoleScenes(Gallery& gallery) {
    const auto open = [](const char* label, Prepare prepare) {
        // Works like the helper in `fullHouseScenes`, but with the normal mid-season cast, and
        // here `prepare` is required.
        return [=](Harness& game) {
            prepare(game.palco());
            game.show(label);
        };
    };
    const auto avenge = [](Palco& palco) {
        imprison(palco, palco.rival);
        // The argument makes the player the jester and imprisons them in one step, so they are the
        // second prisoner.
        imprison(palco, palco.bobo = palco.jogador);
        palco.cartabobo = 2;
    };
    gallery.pages("vinganca-jogador", "decisao", open("vinganca", avenge), {3});
    const auto protect = [](Palco& palco) {
        decreeFour(palco);
        std::swap(palco.berlinda[3], palco.berlinda[4]);
        // Comes after the swap, since the list of players is rebuilt from the nominees as they
        // then stand.
        palco.jogadores = nominees(palco);
    };
    gallery.pages("sinos-jogador", "protetor", open("sinos", protect), {4});
    const auto fourth = [](Palco& palco) {
        decreeFour(palco);
        // Lowers the count again after `decreeFour`, so three nominees count and the fourth place
        // is still open when `decreto` opens.
        palco.ncala = 3;
    };
    gallery.pages("decreto", "decisao", open("decreto", fourth), {"quatro"});
    gallery.pages("fogo-rei", "apresentador", open("fogo", crownPlayer), {3});
    gallery.pages("alteza-rei", "avisoroleta.info", open("alteza", crownPlayer), {"rei", "calabouco"});
    const auto ownRole = [](Harness& game) {
        game.show("revelar");
        // Page 5 has to be up before `pages` looks for the `simbolo` clip within it.
        game.go("provadosegredo", 5);
    };
    gallery.pages("revelar-papel", "provadosegredo.simbolo", ownRole, {"paladino", "plebeu"});
}

}  // namespace

static const Scenes scenes("court", [](Gallery& gallery) {
    gallery.screen("vantagem");
    gallery.film("vantagem-sem-moedas", [&](Harness& game) {
        game.palco().cache = 120;
        game.show("vantagem");
        game.tick(20);
        game.tap("bt2");
        // A film, because the picture is wanted 8 ticks after the tap, sooner than the 22 ticks a
        // scene waits.
        game.tick(8);
        gallery.shoot(game, "");
    });
    ceremony(gallery, "revelar", "", [](Palco& palco) { palco.mordomo = 2; });
    crowningScenes(gallery);

    ceremony(gallery, "escolhareino", "jogador", [](Palco& palco) {
        crownPlayer(palco);
        palco.decretos = {3, 3, 3};
    });
    ceremony(gallery, "escolhareino", "prisao", [](Palco& palco) { palco.decretos = {4}; });
    gallery.scene("escolhareino-cartas", [](Harness& game) {
        crownPlayer(game.palco());
        game.palco().decretos = {1, 2, 4};
        game.show("escolhareino");
        game.tapToContinue();
        // The king is at index 0 after `crownPlayer`, so 1 to 3 are the first three others, one
        // for each of the three decrees.
        for (int k = 1; k <= 3; ++k) game.tap("quadrados11." + game.palco().jogadores[k]);
    });
    jesterScenes(gallery);
    princeScenes(gallery);
    fullHouseScenes(gallery);
    leadingRoleScenes(gallery);

    ceremony(gallery, "provadoarauto", "premio", {}, {1, 2, 3});
    const auto herald = [](Harness& game) { game.show("provadoarauto"); };
    gallery.pages("provadoarauto", "imagem", herald, {"cala", "rei", "principe"});
    const auto handOn = [](Harness& game) {
        Palco& palco = game.palco();
        // Nothing scripts who is drawn, so the screen is reopened until the name shown is the
        // player's. The screen is tested first, so the text is not looked up while `inicial` is
        // showing.
        while (game.screen() != "provadoarauto" || game.text("imagem.nome") != palco.jogador) {
            game.show("inicial");
            game.show("provadoarauto");
        }
    };
    gallery.pages("provadoarauto", "imagem", handOn, {13});
    gallery.film("sinos", [&](Harness& game) {
        decreeFour(game.palco());
        game.show("sinos");
        // These are pauses, not times: the pictures come 120, 420, 740, 880, 980 and 1040 ticks
        // after the screen opens.
        for (int ticks : {120, 300, 320, 140, 100, 60}) {
            game.tick(ticks);
            gallery.shoot(game, std::to_string(game.palco().stage().now()));
        }
    });
    ceremony(gallery, "decreto", "", [](Palco& palco) {
        crownPlayer(palco);
        fillDungeon(palco);
    });
    ceremony(gallery, "vinganca", "", [](Palco& palco) {
        fillDungeon(palco);
        // Read after `fillDungeon`, which puts the counsellor second, so the counsellor becomes
        // the jester.
        palco.bobo = palco.berlinda[2];
        palco.cartabobo = 2;
    });
    ceremony(gallery, "atacar", "", [](Palco& palco) {
        fillDungeon(palco);
        imprison(palco, palco.romance);
        palco.carrasco = palco.alianca;
        palco.paladino = palco.jogador;
    });
    const auto executioner = [](Harness& game) {
        fillDungeon(game.palco());
        game.palco().carrasco = game.palco().jogador;
        game.show("atacar");
    };
    gallery.pages("atacar-carrasco", "carra", executioner, {"jogador", 3});
    gallery.film("atacar-paladino", [&](Harness& game) {
        fillDungeon(game.palco());
        game.palco().carrasco = game.palco().alianca;
        game.palco().paladino = game.palco().rival;
        game.show("atacar");
        game.go("carra", 3);
        for (const Page& page : {Page(3), Page(4), Page("salvar")}) {
            // Waits for the animation to arrive at the page, then lets it play on: 104 ticks on
            // page 3, 30 on the others. The picture takes the page's number, even for "salvar".
            game.tickUntil([&] { return game.clip("carra").isOn(page); });
            game.tick(page.number == 3 ? 104 : 30);
            gallery.shoot(game, std::to_string(game.clip("carra").page()));
        }
    });
    gallery.film("revelar-urna", [&](Harness& game) {
        game.palco().carta = 8;
        game.palco().random.script({1});
        game.show("revelar");
        game.go("provadosegredo", 4);
        game.tap("provadosegredo.bt");
        game.tick(44);
        gallery.shoot(game, "");
    });
    ceremony(gallery, "amaldicao", "", [](Palco& palco) {
        // Eliminating the player first makes this the view of someone who is out of the game.
        eliminar(palco, palco.jogador);
        palco.ironde = "principal";
    });
    ceremony(gallery, "banquete", "", {});
    ceremony(gallery, "festas", "rei", crownPlayer, {1});
    const auto flop = [](Harness& game) {
        crownPlayer(game.palco());
        // A first draw of 2 leads to the fiasco, where "festas-rei" above scripts a 1.
        game.palco().random.script({2});
        game.show("festas");
    };
    gallery.pages("festas-fiasco", "festinha", flop, {"resultado"});
    ceremony(gallery, "festas", "convidado", {});
    gallery.screen("oexilio", [](Harness& game) { game.palco().exilio = game.palco().eliminados; });
    ceremony(gallery, "provadoexilio", "", exileEight);
    ceremony(gallery, "fogo", "", [](Palco& palco) { imprison(palco, palco.rival); });
    gallery.scene("abrirfestival", [](Harness& game) {
        game.palco().nubriskinho = 12;
        game.show("historia");
        game.go("abrirfestival", 2);
    });
});

}  // namespace vorlane
