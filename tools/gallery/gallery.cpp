/*
 * Plays scripts on fresh games and turns what they leave into pictures, contact sheets and a list
 * of problems. `runAll` goes through the registered lists folder by folder and ends with `finish`.
 * When rendering, the kinds of scene come down to `play`, which makes the game and records
 * failures, and `shoot`, which saves a picture and adds it to the sheet. With `replay_` set,
 * `play` does nothing and `handOver` passes set-up scripts out instead. `folder_` and `scene_`
 * name the pictures, so both must be set before `shoot` runs.
 */
#include "gallery.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>

#include "game.h"
#include "platform/blueprint.h"
#include "platform/stage.h"
#include "platform/strings.h"
#include "platform/typesetter.h"

namespace vorlane {
namespace {

constexpr int kSettleTicks = 22;
constexpr int kAcross = 3;
constexpr int kDown = 4;
constexpr int kCellWidth = 520;
constexpr int kCellHeight = 312;
constexpr int kLabelHeight = 22;
constexpr int kGap = 6;

std::multimap<std::string, void (*)(Gallery&)>& sceneLists() {
    // A local static exists from its first use, so `Scenes` objects in other source files can
    // register in whatever order they are initialised. The map sorts by folder, which keeps lists
    // that share a folder together.
    static std::multimap<std::string, void (*)(Gallery&)> lists;
    return lists;
}

/// Tells apart what the screen and its panels have placed; the pages of props and widgets do not count.
void describePages(const Palco& palco, Node& node, std::string& description) {
    if (!node.visible()) return;
    if (node.element().tag == "page" && !node.children().empty()) {
        // The element's address stands for the page. `pages` compares these texts between separate
        // games, so it relies on one page having the same element in each of them.
        description += std::to_string(reinterpret_cast<std::uintptr_t>(&node.element())) + " ";
    }
    if (node.asClip()) {
        const std::string& className = node.element()["class"];
        const CatalogEntry* entry = palco.entry(className);
        if (className == "castGrid") description += node.name();
        // Stops at clips outside the catalog, at widgets and at these two classes, so their inner
        // animation does not make a page look new.
        if (!entry || entry->kind == CatalogEntry::widget || className == "faixar" || className == "ativar")
            return;
    }
    for (const auto& child : node.children()) describePages(palco, *child, description);
}

std::string pagesShown(Harness& game) {
    std::string description;
    describePages(game.palco(), game.palco().stage().root(), description);
    return description;
}

std::string detailOf(const Page& page) {
    return page.named ? page.label : std::to_string(page.number);
}

}  // namespace

Scenes::Scenes(std::string folder, void (*list)(Gallery&)) {
    sceneLists().emplace(std::move(folder), list);
}

Gallery::Gallery(std::string directory, std::string filter)
    : directory_(std::move(directory)), filter_(std::move(filter)) {
    std::filesystem::create_directories(directory_);
}

Gallery::Gallery(Replay replay) : replay_(std::move(replay)) {}

void Gallery::prepare(Harness& game, const Script& script) {
    game.midSeason();
    game.show("inicial");
    script(game);
}

// Adds the settling ticks that `scene` adds itself when rendering. The inner script refers to
// `script`, so the replay must run it before returning.
void Gallery::handOver(const std::string& name, const Script& script) {
    replay_(folder_ + "-" + name, [&](Harness& game) {
        prepare(game, script);
        game.tick(kSettleTicks);
    });
}

void Gallery::play(const std::string& name, const Script& script) {
    // Set before the early return, since `shoot` takes the scene's name from here.
    scene_ = name;
    // The filter may match anywhere: "court/al" takes in "court/alteza" and "court/alerta-carta".
    // An empty one matches everything.
    if (replay_ || (folder_ + "/" + name).find(filter_) == std::string::npos) return;
    Harness game;
    try {
        prepare(game, script);
    } catch (const std::exception& error) {
        // A failing script becomes a problem and the run goes on; pictures it took earlier stay.
        problems_.insert(name + ": " + error.what());
    }
    for (const std::string& what : game.takeBugs()) problems_.insert(name + ": " + what);
}

void Gallery::film(const std::string& name, const Script& script) {
    play(name, script);
}

void Gallery::scene(const std::string& name, const Script& script) {
    if (replay_) return handOver(name, script);
    play(name, [&](Harness& game) {
        script(game);
        game.tick(kSettleTicks);
        shoot(game, "");
    });
}

void Gallery::screen(const std::string& label, const Script& prepare) {
    // Replays take no pictures, so this set does for `finish` what `screensShown_` does when
    // rendering.
    if (replay_) screensListed_.insert(label);
    scene(label, [&](Harness& game) {
        if (prepare) prepare(game);
        game.show(label);
    });
}

void Gallery::pages(const std::string& name, const std::string& path, const Script& script,
                    std::vector<Page> only) {
    const auto clipOf = [&path](Harness& game) -> Clip& {
        return path.empty() ? game.palco().screen() : game.clip(path);
    };
    const bool all = only.empty();
    if (replay_) {
        if (all) {
            // An extra game, played just to count the pages. Replays get all of them, without the
            // check for repeats.
            Harness game;
            prepare(game, script);
            for (int page = 1; page <= clipOf(game).pageCount(); ++page) only.push_back(page);
        }
        for (const Page& page : only) {
            handOver(name + "-" + detailOf(page), [&](Harness& game) {
                script(game);
                game.run([&] { clipOf(game).go(page); });
            });
        }
        return;
    }
    std::set<std::string> seen;
    if (all) {
        // If the filter rejects the scene or its script throws, `only` stays empty and the loop
        // below does nothing.
        play(name, [&](Harness& game) {
            script(game);
            for (int page = 1; page <= clipOf(game).pageCount(); ++page) only.push_back(page);
        });
    }
    for (const Page& page : only) {
        // A new game for each page, so that one jump cannot affect the next.
        play(name, [&](Harness& game) {
            script(game);
            const std::string label = game.screen();
            game.run([&] { clipOf(game).go(page); });
            // Skips a page that leads to another screen and, when no pages were listed, one that
            // looks like a page already pictured.
            if (game.screen() != label || (all && !seen.insert(pagesShown(game)).second)) return;
            game.tick(kSettleTicks);
            shoot(game, detailOf(page));
        });
    }
}

void Gallery::walk(const std::string& name, const Script& script) {
    // The first step of a rendered walk finds an empty `seen`, so its picture ends in "-1" as
    // well.
    if (replay_) return handOver(name + "-1", script);
    play(name, [&](Harness& game) {
        script(game);
        const std::string label = game.screen();
        // A fixed seed, so that the same taps are tried on each run.
        Random finger(7);
        std::set<std::string> seen;
        for (int step = 0; step < 1500; ++step) {
            game.tick(kSettleTicks);
            if (game.screen() != label) return;
            if (seen.insert(pagesShown(game)).second) shoot(game, std::to_string(seen.size()));
            const auto controls = game.controls();
            // With nothing to tap, the step just lets another 22 ticks pass.
            if (!controls.empty())
                game.tap(controls[finger.draw(static_cast<int>(controls.size())) - 1].point);
        }
        // `play` catches this and records it as a problem.
        throw std::runtime_error("found no way off " + label);
    });
}

void Gallery::shoot(Harness& game, const std::string& detail) {
    const std::string name = folder_ + "-" + scene_ + (detail.empty() ? "" : "-" + detail);
    const Picture& picture = game.draw(1.3);
    if (!picture.savePng(directory_ + "/" + replaced(name, "/", "-") + ".png"))
        problems_.insert("cannot write " + name);
    for (const std::string& blemish : game.blemishes()) problems_.insert(name + ": " + blemish);
    screensShown_.insert(game.screen());
    ++pictures_;

    if (onSheet_ == 0) {
        sheet_ = Picture(kAcross * (kCellWidth + kGap), kDown * (kCellHeight + kLabelHeight));
        sheet_.fill(sheet_.rect(), {20, 20, 20, 255});
    }
    // Cells fill from left to right, then down: with 4 already placed, the next goes to column 1,
    // row 1, at (526, 334).
    const Point corner{1.0 * (onSheet_ % kAcross) * (kCellWidth + kGap),
                       1.0 * (onSheet_ / kAcross) * (kCellHeight + kLabelHeight)};
    const Sprite label = paintText({.words = name, .size = 15}, {kCellWidth, kLabelHeight}, 1);
    sheet_.draw(label.picture, corner + label.corner + Point{kCellWidth / 2, kLabelHeight / 2});
    sheet_.draw(picture.resized(kCellWidth, kCellHeight), corner + Point{0, kLabelHeight});
    if (++onSheet_ == kAcross * kDown) writeSheet();
}

void Gallery::writeSheet() {
    if (onSheet_ == 0) return;
    // Cuts the sheet to the rows in use, rounding up: 7 pictures need 3 rows, 1002 pixels. The
    // exchange also resets the count, so the next picture starts a new sheet.
    Picture used(sheet_.width(),
                 (std::exchange(onSheet_, 0) + kAcross - 1) / kAcross * (kCellHeight + kLabelHeight));
    used.draw(sheet_, Point{});
    used.savePng(directory_ + "/sheet-" + folder_ + "-" + std::to_string(++sheets_) + ".png");
}

void Gallery::beginFolder(const std::string& folder) {
    if (folder == folder_) return;
    // Must come before `folder_` changes, because the unfinished sheet is named after the old
    // folder.
    writeSheet();
    folder_ = folder;
    sheets_ = 0;
}

bool Gallery::runAll() {
    for (const auto& [folder, list] : sceneLists()) {
        beginFolder(folder);
        list(*this);
    }
    return finish();
}

bool Gallery::finish() {
    beginFolder("others");
    for (const CatalogEntry& entry : gameCatalog()) {
        // Relies on the order of the kinds: those declared after `minigame` are not pictured on
        // their own.
        if (entry.kind > CatalogEntry::minigame) continue;
        // A filtered rendering adds no leftover screens, as nearly the whole catalog would
        // otherwise count as not shown.
        if (replay_ ? !screensListed_.contains(entry.name)
                    : filter_.empty() && !screensShown_.contains(entry.name))
            screen(entry.name);
    }
    if (replay_) return true;
    writeSheet();
    for (const std::string& problem : problems_) std::cerr << problem << "\n";
    std::cout << pictures_ << " pictures, " << problems_.size() << " problems\n";
    // A run without pictures fails too, for instance when the filter matches nothing.
    return problems_.empty() && pictures_ > 0;
}

}  // namespace vorlane
