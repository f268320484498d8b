#pragma once

#include <set>

#include "platform/picture.h"
#include "support/harness.h"

namespace vorlane {

/// Renders the game's screens into PNG files and labelled contact sheets, and notes what is wrong on them.
/// Each folder lists its scenes in a file of its own; a screen that none lists is shown as it opens.
class Gallery {
public:
    /// Plays a fresh game, which starts in week 6 (`Harness::midSeason`), up to the moment wanted.
    using Script = std::function<void(Harness& game)>;

    /// Hands over a picture, and a script that sets it up again on a fresh game, entrances played.
    using Replay = std::function<void(const std::string& picture, const Script& setUp)>;

    /// Only the scenes whose "folder/name" holds `filter` are rendered.
    Gallery(std::string directory, std::string filter);
    /// Renders nothing, and hands the picture of each scene, screen and listed page, and the first of each
    /// walk, to `replay`, there and then, and of each screen of the catalog that none shows as it opens.
    /// Films are left out, since their pictures are taken in the middle of their scripts.
    explicit Gallery(Replay replay);

    /// One picture: what the script leaves, once its entrances have played.
    void scene(const std::string& name, const Script& script);
    /// One picture of a screen as it opens.
    void screen(const std::string& label, const Script& prepare = {});
    /// One picture of each distinct page of the clip at `path` (empty for the screen), or of those listed,
    /// each jumped to after the script.
    void pages(const std::string& name, const std::string& path, const Script& script,
               std::vector<Page> only = {});
    /// Plays on from the script by taps until the screen changes, with a picture of each new page on the way.
    void walk(const std::string& name, const Script& script);
    /// Any number of pictures: the script calls `shoot` when it wants one.
    void film(const std::string& name, const Script& script);
    void shoot(Harness& game, const std::string& detail);

    /// Goes through every folder's scenes, then renders the screens that none showed. Returns whether all
    /// was well.
    bool runAll();

private:
    void beginFolder(const std::string& folder);
    /// Renders the screens that no scene showed, and writes the last sheet.
    bool finish();
    /// Sets up what a script leaves, from the gallery's week 6 on a fresh game.
    static void prepare(Harness& game, const Script& script);
    /// Hands over what a script leaves, once its entrances have played.
    void handOver(const std::string& name, const Script& script);
    void play(const std::string& name, const Script& script);
    void writeSheet();

    Replay replay_;
    std::string directory_;
    std::string filter_;
    std::string folder_;
    std::string scene_;
    std::set<std::string> screensShown_;
    std::set<std::string> screensListed_;
    std::set<std::string> problems_;
    Picture sheet_;
    int onSheet_ = 0;
    int sheets_ = 0;
    int pictures_ = 0;
};

/// Adds a file's scenes to the gallery: `const Scenes scenes("court", [](Gallery& gallery) { … });`.
struct Scenes {
    Scenes(std::string folder, void (*list)(Gallery&));
};

}  // namespace vorlane
