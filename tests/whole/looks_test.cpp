// What counts as a blemish: words hidden under a control, text drawn too small, names that crowd each other.
// Every test that looks for blemishes, and the gallery, judge each screen by this: a few parts are laid on
// the main menu, in a stretch of sky where nothing else stands.

#include "core/cast.h"
#include "core/cast_grid.h"
#include "platform/fonts.h"
#include "platform/typesetter.h"
#include "season/affinity.h"
#include "season/season.h"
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

using Looks = GameTest;

TEST_F(Looks, ATextThatShrinksBelowTheSmallestReadableSizeToFitIsABlemish) {
    show("inicial");
    run([this] {
        palco().screen().add("body", kSky,
                             {{"name", "frase"}, {"w", "90"}, {"h", "24"}, {"text", "Uma frase que corre"}});
    });
    EXPECT_EQ(blemishes(), Names{"frase \"Uma frase que corre\" shrinks too small to fit"});
}

/// How far the letters of a centred text reach to either side of its centre.
double halfWidth(const Node& label) {
    const Text& text = std::get<Text>(label.appearance().look);
    const TextBlock block = typeset(text, label.size());
    double widest = 0;
    for (const std::string& line : block.lines) widest = std::max(widest, fonts::width(text.font, line));
    return widest * block.size / 2;
}

// The longest names side by side, in the closest rows of cards that the game has.
TEST_F(Looks, LongNamesOnCardsReadWellAndKeepClearOfTheirNeighbours) {
    show("inicial");
    for (Grid grid : {Grid::presenter, Grid::customCast}) {
        const Names row = {"Adamastor", "Homem-Pipoca", "LocaDePedra", "Monsenhor", "Old Maids"};
        CastGrid* cells = nullptr;
        run([&] { cells = &CastGrid::open(palco(), grid, row); });
        tick(30);
        EXPECT_EQ(blemishes(), Names{});
        for (int i = 0; i < cells->count(); ++i) {
            const Node& label = cells->cell(i).child("icon.texto");
            EXPECT_EQ(label.text(), row[i]);
            if (i == 0) continue;
            const Node& before = cells->cell(i - 1).child("icon.texto");
            EXPECT_LT(halfWidth(label) + halfWidth(before),
                      label.bounds().centre().x - before.bounds().centre().x)
                << row[i];
        }
        run([&] { CastGrid::close(palco(), grid); });
    }
}

// The longest names in each kind of cell and on the hub: one that can break keeps within its card on two
// lines, and one that cannot runs past it on a plate whose ends keep clear of its letters.
TEST_F(Looks, LongNamesKeepWithinTheirCardsInEveryKindOfCell) {
    const auto check = [this](const Node& pipoca, const Node* stone, const std::string& where) {
        EXPECT_EQ(blemishes(), Names{}) << where;
        const Node& label = pipoca.child("texto");
        EXPECT_EQ(typeset(std::get<Text>(label.appearance().look), label.size()).lines.size(), 2U) << where;
        // Small cells' plates stand a little past their sides, as the layout draws them.
        EXPECT_LE(pipoca.child("placa").bounds().width(), pipoca.bounds().width() + 4) << where;
        if (stone) {
            EXPECT_GE(stone->child("placa").size().width - 2 * halfWidth(stone->child("texto")), 5.9)
                << where;
        }
    };
    show("inicial");
    const Names row = {"Homem-Pipoca", "LocaDePedra", "Adamastor", "Monsenhor"};
    for (Grid grid : {Grid::ranking, Grid::ballot, Grid::roulette, Grid::successor, Grid::choices,
                      Grid::presenter, Grid::customCast}) {
        CastGrid* cells = nullptr;
        run([&] { cells = &CastGrid::open(palco(), grid, row); });
        tick(30);
        check(cells->cell(0).child("icon"), &cells->cell(1).child("icon"), cells->name());
        run([&] { CastGrid::close(palco(), grid); });
    }
    midSeason();
    palco().p[2] = palco().jogadores.at(1) = "Homem-Pipoca";
    show("principal");
    tick(30);
    check(node("icone2"), nullptr, "hub");
}

