/*
 * Pictures the social side of a season: contestants' profiles, alliance offers, the social page
 * and the notifications on the hub. The openers at the top bring the game to a starting screen,
 * and the scenes build on them by changing Palco beforehand and tapping or jumping afterwards. A
 * profile is opened by passing a contestant's name as the page, so the scenes take that name from
 * roles such as rei or alianca instead of fixing it. Values that a screen should open with must be
 * set before its opener is called.
 */
#include "gallery.h"

namespace vorlane {
namespace {

/// The hub, with none of its own offers open.
void showHub(Harness& game) {
    game.show("principal");
    game.go("abriralianca", 1);
}

// Saves before the season is erased, so whatever the caller set beforehand, such as estrela in
// perfil-bloqueio, is in place when salvar runs.
void showSelection(Harness& game) {
    game.palco().c[20] = 2;
    game.palco().tutorial = 9;
    game.palco().salvar();
    game.palco().apagarTemporada();
    game.show("selecao");
}

void openAlly(Harness& game) {
    showHub(game);
    game.go("perfil", game.palco().alianca);
}

void openSocialPage(Harness& game) {
    Palco& palco = game.palco();
    palco.modovoto = 2;
    palco.agente = 5;
    palco.missao = 9;
    palco.afpublico = 74;
    // Added behind any lines already there. Each line starts with a number, followed by the text.
    palco.atitude.insert(
        palco.atitude.end(),
        {"2 Público gostou da sua conversa com Aline", "3 Público não gostou da sua briga com Karen",
         "4 Público gosta do seu romance com Serena",
         "6 Público não gostou da vontade de fazer aliança com Homem-Pipoca"});
    game.show("pc");
}

void profileScenes(Gallery& gallery) {
    gallery.scene("perfil", openAlly);
    gallery.scene("perfil-tudo", [](Harness& game) {
        Palco& palco = game.palco();
        palco.diadofa = palco.fanfic = 2;
        palco.nuromance = palco.parceria = 1;
        palco.mes = 9;
        showHub(game);
        // Looks rei up after the hub is shown, so the profile is that of the king at that moment.
        game.go("perfil", palco.rei);
    });
    gallery.scene("perfil-video", [](Harness& game) {
        game.settings.links["book"] = "https://example.com/livro";
        showHub(game);
        game.go("perfil", "Mirelda");
        game.tap("perfil.video");
    });
    gallery.scene("perfil-fora", [](Harness& game) {
        game.palco().jogador = "Hector";
        // at(0) throws if nobody has been eliminated, so the starting season must have at least
        // one contestant out.
        game.palco().carrasco = game.palco().eliminados.at(0);
        showHub(game);
        game.go("perfil", game.palco().carrasco);
    });
    gallery.pages("perfil-selecao", "perfil", showSelection, {"Avatar", "Homem-Pipoca"});
    // Two pictures of one profile, 30 ticks after it opens and 30 ticks after the tap on
    // btbloqueio. The fields are set first because showSelection saves.
    gallery.film("perfil-bloqueio", [&gallery](Harness& game) {
        game.palco().estrela = 3;
        game.palco().trebotao = 2;
        showSelection(game);
        game.tap("icone27");
        game.tick(30);
        gallery.shoot(game, "antes");
        game.tap("perfil.btbloqueio");
        game.tick(30);
        gallery.shoot(game, "depois");
    });
    gallery.film("perfil-presente", [&gallery](Harness& game) {
        game.midSeason();
        openAlly(game);
        game.tick(30);
        game.tap("perfil.btpresente");
        game.tick(14);
        gallery.shoot(game, "coracao");
    });
    gallery.scene("perfil-exilio", [](Harness& game) {
        Palco& palco = game.palco();
        palco.jogando = 4;
        // Copies the list of the eliminated, so the exile screen has contestants to show and
        // icone2 to tap.
        palco.exilio = palco.eliminados;
        game.show("oexilio");
        game.tap("icone2");
    });
    gallery.pages(
        "perfil", "perfil",
        [](Harness& game) {
            game.palco().textochoices = "VOCÊ CONTOU UMA PIADA";
            showHub(game);
            game.go("perfil", game.palco().romance);
        },
        {"falar2", "falar", "elogiar", "brigar", "assustar", "amar", "pedido", "namoro", "combinar"});
    for (const bool accepted : {true, false}) {
        gallery.scene(accepted ? "alianca-aceita" : "alianca-negada", [accepted](Harness& game) {
            Palco& palco = game.palco();
            // The value goes to the seat of the same contestant whose profile is opened below: 9
            // for the accepted alliance, 2 for the refused one.
            palco.af[palco.seatOf(palco.rei)] = accepted ? 9 : 2;
            showHub(game);
            game.go("perfil", palco.rei);
            game.tap("perfil.btaliar");
        });
    }
    gallery.scene("experiencia", [](Harness& game) {
        game.palco().xp = 480;
        game.palco().pontos = 45;
        game.palco().c[16] = 2;
        showHub(game);
    });
    gallery.scene("fofoca", [](Harness& game) {
        openAlly(game);
        game.tap("perfil.btfalar");
        game.tap("perfil.bt2");
    });
    gallery.scene("voto-combinado", [](Harness& game) {
        showHub(game);
        game.tap("btcombinar");
        game.tap("perfil.bt");
        // Scripted between the taps, so that the draw is left for the last tap and not used by the
        // two before it.
        game.palco().random.script({1});
        // The control is named after the rival, so the path is put together when the scene runs.
        game.tap("quadrados14." + game.palco().rival);
    });
}

}  // namespace

static const Scenes scenes("social", [](Gallery& gallery) {
    profileScenes(gallery);
    gallery.pages("oferta", "abriralianca",
                  [](Harness& game) {
                      // The hub comes first because showHub sends abriralianca to page 1; the
                      // pages listed below are opened from there, with the names and the ruby
                      // count already filled in.
                      showHub(game);
                      Palco& palco = game.palco();
                      palco.possivel = palco.rei;
                      palco.alianca3 = palco.principe;
                      palco.loja2 = 2;
                      palco.rubi = 35;
                  },
                  {2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    gallery.scene("oferta-15", [](Harness& game) {
        showHub(game);
        // This offer is reached by tapping a button on page 12, not by a jump like the others.
        game.go("abriralianca", 12);
        game.tap("abriralianca.bt3");
    });
    gallery.scene("pc", openSocialPage);
    gallery.film("mutirao", [&gallery](Harness& game) {
        // Starts from midSeason(3) before the page's own values are filled in, so that those
        // values are the ones shown.
        game.midSeason(3);
        openSocialPage(game);
        game.tick(30);
        gallery.shoot(game, "2");
        game.tap("abrirmutirao.be2");
        game.tick(30);
        gallery.shoot(game, "3");
    });
    gallery.scene("nota-monsenhor", [](Harness& game) {
        game.palco().jogador = "Monsenhor";
        // Notifies after the player is changed and before the hub is shown, so the hub opens with
        // the note waiting.
        game.palco().notificar("talk", game.palco().conselheiro);
        showHub(game);
    });
    // "talk" is added by hand, and the other kinds come from the text data, so a kind added there
    // gets a picture without a change here. The list is completed before the loop below because
    // its scenes hold references into it, and push_back could move the elements.
    Names kinds = {"talk"};
    for (const Element& kind : texts("social/notifications").children) kinds.push_back(kind["name"]);
    for (const std::string& kind : kinds) {
        gallery.scene("nota-" + kind, [&kind](Harness& game) {
            game.palco().c[14] = 2;
            game.palco().notificar(kind, game.palco().conselheiro);
            showHub(game);
        });
    }
});

}  // namespace vorlane
