// What counts as words hidden under a control. Every test that looks for blemishes, and the gallery, judge
// each screen by this: a few parts are laid on the main menu, in a stretch of sky where nothing else stands.

#include "support/game_test.h"

namespace vorlane {
namespace {

struct Layering {
    const char* name;
    std::function<void(Node& screen)> lay;
    bool clash;

    friend void PrintTo(const Layering& layering, std::ostream* out) { *out << layering.name; }
};

constexpr Point kSky{400, 250};

Node& addSentence(Node& screen) {
    return screen.add("body", kSky,
                      {{"name", "frase"}, {"w", "300"}, {"h", "40"}, {"text", "Uma frase que corre"}});
}

Node& addButton(Node& screen, Point at, const char* width = "120") {
    Node& button = screen.add("button", at, {{"name", "botao"}, {"w", width}, {"text", "OK"}});
    button.onTap([] {});
    return button;
}

const Layering kLayerings[] = {
    {"a button over the end of a sentence",
     [](Node& screen) {
         addSentence(screen);
         addButton(screen, kSky + Point{120, 0});
     },
     true},
    {"a button over its own words", [](Node& screen) { addButton(screen, kSky); }, false},
    {"a sentence laid over a button",
     [](Node& screen) {
         addButton(screen, kSky + Point{120, 0});
         addSentence(screen);
     },
     false},
    {"a see-through zone over a sentence",
     [](Node& screen) {
         addSentence(screen);
         screen.add("zone", kSky, {{"w", "300"}, {"h", "60"}}).onTap([] {});
     },
     false},
    {"a sentence that a plain board already hides",
     [](Node& screen) {
         addSentence(screen);
         screen.add("box", kSky, {{"w", "340"}, {"h", "70"}, {"fill", "parchment"}});
         addButton(screen, kSky + Point{120, 0});
     },
     false},
    {"a mark that a piece covers whole, as a slot under its tile",
     [](Node& screen) {
         screen.add("body", kSky, {{"w", "40"}, {"h", "30"}, {"text", "3"}});
         addButton(screen, kSky, "140");
     },
     false},
    {"a button behind an open panel's veil",
     [](Node& screen) {
         addSentence(screen);
         addButton(screen, kSky + Point{120, 0});
         screen.add("veil", {}, {{"solid", "true"}});
     },
     false},
    {"a sentence dimmed by a veil under the panel's own button",
     [](Node& screen) {
         addSentence(screen);
         screen.add("veil", {}, {{"solid", "true"}});
         addButton(screen, kSky + Point{120, 0});
     },
     true},
};

class WordsUnderAControl : public GameTest, public testing::WithParamInterface<Layering> {};

TEST_P(WordsUnderAControl, AreABlemishOnlyWhereTheControlHidesWordsThatWouldShow) {
    show("inicial");
    ASSERT_EQ(blemishes(), Names{});
    run([this] { GetParam().lay(palco().screen()); });
    const Names expected =
        GetParam().clash ? Names{"frase \"Uma frase que corre\" lies under botao"} : Names{};
    EXPECT_EQ(blemishes(), expected);
}

INSTANTIATE_TEST_SUITE_P(Layerings, WordsUnderAControl, testing::ValuesIn(kLayerings),
                         [](const testing::TestParamInfo<Layering>& info) {
                             std::string name = info.param.name;
                             std::erase_if(name, [](unsigned char c) { return !std::isalnum(c); });
                             return name;
                         });

}  // namespace
}  // namespace vorlane
