#include <filesystem>
#include <regex>

#include "core/cast.h"
#include "platform/assets.h"
#include "platform/blueprint.h"
#include "platform/fonts.h"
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

TEST_F(Assets, EveryTextFileParsesAndCanBeDrawn) {
    const auto check = [](const Element& element, const auto& self) -> void {
        EXPECT_TRUE(fonts::canDraw(Font::body, element.text)) << element.text;
        for (const Element& child : element.children) self(child, self);
    };
    for (const std::string& file : filesIn("texts", ".xml")) check(texts(file), check);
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
