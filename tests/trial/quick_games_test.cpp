// Winning plays of the minigames from the number hunt to the ghost photo.

#include <algorithm>

#include "core/names.h"
#include "platform/assets.h"
#include "trial/minigame_play.h"

namespace vorlane {
namespace {

std::string numbered(const char* name, int number) {
    return name + std::to_string(number);
}

void playNumberHunt(Hand& hand) {
    hand.react();
    // Decided once, before the first tap, so the search keeps one direction: up with btMais when
    // the two numbers start out equal, otherwise down with btMenos.
    const bool atBottom =
        std::stoi(hand.game.text("perguntatexto")) == std::stoi(hand.game.text("textoresposta"));
    const int before = hand.game.palco().pontos;
    // A change in pontos ends the search, so a first tap that already scores skips the loop.
    // Without the playing() test, a search that never scores would not stop.
    const auto searching = [&] { return hand.playing() && hand.game.palco().pontos == before; };
    hand.tap("btMenos");  // The bottom of the range may itself be the number.
    while (searching()) hand.tap(atBottom ? "btMais" : "btMenos");
}

void playCoinToss(Hand& hand) {
    hand.waitFor([&] { return hand.game.canTap("btGirar"); });
    hand.react();
    hand.tap("btGirar");
}

/// Takes a cell of the line that it is nearest to completing.
void playTicTacToe(Hand& hand) {
    // The lines through the centre come first and a tie keeps the earlier find. On an empty board
    // each line is worth 0, so cell 5 is chosen.
    static constexpr int kLines[][3] = {{5, 1, 9}, {5, 3, 7}, {5, 2, 8}, {5, 4, 6},
                                        {1, 2, 3}, {1, 4, 7}, {3, 6, 9}, {7, 8, 9}};
    hand.react();
    const auto mark = [&](int cell) { return hand.game.clip(numbered("fundo", cell)).page(); };
    int choice = 5;
    int best = -100;
    for (const auto& line : kLines) {
        int worth = 0;
        // A cell on page 2 adds 1 and one on page 3 takes away 5. Two 2s beside a free cell make 2
        // and beat an untouched line at 0, while a 3 beside a 2 makes -4, so a spoilt line is used
        // only when no better one has a free cell.
        for (const int cell : line) worth += mark(cell) == 2 ? 1 : mark(cell) == 3 ? -5 : 0;
        for (const int cell : line) {
            if (mark(cell) == 1 && worth > best) std::tie(choice, best) = std::pair(cell, worth);
        }
    }
    hand.tap(numbered("bt", choice));
}

void playTrivia(Hand& hand) {
    hand.wait(150);
    for (const Element& question : texts("trial/trivia").children) {
        if (question["text"] == hand.game.text("textopergunta")) hand.tap("bt" + question["right"]);
    }
}

void playDonut(Hand& hand) {
    if (hand.game.canTap("suco.bt")) {
        hand.react();
        hand.tap("suco.bt");
    } else if (hand.game.canTap("caixa.bt")) {
        hand.react();
        hand.tap("caixa.bt");
    } else {
        hand.tap("rosca.bt");
    }
}

void sortInto(Hand& hand, const char* bins) {
    hand.react();
    const Clip& item = hand.game.clip("item");
    // The item's page picks the bin: page 2 with the stem teste drags to teste2.
    hand.drag(item.position(), hand.game.node(numbered(bins, item.page())).position(), 12);
}

/// Holds the car throughout, and heeds only what has been in sight for a quarter of a second.
void playDrivingTest(Hand& hand) {
    const Node& star = hand.game.node("estrela2");
    const Node& obstacle = hand.game.node("obstaculo");
    Point finger = hand.game.node("viatura").bounds().centre();
    hand.game.press(finger);
    for (double lane = finger.y; hand.playing(); hand.wait(1)) {
        if (star.x() > finger.x - 100 && star.x() < 700) lane = star.y();
        // Tested after the star, so dodging the obstacle wins when both are near. The lanes lie at
        // 267 and 419, and their sum less the obstacle's y gives the other one: 267 leads to 419,
        // and 419 to 267.
        if (obstacle.x() > finger.x - 110 && obstacle.x() < finger.x + 240) lane = 267 + 419 - obstacle.y();
        // At most 30 a tick, so a change of lane, 152 apart, takes six ticks.
        finger.y += std::clamp(lane - finger.y, -30.0, 30.0);
        hand.game.move(finger);
    }
}

void playRockPaperScissors(Hand& hand) {
    static constexpr const char* kWinners[] = {"btPapel", "btTesoura", "btPedra"};
    hand.wait(20);
    hand.tap(kWinners[hand.game.clip("mao").page() - 1]);
}

void playButtonPanel(Hand& hand) {
    for (const char* button : {"bt1", "bt2", "bt4"}) {
        hand.react();
        hand.tap(button);
    }
}

void playRhymes(Hand& hand) {
    hand.wait(30);
    hand.tap(hand.game.node(hand.game.text("texto2").ends_with("ar") ? "texto2" : "texto1").position());
}

void playComments(Hand& hand) {
    hand.wait(30);
    hand.tap(contains(textLines("trial/comments_loving"), hand.game.text("texto")) ? "btPositivo"
                                                                                   : "btNegativo");
}

void playPhoneSums(Hand& hand) {
    hand.react();
    hand.tap("celular.bt");
    hand.wait(20);
    const std::string& sum = hand.game.text("texto");
    // stoi stops at the first character that is no digit and accepts a leading plus: "12+7" gives
    // 12, then "+7" gives 7, so 19. A space right after the plus, or a text without one, would
    // throw.
    const int result = std::stoi(sum) + std::stoi(sum.substr(sum.find('+')));
    hand.tap(hand.game.node(std::stoi(hand.game.text("texto2")) == result ? "texto2" : "texto1").position());
}

/// Tries the six places in turn, without waiting for the jelly to peek.
void playFindTheJelly(Hand& hand) {
    const int before = hand.game.palco().pontos;
    for (int place = 1; place <= 6 && hand.game.palco().pontos == before; ++place) {
        hand.tap(hand.game.node(numbered("objeto", place)).position());
        hand.react();
    }
    hand.wait(15);
}

void playFridgeRaid(Hand& hand) {
    const int pose = hand.game.clip("edu").page();
    // The pose is judged before the reaction time and not again after it. Outside pages 48 to 81
    // the call just lets that time pass.
    const bool dozing = pose >= 48 && pose <= 81;
    hand.react();
    if (dozing) hand.tap("geladeira");
}

/// For the games that ask only for a tap on something that moves about: the finger goes where it was seen.
WinningPlay chase(const char* label, const char* path) {
    // The path is captured by value because the play runs after chase has returned.
    return {label, [path](Hand& hand) {
                const auto seen = hand.game.reach(path);
                if (!seen) return;
                hand.react();
                hand.tap(*seen);
            }};
}

const WinningPlay kPlays[] = {
    {"numero", playNumberHunt},
    {"moeda", playCoinToss},
    {"jogodavelha", playTicTacToe},
    {"trivia", playTrivia},
    {"Afonso", playDonut},
    {"Beni", [](Hand& hand) { sortInto(hand, "teste"); }},
    {"Caio", playDrivingTest},
    {"Haike", playRockPaperScissors},
    {"Homem-Pipoca", playButtonPanel},
    {"Huguinho", playRhymes},
    {"Karen", playComments},
    {"Manuela", [](Hand& hand) { sortInto(hand, "colisao"); }},
    {"Rosimeri", playPhoneSums},
    chase("Ruth", "computador.bt"),
    {"Theodoro", playFindTheJelly},
    {"Eduardo", playFridgeRaid},
    chase("Horácio", "horacio"),
};

// GoogleTest accepts only unique names of ASCII letters, digits and underscores, so playName must
// cope with labels such as Homem-Pipoca and Horácio.
INSTANTIATE_TEST_SUITE_P(QuickGames, EveryMinigame, testing::ValuesIn(kPlays), playName);

}  // namespace
}  // namespace vorlane