// A full house under a title: the last row keeps clear of the footer's gold line, no card lies on another,
// and the player's badge leaves the corners of the portrait free.
TEST_F(Looks, FullGridsKeepClearOfTheFooter) {
    show("inicial");
    Names house(allCharacters().begin(), allCharacters().begin() + 20);
    palco().jogador = house[6];
    for (Grid grid : {Grid::ranking, Grid::royalDecision, Grid::revenge, Grid::roulette, Grid::successor,
                      Grid::subjects}) {
        CastGrid* cells = nullptr;
        run([&] { cells = &CastGrid::open(palco(), grid, house); });
        tick(30);
        EXPECT_EQ(blemishes(), Names{});
        for (int i = 0; i < cells->count(); ++i) {
            const Rect box = cells->cell(i).child("icon").bounds();
            EXPECT_LE(box.bottom + 3, 396) << cells->name() << " " << house[i];  // With its shadow.
            for (int before : {i % 5 ? i - 1 : -1, i - 5}) {
                const bool apart = before < 0 || !box.overlaps(cells->cell(before).child("icon").bounds());
                EXPECT_TRUE(apart) << cells->name() << " " << house[i];
            }
        }
        const Rect portrait = cells->cell(6).child("icon.retrato").bounds();
        const Rect badge = cells->cell(6).child("icon.status").bounds();
        if (grid == Grid::ranking || grid == Grid::roulette) {
            EXPECT_FALSE(badge.contains({portrait.left + 4, portrait.top + 4})) << cells->name();
            EXPECT_FALSE(badge.contains({portrait.right - 4, portrait.top + 4})) << cells->name();
        }
        run([&] { CastGrid::close(palco(), grid); });
    }
}

/// Every name plate that shows on or under a node.
void collectPlates(const Node& node, std::vector<const Node*>& plates) {
    if (!node.visible()) return;
    if (node.name() == "placa") plates.push_back(&node);
    for (const auto& child : node.children()) collectPlates(*child, plates);
}

struct CastScreen {
    const char* name;
    std::function<void(Harness&)> open;
    const char* pipoca;  ///< Homem-Pipoca's card.

    friend void PrintTo(const CastScreen& screen, std::ostream* out) { *out << screen.name; }
};

// The smallest cards with plates, where the longest names need more room than their plates give.
const CastScreen kCastScreens[] = {
    {"custom cast",
     [](Harness& game) {
         for (const Special& special : specials()) game.palco().*special.flag = 2;
         game.palco().salvar();
         game.show("personalizacao");
     },
     "indico3.Homem-Pipoca.icon"},
    {"presenter's cast",
     [](Harness& game) {
         game.show("apresentador");
         game.tap("btnovatemporada");
         game.tap("ahistoria.bt1");
     },
     "indicoA.Homem-Pipoca.icon"},
    {"character selection",
     [](Harness& game) {
         game.palco().tutorial = 9;
         game.show("selecao");
     },
     "icone6"},
};

class SmallCards : public GameTest, public testing::WithParamInterface<CastScreen> {};

