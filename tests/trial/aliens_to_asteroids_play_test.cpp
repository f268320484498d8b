// How a player wins each minigame from Monique's aliens to Itinho's asteroids.

#include "platform/assets.h"
#include "trial/minigame_play.h"

namespace vorlane {
namespace {

Point centreOf(Hand& hand, std::string_view path) {
    return hand.game.node(path).bounds().centre();
}

void carry(Hand& hand, std::string_view object, std::string_view target) {
    // Spreading the move over 14 ticks takes the object through points between the two centres,
    // one for each tick, instead of jumping there. Both centres are read before the press.
    hand.drag(centreOf(hand, object), centreOf(hand, target), 14);
}

/// Waits for a control to appear, and takes a moment to notice it.
auto tapOnSight(const char* path) {
    // The returned turn keeps only the pointer, so the path must outlive the table of plays, as a
    // string literal does.
    return [path](Hand& hand) {
        // A false result means that the trial ended first, so nothing is tapped.
        if (!hand.waitFor([&] { return hand.game.canTap(path); })) return;
        hand.react();
        hand.tap(path);
    };
}

void findAlien(Hand& hand) {
    hand.wait(50);
    hand.tap("tabela.toque");
}

void guessInOrder(Hand& hand) {
    // A right guess ends the trial by bringing tempo to 0, which also stops the loop.
    for (int k = 1; k <= 12 && hand.game.palco().tempo > 0; ++k) hand.tap("ca" + std::to_string(k));
}

void hideJelly(Hand& hand) {
    hand.tap("bt3");
    // This condition never holds, so the turn lasts until the trial is over. Otherwise the turn
    // would be called again and would tap bt3 again.
    hand.waitFor([] { return false; });
}

void makePizza(Hand& hand) {
    hand.wait(16);
    const int order = hand.game.clip("tela").page();
    hand.tap("tela.bt");
    for (int k = 1; k <= 4; ++k) {
        // Orders 1 and 2 want one flavour on all four slices. From 3 on the pizza is halved: (k +
        // 1) / 2 gives flavour 1 for slices 1 and 2, and flavour 2 for slices 3 and 4.
        const int flavour = order < 3 ? order : (k + 1) / 2;
        if (!hand.game.clip("sabores").isOn(flavour)) hand.tap("sabores.bt" + std::to_string(flavour));
        hand.tap("fatia" + std::to_string(k) + ".bt");
    }
}

/// Tries each colour in turn at each place of the recipe, and remembers the ones that held.
void mixColours(Hand& hand) {
    static constexpr const char* kItems[] = {"itemvermelho", "itemamarelo", "itemazul"};
    // One counter for each place in the recipe, indexed by how many colours have held so far.
    int guesses[5] = {};
    while (hand.playing() && hand.game.palco().pontos == 0) {
        const int poured = hand.game.clip("experiencia").page() - 1;
        carry(hand, kItems[guesses[poured] % 3], "hit");
        // A page above 6 after the drop marks a wrong colour. Only this place moves on to its next
        // colour, so the places already solved keep theirs when the recipe is poured again.
        if (hand.game.clip("experiencia").page() > 6) ++guesses[poured];
        hand.waitFor([&] { return hand.game.node("itemazul").visible(); });
        hand.react();
    }
}

void swatMosquito(Hand& hand) {
    hand.waitFor([&] { return centreOf(hand, "mosquito").x < 760; });
    hand.wait(24);
    // The path is looked up again at this moment, so the tap lands where the mosquito is after the
    // 24 ticks, not where it was first seen.
    hand.tap("mosquito");
}

void tapGoodHeads(Hand& hand) {
    hand.waitFor([&] { return hand.game.clip("boneco").page() == 10; });
    hand.react();
    hand.tap("boneco.bt");
}

void treatAnimal(Hand& hand) {
    hand.react();
    hand.game.clip("animal").isOn(1) ? carry(hand, "osso", "animal") : carry(hand, "animal", "hit2");
}

void completeSum(Hand& hand) {
    hand.wait(90);
    // With 5 and 12 on show the difference is 7, which taps bt7. This works only while the
    // difference is a single digit, since the number names the button.
    const int missing = std::stoi(hand.game.text("numero2texto")) - std::stoi(hand.game.text("numero1texto"));
    hand.tap("bt" + std::to_string(missing));
}

void dance(Hand& hand) {
    hand.react();
    const Clip& dancer = hand.game.clip("movimento");
    for (int tap = 1; tap <= 5; ++tap) {
        // No tap is made on pages 4 to 18, where the dancer is still busy with the last one.
        hand.waitFor([&] { return dancer.page() < 4 || dancer.page() >= 19; });
        hand.tap("movimento.bt");
    }
}

void bedKitten(Hand& hand) {
    hand.react();
    carry(hand, "gatinho", "hitgato");
}

void translate(Hand& hand) {
    hand.wait(40);
    for (const Element& entry : texts("trial/translation").children) {
        if (entry["english"] != hand.game.text("word")) continue;
        // Reading txt1 is enough: if it is not the translation, the other button must be.
        hand.tap(hand.game.text("txt1") == entry["translation"] ? "bt1" : "bt2");
        return;
    }
}

/// Commits to each step a moment before taking it, so only the watcher's warning keeps it safe.
void sneak(Hand& hand) {
    const Clip& watcher = hand.game.clip("arthur");
    // The page is judged before react(), so the tap falls eight ticks later, when the watcher may
    // already be past page 103.
    if (!hand.waitFor([&] { return watcher.page() > 60 && watcher.page() < 103; })) return;
    hand.react();
    hand.tap("hectorv");
    EXPECT_FALSE(watcher.isOn("viu"));
}

void crackAsteroid(Hand& hand) {
    hand.waitFor([&] { return hand.game.clip("asteroide2").isOn(1); });
    hand.react();
    hand.tap("asteroide2");
}

// The label opens the minigame and names the test. The third value is the seed of the draws, which
// is 1 where a row leaves it out.
const WinningPlay kPlays[] = {
    {"Monique", findAlien},
    {"Ana", guessInOrder, 3},
    {"Clayton", tapOnSight("karaoke.bt")},
    {"Larissa", hideJelly},
    {"Nick", makePizza},
    {"Morte", tapOnSight("bt2")},
    {"Feliz", mixColours},
    {"Malena", tapOnSight("toqueagulha")},
    {"Kira", tapOnSight("btsim")},
    {"Bigode", swatMosquito},
    {"Socorro", tapGoodHeads},
    {"Vanessa", treatAnimal},
    {"Pâmela", completeSum},
    {"Thiago", tapOnSight("bt1")},
    {"Carol", dance},
    {"Cátia", bedKitten},
    {"Lenny", translate},
    {"Hector", sneak},
    {"Itinho", crackAsteroid},
};

INSTANTIATE_TEST_SUITE_P(AliensToAsteroids, EveryMinigame, testing::ValuesIn(kPlays), playName);

}  // namespace
}  // namespace vorlane
