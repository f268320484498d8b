/*
 * Registers the "frontend" folder: the opening, the tutorial, the shop, notices, account panels
 * and the menu screens. `veteranOn` builds the script that most of these start from, and `range`
 * spells out the page numbers to jump to. The three list functions run in the order in which their
 * pictures fill the contact sheets.
 */
#include "gallery.h"

namespace vorlane {
namespace {

void giveEveryLink(Harness& game) {
    for (auto& [name, address] : game.settings.links) address = "https://example.invalid/" + name;
}

/// Shows a screen to a player who has been around for a few seasons.
Gallery::Script veteranOn(const std::string& label) {
    // Copies `label`, because the script runs after this function has returned. The fields are set
    // before the screen opens, and `reshow` then builds it once more, which matters for `inicial`,
    // already opened by the gallery without them.
    return [label](Harness& game) {
        Palco& palco = game.palco();
        palco.estrela = 4;
        palco.cache = 1275;
        palco.temrubis = 130;
        palco.loja1 = palco.dver = palco.aventura[2] = 2;
        palco.jogos = 7;
        palco.usuario = "rainha@example.invalid";
        for (int earned : {3, 4, 6, 11, 20}) palco.c[earned] = 2;
        game.settings.accountServer = "https://example.invalid";
        giveEveryLink(game);
        game.show(label);
        game.run([&] { palco.reshow(); });
    };
}

std::vector<Page> range(int first, int last) {
    std::vector<Page> pages;
    // Both ends count, so `range(2, 5)` gives 2, 3, 4 and 5. If `first` exceeds `last` the result
    // is empty, which `Gallery::pages` takes as a request for all distinct pages.
    for (int page = first; page <= last; ++page) pages.emplace_back(page);
    return pages;
}

void listOpening(Gallery& gallery) {
    gallery.film("abertura", [&](Harness& game) {
        game.show("abertura");
        for (int page = 1; page <= 26; ++page) {
            game.run([&] { game.palco().screen().go(page); });
            // Pages 4, 5 and 26 get 250 ticks before their picture, the others 55.
            game.tick(page == 4 || page == 5 || page == 26 ? 250 : 55);
            gallery.shoot(game, std::to_string(page));
        }
    });
    gallery.pages(
        "tutorial", "ajuda", [](Harness& game) { game.show("principal"); }, range(2, 38));
}

void listMenuPanels(Gallery& gallery) {
    gallery.pages("loja", "loja", veteranOn("inicial"), {2, 5});
    gallery.scene("loja-dia-do-fa", [](Harness& game) {
        // `inicial` is already open here, so the flag has only to be set before the tap that opens
        // the shop.
        game.palco().diadofa = 2;
        game.tap("btLoja");
    });
    gallery.pages("aviso", "aviso", veteranOn("inicial"), range(2, 14));
    gallery.scene("aviso-premio", [](Harness& game) {
        game.palco().temrubis = 230;
        game.go("aviso", 14);
    });
    gallery.pages("eventomsg", "eventomsg", veteranOn("inicial"), range(2, 10));
    gallery.pages("conta", "meulogin", veteranOn("inicial"), {2, 3, 4, 5, 7, 8, 9});
    gallery.scene("conta-incompleta", [](Harness& game) {
        game.go("meulogin", "cadastro");
        // Taps the button with no field filled in.
        game.tap("meulogin.btcadastrar");
    });
    gallery.pages("conta-alerta", "alertalogin", veteranOn("inicial"), {2, 3, 4, 5, 6, 7, 9, 10, 11});
    gallery.pages("conta-alerta-sem-salvar", "alertalogin",
                  [](Harness& game) {
                      veteranOn("inicial")(game);
                      // Set after the veteran's set-up, so that only the save below meets a full
                      // memory.
                      game.memory.full = true;
                      game.palco().salvar();
                  },
                  {"erro", "sair"});
}

void listScreens(Gallery& gallery) {
    gallery.pages("modos", "modosjogo", veteranOn("modos"), range(1, 10));
    gallery.pages("modos-exclusivo", "exclusivo", veteranOn("modos"), {2, 3});
    gallery.screen("opcoes");
    gallery.pages("opcoes-relato", "relato", veteranOn("opcoes"), {2});
    gallery.pages("opcoes-recado", "recado", veteranOn("opcoes"), {2});
    gallery.screen("universo");
    gallery.pages("universo-anuncios", "anuncios", veteranOn("universo"), range(1, 6));
    gallery.film("marcos", [&](Harness& game) {
        veteranOn("marcos")(game);
        for (int part = 1; part <= 6; ++part) {
            // The picture comes before the drag, so the first one shows the list where it opens.
            // Each drag then moves the pointer 342 units up, from 390 to 48.
            game.tick(40);
            gallery.shoot(game, std::to_string(part));
            game.press({400, 390});
            game.move({400, 48});
            game.release();
        }
    });
    // Listed pages are pictured even if they look alike; the check for repeats applies only when
    // no list is given.
    gallery.pages("ajuda", "textoajuda", veteranOn("ajuda"), range(1, 46));
    gallery.pages("dicas", "dicas", veteranOn("dicas"), range(1, 30));
}

}  // namespace

static const Scenes scenes("frontend", [](Gallery& gallery) {
    listOpening(gallery);
    listMenuPanels(gallery);
    listScreens(gallery);
});

}  // namespace vorlane