TEST_P(SmallCards, ShowTheFaceBehindATwoLinePlateAndKeepEveryPlateClearOfTheOthers) {
    GetParam().open(*this);
    tick(30);
    EXPECT_EQ(blemishes(), Names{});

    // His eyes and mask lie in the upper 57% of his portrait.
    const Rect portrait = node(std::string(GetParam().pipoca) + ".retrato").bounds();
    const Rect plate = node(std::string(GetParam().pipoca) + ".placa").bounds();
    EXPECT_GE(plate.top, portrait.top + 0.57 * portrait.height());

    std::vector<const Node*> plates;
    collectPlates(palco().screen(), plates);
    for (std::size_t i = 0; i < plates.size(); ++i) {
        for (std::size_t j = i + 1; j < plates.size(); ++j) {
            EXPECT_FALSE(plates[i]->overlaps(*plates[j]))
                << plates[i]->path() << " meets " << plates[j]->path();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallCards, testing::ValuesIn(kCastScreens),
                         [](const testing::TestParamInfo<CastScreen>& info) {
                             std::string name = info.param.name;
                             std::erase_if(name, [](unsigned char c) { return !std::isalnum(c); });
                             return name;
                         });

/// A moment at which the overlays come above a screen that has a title, controls and badges at their
/// usual places.
struct OverlaidScreen {
    const char* name;
    std::function<void(Harness&)> open;
    std::function<void(Palco&)> overlay;

    friend void PrintTo(const OverlaidScreen& screen, std::ostream* out) { *out << screen.name; }
};

void grantAndLike(Palco& palco) {
    palco.conquistar(3);
    goodStep(palco, "Chorona");
}

const OverlaidScreen kOverlaidScreens[] = {
    {"the hub", [](Harness& game) { game.show("principal"); }, grantAndLike},
    {"a profile card",
     [](Harness& game) {
         game.show("principal");
         game.go("perfil", "Chorona");
     },
     [](Palco& palco) {
         badStep(palco, "Chorona");
         palco.notificacao.clear();
     }},
    {"the first lesson",
     [](Harness& game) {
         game.show("principal");
         game.go("ajuda", 2);
     },
     grantAndLike},
    {"the notification panel",
     [](Harness& game) {
         game.palco().notificar("gostou", "Aline");
         game.show("principal");
     },
     [](Palco& palco) { goodStep(palco, "Aline"); }},
    {"the exile trial",
     [](Harness& game) {
         Palco& palco = game.palco();
         palco.exilio = palco.eliminados;
         for (std::string name : {palco.rival, palco.conselheiro, palco.jogador}) eliminar(palco, name);
         game.show("provadoexilio");
     },
     [](Palco& palco) { palco.conquistar(23); }},
    {"the prince's roulette",
     [](Harness& game) {
         game.palco().random.script({1, 2, 4, 3});
         game.show("alteza");
     },
     [](Palco& palco) { goodStep(palco, "Chorona"); }},
    {"the main menu", [](Harness& game) { game.show("inicial"); },
     [](Palco& palco) { goodStep(palco, "Chorona"); }},
    {"the account's alert",
     [](Harness& game) {
         game.show("inicial");
         game.go("alertalogin", "erro");
         game.memory.full = true;
     },
     [](Palco& palco) { palco.salvar(); }},
};

class Overlays : public GameTest, public testing::WithParamInterface<OverlaidScreen> {};

// The toast, the reaction ribbon and the save notice take no taps, so a finger goes through them to
// whatever they hide.
TEST_P(Overlays, RestInsideTheWindowAndHideNoControlTitleOrBadge) {
    midSeason();
    GetParam().open(*this);
    tick(30);
    run([this] { GetParam().overlay(palco()); });
    for (int ticks = 0; ticks < 160; ++ticks) {
        tick();
        ASSERT_EQ(overlayBlemishes(), Names{}) << "after " << ticks << " ticks";
    }
}

// The hub's way on stands beside its caption: a notice that must rest at the foot rests over the caption.
TEST_F(Looks, TheSaveNoticeLeavesTheHubsWayOnFree) {
    midSeason();
    show("principal");
    memory.full = true;
    run([this] { palco().salvar(); });
    tick(30);
    const Clip& notice = palco().overlay("salvamento");
    ASSERT_TRUE(notice.showing());
    EXPECT_FALSE(notice.overlaps(node("novo")));
}

// Where a place hides no word, the ribbon takes it: not one that hides the caption below a button, nor one
// over the middle of a page because of what the page's setting hides.
TEST_F(Looks, TheReactionRibbonHidesNoWordWhereAPlaceIsFree) {
    midSeason();
    for (const auto& [screen, script] :
         {std::pair{"inicial", std::vector<int>{}}, {"alteza", {1, 2, 4, 3}}}) {
        palco().random.script(script);
        show(screen);
        tick(30);
        run([this] { goodStep(palco(), "Chorona"); });
        tick(20);
        Clip& ribbon = palco().overlay("faixar");
        ASSERT_TRUE(ribbon.showing()) << screen;
        for (Node* words : visibleTexts()) {
            const auto ofRibbon = [&ribbon](const Node* node) {
                for (; node; node = node->parent()) {
                    if (node == &ribbon) return true;
                }
                return false;
            };
            if (!ofRibbon(words)) {
                EXPECT_FALSE(hides(ribbon, *words)) << screen << ": " << words->path();
            }
        }
        tick(60);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Overlays, testing::ValuesIn(kOverlaidScreens),
                         [](const testing::TestParamInfo<OverlaidScreen>& info) {
                             std::string name = info.param.name;
                             std::erase_if(name, [](unsigned char c) { return !std::isalnum(c); });
                             return name;
                         });

}  // namespace
}  // namespace vorlane
