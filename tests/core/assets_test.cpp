#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <numeric>
#include <regex>
#include <set>

#include "core/cast.h"
#include "game.h"
#include "platform/assets.h"
#include "platform/blueprint.h"
#include "platform/fonts.h"
#include "platform/stage.h"
#include "platform/strings.h"
#include "platform/typesetter.h"
#include "support/game_test.h"

namespace vorlane {
namespace {

/// The files below a folder of the assets, as paths from that folder without their ending.
Names filesIn(const std::string& folder, const std::string& ending) {
    Names names;
    const std::filesystem::path root = assetPath(folder);
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        if (file.path().extension() == ending)
            names.push_back(file.path().lexically_relative(root).replace_extension());
    }
    return names;
}

/// Calls `visit` with every text of an element and its children that a player may read: their words and their
/// attributes' values.
template <class Visit>
void visitWords(const Element& element, const Visit& visit) {
    visit(element.text);
    for (const auto& [attribute, value] : element.attributes) visit(value);
    for (const Element& child : element.children) visitWords(child, visit);
}

/// The words of a line in lower case, with each character's name as one mark, so that two lines that differ
/// only in whom they speak of read alike.
Names wordsOf(const std::string& line) {
    Names words;
    std::string word;
    const auto close = [&] {
        if (word.empty()) return;
        if (isCharacter(word)) word = "@";
        std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
        words.push_back(std::exchange(word, {}));
    };
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || byte >= 0x80 || c == '-' || c == '{' || c == '}') {
            word += c;
        } else {
            close();
        }
    }
    close();
    return words;
}

/// How many words must be put in, taken out or swapped to turn one line into the other.
size_t wordsApart(const Names& one, const Names& other) {
    std::vector<size_t> above(other.size() + 1);
    std::iota(above.begin(), above.end(), 0);
    for (size_t row = 1; row <= one.size(); ++row) {
        std::vector<size_t> here{row};
        for (size_t column = 1; column <= other.size(); ++column) {
            const size_t swapped = above[column - 1] + (one[row - 1] != other[column - 1]);
            here.push_back(std::min({above[column] + 1, here.back() + 1, swapped}));
        }
        above = std::move(here);
    }
    return above.back();
}

/// Fails for each two entries of a list that are one sentence with a word or two, or a name, swapped.
void expectEachWrittenByItself(const Names& entries, const std::string& list) {
    constexpr size_t kShortest = 5, kCloser = 2;
    for (size_t one = 0; one < entries.size(); ++one) {
        for (size_t other = one + 1; other < entries.size(); ++other) {
            const Names a = wordsOf(entries[one]), b = wordsOf(entries[other]);
            if (std::min(a.size(), b.size()) < kShortest) continue;
            EXPECT_GT(wordsApart(a, b), kCloser) << list << ": " << entries[one] << " / " << entries[other];
        }
    }
}

void checkFixedParts(const Blueprint& element, const std::string& layout) {
    const Size box = element.appearance.size;
    if (const auto* text = std::get_if<Text>(&element.appearance.look); text && !text->words.empty()) {
        const TextBlock fitted = typeset(*text, box);
        EXPECT_FALSE(fitted.overflows) << layout << ": " << text->words;
        EXPECT_TRUE(fitted.size >= 13 || element.source.tag == "emoji")
            << layout << ": shrinks below 13 to fit: " << text->words;
        EXPECT_TRUE(fonts::canDraw(text->font, text->words)) << layout << ": " << text->words;
        EXPECT_TRUE(text->size >= 13 || element.source.tag == "emoji")
            << layout << ": too small: " << text->words;
    }
    const std::string& name = element.source["name"];
    if ((name.starts_with("bt") || name.ends_with("bt") || element.source.tag == "input") && !box.empty()) {
        const double side = std::min(box.width, box.height) * std::abs(element.appearance.place.scaleY);
        EXPECT_GE(side, 44) << layout << ": " << name << " is too small for a finger";
    }
    for (const Blueprint& child : element.children) checkFixedParts(child, layout);
}

using Assets = GameTest;

// Reading a layout reports each missing drawing, and each unknown part, attribute, colour and tween, as a
// bug.
TEST_F(Assets, EveryLayoutLoadsAndItsFixedPartsFit) {
    for (const std::string& layout : filesIn("layouts", ".xml"))
        checkFixedParts(Blueprint::ofLayout(layout), layout);
}

