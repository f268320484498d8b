/*
 * Pictures the season mode, from the selection and customisation screens through the hub and its
 * messages to the diary, stories and chores. A scene arranges fields of Palco first and then shows
 * the screen, so that the screen opens on the arranged state. Where one picture is not enough, a
 * film keeps a single Harness running and shoots it at several points. Several scripts capture
 * locals by reference and therefore rely on the gallery running them before the call that receives
 * them returns.
 */
#include "season/season.h"
#include "core/cast.h"
#include "gallery.h"

namespace vorlane {
namespace {

void setUpScenes(Gallery& gallery) {
    // The season is erased first, so the two values set next cannot be lost to the erasing.
    const auto noSeason = [](Harness& game) {
        game.palco().apagarTemporada();
        game.palco().c[20] = game.palco().dkira = 2;
    };
    gallery.screen("selecao", noSeason);
    gallery.film("estrelas", [&](Harness& game) {
        noSeason(game);
        game.show("selecao");
        game.tick(30);
        game.tap("icone13");
        // Plays the notice's parts directly instead of earning them: the rocket is shot after 12
        // ticks, the whole notice 40 ticks after its own start.
        game.run([&] { game.clip("aviso.foguete").play(2); });
        game.tick(12);
        gallery.shoot(game, "faltam");
        game.run([&] { game.clip("aviso").play(2); });
        game.tick(40);
        gallery.shoot(game, "desbloqueio");
    });
    gallery.scene("avisoper", [](Harness& game) {
        game.show("modos");
        game.go("avisoper", 2);
    });
    gallery.film("personalizacao", [&](Harness& game) {
        // Each Special holds a pointer to a member of Palco, so this loop sets every listed flag
        // without naming them. The state is saved before the screen is shown.
        for (const Special& special : specials()) game.palco().*special.flag = 2;
        game.palco().jogador = "Avatar";
        game.palco().salvar();
        game.show("personalizacao");
        game.tick(30);
        gallery.shoot(game, "inicio");
        // Ten columns, 71 apart, on one row: picks 0 to 9 go from x = 77 to 716. Picks 10 to 17
        // start over at 77 and end at 574, so the first eight columns are tapped twice.
        for (int pick = 0; pick < 18; ++pick) game.tap(Point{77.0 + 71 * (pick % 10), 181});
        game.tick(10);
        gallery.shoot(game, "fim");
    });
    gallery.screen("modinhos", [](Harness& game) { game.palco().modocorte = 2; });
    for (int tab = 2; tab <= 4; ++tab) {
        gallery.scene("modinhos-" + std::to_string(tab), [tab](Harness& game) {
            game.palco().dsimulado = 2;
            game.show("modinhos");
            game.tap("telamodos.bt" + std::to_string(tab));
            // The fourth tab needs one more tap than the others before its picture.
            if (tab == 4) game.tap("opcao.bt");
        });
    }
    gallery.pages("telaagente", "textoagente", [](Harness& game) { game.show("telaagente"); },
                  {1, 2, 3, 4, 5, 6, 7, 8});
}

void hubScenes(Gallery& gallery) {
    // Makes one picture of the hub, with `arrange` applied before it is shown. The scene holds
    // `arrange` by reference, so it has to run before this helper returns.
    const auto hub = [&gallery](const std::string& name, const std::function<void(Palco&)>& arrange) {
        gallery.scene("principal-" + name, [&](Harness& game) {
            arrange(game.palco());
            game.show("principal");
        });
    };
    hub("tarefa", [](Palco& palco) {
        palco.etapa = 9;
        palco.edicao = palco.nedicao = 2;
        palco.p[kSeats] = "Etevaldo";
    });
    hub("festa", [](Palco& palco) {
        palco.etapa = 10;
        palco.rei = palco.jogador;
    });
    for (int jogando : {3, 4}) {
        hub(jogando == 3 ? "fora" : "exilio", [jogando](Palco& palco) {
            eliminar(palco, palco.jogador);
            // Set after eliminar, so the value wanted for the picture stands whatever eliminar
            // writes. 3 gives the picture "fora" and 4 gives "exilio".
            palco.jogando = jogando;
        });
    }
}

void boardScenes(Gallery& gallery) {
    // Here the hub is shown first and the fields are filled afterwards, ready for the message
    // pages that are opened next.
    const auto onTheHub = [](Harness& game) {
        game.show("principal");
        Palco& palco = game.palco();
        palco.exilio = palco.eliminados;
        palco.retornou = palco.perdeu;
        palco.opublico = 20'013'377;
    };
    gallery.pages("msg", "msg", onTheHub,
                  {2, 4, 6, 8, 10, 11, 13, 14, 15, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29});
    // Each picture shows two neighbouring pages, one per button, so steps of two cover 1 to 8:
    // with fate 3, bt1 stands on page 3 and bt2 on page 4.
    for (int fate = 1; fate < 8; fate += 2) {
        gallery.scene("destino-" + std::to_string(fate), [fate](Harness& game) {
            game.show("principal");
            game.go("abrirdestino", 2);
            game.go("abrirdestino.bt1", fate);
            game.go("abrirdestino.bt2", fate + 1);
        });
    }
}

void weekScenes(Gallery& gallery) {
    const auto muchToCelebrate = [](Harness& game) {
        game.palco().rei = game.palco().jogador;
        game.palco().diadofa = 2;
    };
    gallery.screen("diario", muchToCelebrate);
    // The same day is set up afresh for each button, so no tap affects another button's picture.
    for (const std::string button :
         {"btalianca", "btcomemorar", "btseguidores", "btreinado", "btfa", "btromance"}) {
        gallery.scene("diario-" + button, [&](Harness& game) {
            muchToCelebrate(game);
            game.show("diario");
            game.tap(button);
            game.tick(60);
        });
    }
    gallery.scene("diario-afonso", [](Harness& game) {
        game.palco().jogador = "Afonso";
        game.palco().hafonso = 2;
        game.show("diario");
    });
    for (int slot : {1, 2, 67, 90}) {
        gallery.scene("historia-" + std::to_string(slot), [slot](Harness& game) {
            game.palco().rival = kNinguem;
            game.palco().random.script({slot});
            game.show("historia");
        });
    }
    for (int meme = 1; meme <= 3; ++meme) {
        gallery.scene("resultadopc-" + std::to_string(meme), [meme](Harness& game) {
            // All the values derive from meme: 1 gives missao 3, agente 4 and draws 7 and 1; 3
            // gives missao 9, agente 6 and draws 9 and 3.
            game.palco().missao = meme * 3;
            game.palco().agente = meme + 3;
            game.palco().afpublico = 55;
            game.palco().random.script({meme + 6, meme});
            game.show("resultadopc");
        });
    }
    // The scripted draw picks the chore, and the three then part ways: the first is tapped before
    // its opening picture, the second ends early, and the third is tapped repeatedly before the
    // long wait.
    for (int chore = 1; chore <= 3; ++chore) {
        gallery.film("atarefa-" + std::to_string(chore), [&](Harness& game) {
            game.palco().random.script({chore});
            game.show("atarefa");
            game.tick(12);
            if (chore == 1) game.tap("tarefamc.bt");
            gallery.shoot(game, "");
            if (chore == 2) {
                game.tap("tarefamc.bt2");
                game.tick(4);
                gallery.shoot(game, "fundo");
                // The second chore ends with this picture and has no "fim".
                return;
            }
            // The test on chore sits in the loop condition, so the first chore passes straight on
            // to the wait and the third gets ten taps.
            for (int flips = 0; chore == 3 && flips < 10; ++flips) game.tap("tarefamc.bt5");
            game.tick(460);
            gallery.shoot(game, "fim");
        });
    }
}

const Scenes scenes("season", [](Gallery& gallery) {
    setUpScenes(gallery);
    hubScenes(gallery);
    boardScenes(gallery);
    weekScenes(gallery);
});

}  // namespace
}  // namespace vorlane
