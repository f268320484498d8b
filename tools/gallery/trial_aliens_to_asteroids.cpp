/*
 * Films a set of minigames by driving them as a player would, waiting on the state of their clips
 * where timing matters. The functions at the top return small scripts, and a table strings these
 * together for each game. One shared routine opens the game, shoots the explanation, starts the
 * clock and then plays the scripts in order, with a picture after each. The scripts copy their
 * arguments, since they are built along with the table and run much later.
 */
#include "gallery.h"

namespace vorlane {
namespace {

using Script = Gallery::Script;

/// Taps each control as soon as it can be reached, then lets some ticks pass.
Script taps(std::vector<const char*> paths, int ticks) {
    // Waiting before each tap lets one list cover controls that appear one after another. With no
    // paths it is a plain wait, and taps({}, 0) does nothing, which gives a picture of the game as
    // it stands.
    return [=](Harness& game) {
        for (const char* path : paths) {
            game.tickUntil([&] { return game.canTap(path); });
            game.tap(path);
        }
        game.tick(ticks);
    };
}

Script carry(const char* object, const char* target) {
    return [=](Harness& game) {
        game.press(game.node(object).bounds().centre());
        game.move(game.node(target).bounds().centre());
        // The object is held over the target for 7 ticks before it is let go.
        game.tick(7);
        game.release();
    };
}

// Stops as soon as the clip stands on the page, so the picture does not depend on a fixed count of
// ticks.
Script until(const char* path, Page page) {
    return [=](Harness& game) { game.tickUntil([&] { return game.clip(path).isOn(page); }); };
}

/// Jumps to a page that only luck would lead to.
Script playFrom(const char* path, Page page) {
    return [=](Harness& game) {
        game.run([&] { game.clip(path).play(page); });
        game.tick(8);
    };
}

void findJelly(Harness& game) {
    game.tick(30);
    // Jumps the clip to its page "Quatro" instead of waiting for it to get there.
    game.go("gelatina2", "Quatro");
    game.tick(12);
}

void guessRight(Harness& game) {
    // Tries ca1, ca2 and so on, passing over those that cannot be tapped, until tempo is down to
    // zero. Nothing here ticks the game, so it is the taps that must bring tempo down.
    for (int k = 1; game.palco().tempo > 0; ++k) {
        const std::string guess = "ca" + std::to_string(k);
        if (game.canTap(guess)) game.tap(guess);
    }
    game.tick(12);
}

struct Film {
    const char* host;
    std::vector<Script> moments;  ///< Played one after the other, with a picture of each.
};

// Must be defined above `scenes`, which reads it, since objects in one file are constructed in
// order of definition.
const Film kFilms[] = {
    {"Monique", {taps({}, 0), taps({"tabela.toque"}, 6)}},
    {"Ana", {taps({"ca2", "ca7"}, 10), guessRight}},
    {"Clayton", {until("karaoke", 58), taps({"karaoke.bt"}, 6)}},
    {"Larissa", {taps({}, 0), taps({"bt4"}, 116), findJelly}},
    {"Nick",
     {taps({}, 0), taps({"tela.bt", "fatia1.bt", "sabores.bt2", "fatia2.bt", "fatia3.bt"}, 8),
      taps({"fatia4.bt"}, 10)}},
    {"Morte", {taps({}, 0), taps({"bt1"}, 12)}},
    {"Feliz", {carry("itemvermelho", "hit"), playFrom("experiencia", 7)}},
    {"Malena", {until("agulha", 16), taps({"toqueagulha"}, 6), until("agulha", 30)}},
    {"Kira", {taps({}, 40), taps({"btsim"}, 40), taps({"btnao", "btsim", "btsim", "btnao", "btsim"}, 20)}},
    {"Bigode", {taps({}, 0), taps({"mosquito"}, 4)}},
    {"Socorro", {until("boneco", 20), until("boneco", 80)}},
    {"Vanessa", {carry("osso", "hit1"), carry("animal", "hit2")}},
    {"Pâmela", {taps({"bt0"}, 16)}},
    {"Thiago", {taps({}, 0), taps({"bt3"}, 34), taps({}, 30)}},
    {"Carol",
     {taps({"movimento.bt", "movimento.bt"}, 16), playFrom("movimento", 19), until("temporizador", 110)}},
    {"Cátia", {carry("gatinho", "hitgato")}},
    {"Lenny", {taps({"bt1"}, 8), taps({"bt2"}, 8)}},
    {"Hector", {until("arthur", 110), until("arthur", 20), taps({"hectorv"}, 10)}},
    {"Itinho", {taps({"asteroide2"}, 9)}},
};

const Scenes scenes("trial", [](Gallery& gallery) {
    for (const Film& film : kFilms) {
        gallery.film(film.host, [&](Harness& game) {
            game.show(film.host);
            game.tick(20);
            gallery.shoot(game, "explicacao");
            game.tap("temporizador.bt");
            game.tick(40);
            int shot = 0;
            for (const Script& moment : film.moments) {
                moment(game);
                // Numbered from 1, because shot is raised before it is used: the first moment
                // gives jogo1.
                gallery.shoot(game, "jogo" + std::to_string(++shot));
            }
        });
    }
});

}  // namespace
}  // namespace vorlane