/// The bytes that a compiled layout holds for its objects: their blueprints, lists and words.
std::size_t heldBytes(const std::string& text) {
    return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

std::size_t heldBytes(const Blueprint& blueprint) {
    std::size_t bytes = sizeof(Blueprint) +
                        (blueprint.children.capacity() - blueprint.children.size()) * sizeof(Blueprint) +
                        blueprint.source.attributes.capacity() * sizeof(blueprint.source.attributes[0]) +
                        heldBytes(blueprint.source.tag) + heldBytes(blueprint.source.text) +
                        blueprint.tweens.capacity() * sizeof(const Tween*);
    for (const auto& [name, value] : blueprint.source.attributes) bytes += heldBytes(name) + heldBytes(value);
    if (const auto* text = std::get_if<Text>(&blueprint.appearance.look)) bytes += heldBytes(text->words);
    for (const Blueprint& child : blueprint.children) bytes += heldBytes(child);
    return bytes;
}

// The game keeps each layout that it has shown compiled for good, so their size is a floor under its memory.
// A compiled object keeps what its screen needs to make it, and no second copy of its box, colours and font.
TEST_F(Assets, CompiledLayoutsOfEveryScreenStayWithinTheirBudget) {
    CheckedGame game;
    game.midSeason(3);
    std::set<std::string> layouts;
    for (const CatalogEntry& entry : gameCatalog()) {
        if (entry.kind != CatalogEntry::screen && entry.kind != CatalogEntry::minigame) continue;
        game.show(entry.name);
        layouts.insert(entry.layout);
    }
    std::size_t bytes = 0;
    for (const std::string& layout : layouts) bytes += heldBytes(Blueprint::ofLayout(layout));
    EXPECT_LE(bytes, 18u << 20) << layouts.size() << " layouts";
}

// Between frames the game compiles what each of its classes will need, so that the memory for layouts is
// taken in a game's first moments and a screen seen for the first time compiles nothing.
TEST_F(Assets, WhatEveryScreenNeedsIsCompiledBeforeItIsFirstShown) {
    CheckedGame game;
    while (game.palco().stage().prepareNext()) {
    }
    const std::size_t compiled = Blueprint::layoutsCompiled();
    game.midSeason(3);
    for (const CatalogEntry& entry : gameCatalog()) {
        if (entry.kind == CatalogEntry::screen || entry.kind == CatalogEntry::minigame) game.show(entry.name);
    }
    EXPECT_EQ(Blueprint::layoutsCompiled(), compiled);
}

// The emoji font keeps its own copy of each emoji it has drawn, some 70 KB apiece, beside the pictures that
// the sprites keep; a season shows hundreds of them.
TEST_F(Assets, DrawingManyEmojiKeepsLittleOfThemInTheFont) {
    const auto heap = [] { return mallinfo2().uordblks; };
    fonts::emoji(encode(U"\U0001F451"), 64);
    const std::size_t before = heap();
    for (char32_t c = U'\U0001F400'; c < U'\U0001F4C0'; ++c) fonts::emoji(encode(std::u32string(1, c)), 64);
    EXPECT_LT(heap() - before, 4u << 20);
}

TEST_F(Assets, EveryTextFileParsesAndCanBeDrawn) {
    const auto check = [](const Element& element, const auto& self) -> void {
        EXPECT_TRUE(fonts::canDraw(Font::body, element.text)) << element.text;
        for (const Element& child : element.children) self(child, self);
    };
    for (const std::string& file : filesIn("texts", ".xml")) check(texts(file), check);
}

// A text's quotation marks are curly, as in all the rest. Straight ones belong to the markup alone.
TEST_F(Assets, NoTextQuotesWithStraightMarks) {
    Names files;
    for (const std::string& file : filesIn("texts", ".xml")) files.push_back("texts/" + file);
    for (const std::string& file : filesIn("layouts", ".xml")) files.push_back("layouts/" + file);
    for (const std::string& file : files) {
        const std::optional<Element> root = parseXml(readAsset(file + ".xml").value(), file);
        ASSERT_TRUE(root) << file;
        visitWords(*root, [&file](const std::string& words) {
            EXPECT_EQ(words.find('"'), words.npos) << file << ": " << words;
        });
    }
}

TEST_F(Assets, NoMissionToastOrTallyIsAnotherWithAWordSwapped) {
    expectEachWrittenByItself(textLines("season/missions"), "missions");
    Names toasts, tallies;
    for (const std::string& file : filesIn("texts", ".xml")) {
        if (!file.starts_with("story/")) continue;
        for (const Element& page : texts(file).children) {
            for (const Element& part : page.children) {
                if (part.tag == "toast") toasts.push_back(part["line"]);
                if (part.tag == "tally") tallies.push_back(part["line"]);
            }
        }
    }
    EXPECT_EQ(toasts.size(), 37u);
    expectEachWrittenByItself(toasts, "the story's toasts");
    expectEachWrittenByItself(tallies, "the story's vote sentences");
}

TEST_F(Assets, NoDrawingUsesWhatTheRendererIgnores) {
    const std::regex fractionalGradient(R"re(\s(x1|y1|x2|y2|cx|cy|r)="(1|0?\.\d+)")re");
    Names drawings = filesIn("drawings", ".svg");
    for (const std::string& name : filesIn("portraits", ".svg")) drawings.push_back("portraits/" + name);
    for (const std::string& drawing : drawings) {
        const std::string svg = readAsset(drawingFile(drawing)).value();
        for (const char* ignored :
             {"<use", "<text", "clip-path", "<style", "<mask", "<filter", "<pattern", "<image"}) {
            EXPECT_EQ(svg.find(ignored), svg.npos) << drawing << " has " << ignored;
        }
        for (auto at = svg.find("Gradient "); at != svg.npos; at = svg.find("Gradient ", at + 1)) {
            const std::string tag = svg.substr(at, svg.find('>', at) - at);
            EXPECT_FALSE(std::regex_search(tag, fractionalGradient))
                << drawing << " needs percentages in " << tag;
        }
        EXPECT_TRUE(parseXml(svg, drawing) && !drawingSize(drawing).empty()) << drawing;
    }
}

// The real mixer reports a sound that it cannot decode as a bug.
TEST_F(Assets, TheMixerPlaysEverySound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Speakers speakers;
    ASSERT_TRUE(speakers.working());
    for (const Sound& sound : sounds::all) {
        sound.tune ? speakers.playTune(sound.library, true) : speakers.playEffect(sound.library);
    }
}

TEST_F(Assets, EveryPortraitAndBadgeIsThere) {
    for (const std::string& name : allCharacters()) drawingSize("portraits/" + name);
    for (int number = 1; number <= 31; ++number) drawingSize("badges/" + std::to_string(number));
}

}  // namespace
}  // namespace vorlane
