/*
 * Films two groups of minigames, those of thought and those of quick hands, which are registered
 * under separate names. filmTrial handles the common opening and then passes control to the game's
 * own script, which taps, drags and shoots. Where a game places things by chance, the script reads
 * the answer off the screen; elsewhere it fixes a draw or forces a page. The scripts refer to the
 * gallery and to filmTrial's arguments without copying them, so they must run before that call
 * returns.
 */
#include "gallery.h"

namespace vorlane {
namespace {

/// A picture of a minigame's explanation, then what `play` shoots once the clock is counting.
void filmTrial(Gallery& gallery, const std::string& label, const Gallery::Script& play) {
    gallery.film(label, [&](Harness& game) {
        // Set before the game is shown, so that the game finds it when it opens.
        game.palco().tempo = 45;
        if (label == "Convidado") game.palco().provas.front() = "Monsenhor";
        game.show(label);
        game.tick(20);
        // A game whose start button cannot be tapped gets no picture of its explanation, but it
        // still waits the 70 ticks and plays on.
        if (game.canTap("temporizador.bt")) {
            gallery.shoot(game, "explicacao");
            game.tap("temporizador.bt");
        }
        game.tick(70);
        play(game);
    });
}

void shootAfter(Gallery& gallery, Harness& game, int ticks, const std::string& detail) {
    game.tick(ticks);
    gallery.shoot(game, detail);
}

// Moves from centre to centre, with one tick over the target so that the game can notice the
// object there before it is released.
void dragOnto(Harness& game, const std::string& object, const std::string& target) {
    game.press(game.node(object).bounds().centre());
    game.move(game.node(target).bounds().centre());
    game.tick();
    game.release();
}

void thinkingGames(Gallery& gallery) {
    filmTrial(gallery, "Captcha", [&](Harness& game) {
        for (const char* key : {"btb", "bta", "btd"}) game.tap(key);
        shootAfter(gallery, game, 1, "jogo");
        for (const char* key : {"btb", "btb"}) game.tap(key);
        shootAfter(gallery, game, 8, "erro");
    });
    filmTrial(gallery, "Josefino", [&](Harness& game) {
        game.tick(20);
        game.tap("bt2");
        shootAfter(gallery, game, 5, "jogo");
    });
    filmTrial(gallery, "Aline", [&](Harness& game) {
        for (const std::string k : {"1", "2", "3", "4", "5"}) {
            dragOnto(game, "papel" + k, "hit" + k);
            // Shot twice: after the second strip is in place and after the fifth.
            if (k == "2" || k == "5") shootAfter(gallery, game, 10, "tiras" + k);
        }
    });
    filmTrial(gallery, "Serena", [&](Harness& game) {
        gallery.shoot(game, "jogo");
        for (const char* cup : {"copo1", "copo2", "copo3"}) {
            // Finds the ball by checking which cup lies over it, so the script works wherever the
            // ball ends up.
            if (game.node(cup).overlaps(game.node("bolinha"))) game.tap(cup);
        }
        shootAfter(gallery, game, 9, "achou");
    });
    filmTrial(gallery, "Adamastor", [&](Harness& game) {
        dragOnto(game, "bilhete", "teste1");
        shootAfter(gallery, game, 8, "jogo");
    });
    filmTrial(gallery, "Fran", [&](Harness& game) {
        gallery.shoot(game, "mensagem");
        // The long wait comes before the faces are tapped; the second visit below waits for bt1
        // instead.
        game.tick(300);
        for (const char* face : {"bt2", "bt5"}) game.tap(face);
        shootAfter(gallery, game, 10, "jogo");
        for (const char* face : {"bt1", "bt4"}) game.tap(face);
        shootAfter(gallery, game, 10, "errou");

        // A second visit, at which the faces are entered right.
        game.show("inicial");
        game.palco().tempo = 45;
        game.show("Fran");
        game.tap("temporizador.bt");
        game.tick(10);
        // The page number of each shown face is the number of its button, so a face on page 3
        // becomes bt3. They are read early, before the wait for the buttons, and entered in the
        // same order.
        std::vector<std::string> faces;
        for (int k = 1; k <= 4; ++k)
            faces.push_back("bt" + std::to_string(game.clip("bloqueio.em" + std::to_string(k)).page()));
        game.tickUntil([&] { return game.canTap("bt1"); });
        for (const std::string& face : faces) game.tap(face);
        shootAfter(gallery, game, 20, "acertou");
    });
    filmTrial(gallery, "Chiquilina", [&](Harness& game) {
        // Taps the point where each piece lies, not the piece by its name.
        for (int k : {1, 4, 7, 10, 12, 13, 19}) game.tap(game.node("ca" + std::to_string(k)).position());
        shootAfter(gallery, game, 7, "jogo");
    });
}

void quickHandGames(Gallery& gallery) {
    filmTrial(gallery, "Chefe", [&](Harness& game) {
        // Fixes the draw after the opening has run, so the opening cannot use it up.
        game.palco().random.script({4});
        shootAfter(gallery, game, 20, "jogo");
        game.tickUntil([&] { return game.clip("trem").playing(); });
        game.palco().tempo = 2;  // Holds the closing ribbon back.
        shootAfter(gallery, game, 10, "trem");
        // Follows the picture before it, so it falls 30 ticks after the train was seen moving.
        shootAfter(gallery, game, 20, "carona");
    });
    filmTrial(gallery, "LocaDePedra", [&](Harness& game) {
        shootAfter(gallery, game, 111, "jogo");
        game.tap("bicho");
        shootAfter(gallery, game, 5, "cocegas");
    });
    filmTrial(gallery, "Arlete", [&](Harness& game) {
        // The tap is timed to the marker's page, so it lands on the same spot in every run.
        game.tickUntil([&] { return game.clip("marcador").page() == 20; });
        game.tap("bt");
        shootAfter(gallery, game, 6, "jogo");
    });
    filmTrial(gallery, "Mirelda", [&](Harness& game) {
        game.tap("bts");
        shootAfter(gallery, game, 6, "jogo");
    });
    filmTrial(gallery, "Armando", [&](Harness& game) { gallery.shoot(game, "jogo"); });
    filmTrial(gallery, "Rodrigo", [&](Harness& game) {
        // Forces the broken state so there is something to mend. The tool is picked first and then
        // used on the point where arr2 lies.
        game.go("arr2", "quebrado");
        shootAfter(gallery, game, 10, "jogo");
        game.tap("ferramentas.bt2");
        game.tap(game.node("arr2").position());
        shootAfter(gallery, game, 7, "conserto");
    });
    filmTrial(gallery, "Faniquito", [&](Harness& game) {
        gallery.shoot(game, "escolha");
        game.tap("bt1");
        // Sixteen puffs fill it for the "cheio" picture, and the seventeenth, below, leads to the
        // one named "estouro".
        for (int puff = 0; puff < 16; ++puff) game.tap("bttela");
        shootAfter(gallery, game, 2, "cheio");
        game.tap("bttela");
        shootAfter(gallery, game, 4, "estouro");
    });
    filmTrial(gallery, "Otávio", [&](Harness& game) {
        gallery.shoot(game, "jogo");
        game.tickUntil([&] { return game.clip("personagem").playing(); });
        // Kept low, as in Chefe, once the figure starts to move and before the picture 15 ticks
        // later.
        game.palco().tempo = 2;
        shootAfter(gallery, game, 15, "tombo");
    });
    filmTrial(gallery, "Convidado", [&](Harness& game) {
        for (const std::string star : {"2", "7", "4", "9"}) {
            // The wait comes before each star, so the four take 56 ticks in all.
            game.tick(14);
            game.tap("estrelas.estrela" + star);
        }
        shootAfter(gallery, game, 4, "jogo");
    });
}

const Scenes thinking("trial_thinking", thinkingGames);
const Scenes quickHand("trial_quick_hand", quickHandGames);

}  // namespace
}  // namespace vorlane
