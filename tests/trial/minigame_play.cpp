#include "trial/minigame_play.h"

#include "game.h"
#include "platform/stage.h"

namespace vorlane {
namespace {

constexpr int kTicksPerTap = 5;
constexpr int kTimeOutPage = 90;

}  // namespace

bool Hand::playing() const {
    const Node* clock = game.find("temporizador");
    return clock && !game.clip("temporizador").isOn("treino") &&
           game.clip("temporizador").page() < kTimeOutPage;
}

void Hand::wait(int ticks) {
    for (; ticks > 0 && playing(); --ticks) game.tick();
}

bool Hand::waitFor(const std::function<bool()>& condition) {
    while (playing() && !condition()) game.tick();
    return playing();
}

bool Hand::tap(std::string_view path) {
    const auto point = game.reach(path);
    point ? tap(*point) : wait(1);
    return point.has_value();
}

void Hand::tap(Point point) {
    if (playing()) game.tap(point);
    wait(kTicksPerTap);
}

void Hand::drag(Point from, Point to, int ticks) {
    game.press(from);
    for (int step = 1; step <= ticks; ++step) {
        game.move(from + (to - from) * (1.0 * step / ticks));
        wait(1);
    }
    game.release();
    wait(kTicksPerTap);
}

std::string playName(const testing::TestParamInfo<WinningPlay>& row) {
    std::string name = row.param.label;
    std::erase_if(name, [](unsigned char c) { return !std::isalnum(c); });
    return name;
}

void startMinigame(Harness& game, const std::string& label) {
    game.beginSeason();
    game.palco().provadorei = label;
    game.show(label);
    if (game.canTap("temporizador.bt")) game.tap("temporizador.bt");
}

TEST_P(EveryMinigame, CanBeWonAtAHumanPace) {
    CheckedGame game(GetParam().seed);
    startMinigame(game, GetParam().label);
    Hand hand(game);
    std::set<std::string> blemishes;
    while (hand.playing()) {
        const long before = game.palco().stage().now();
        GetParam().turn(hand);
        if (game.palco().stage().now() == before) hand.wait(1);
        for (const std::string& blemish : game.blemishes()) blemishes.insert(blemish);
    }
    EXPECT_GE(game.palco().pontos, game.palco().limitepontos);
    EXPECT_LE(game.palco().pontos, 302) << "a score this high counts as cheating";
    EXPECT_EQ(blemishes, std::set<std::string>{});
}

TEST(EveryMinigameLeftAlone, RunsOutToTheResultWithoutReachingItsTarget) {
    for (const CatalogEntry& entry : gameCatalog()) {
        if (entry.kind != CatalogEntry::minigame) continue;
        SCOPED_TRACE(entry.name);
        CheckedGame game;
        startMinigame(game, entry.name);
        Hand(game).waitFor([] { return false; });
        // Luck alone can win two: the train ride has no control, and Socorro pays for each robot left alone.
        if (!contains({"Chefe", "Socorro"}, entry.name)) {
            EXPECT_LT(game.palco().pontos, game.palco().limitepontos);
        }
        game.tickUntil([&game] { return game.screen() == "resultadoprova"; }, 60);
    }
}

}  // namespace vorlane
