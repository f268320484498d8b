#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "platform/assets.h"
#include "platform/strings.h"
#include "support/game_test.h"

namespace vorlane {
namespace {

using TextFiles = GameTest;

// A line that one list of the game's words says word for word is not said again by another list: one told in
// two places reads as a joke repeated. Short entries (a word, a name) may recur, and a list may repeat its
// own entries on purpose. An element without words of its own is read as its children's words together, so
// that a sentence cut into parts is compared whole.
TEST_F(TextFiles, NoneRepeatsAnotherFilesLine) {
    std::map<std::string, std::set<std::string>> sayers;
    const auto gather = [&](const Element& element, const std::string& file, const auto& self) -> void {
        std::string words = element.text;
        if (words.empty()) {
            Names parts;
            for (const Element& child : element.children) parts.push_back(child.text);
            words = join(parts, " ");
        }
        words = lower(trimmed(words));
        if (std::count(words.begin(), words.end(), ' ') >= 3) sayers[words].insert(file);
        for (const Element& child : element.children) self(child, file, self);
    };
    const std::filesystem::path root = assetPath("texts");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".xml") continue;
        const std::string file = entry.path().lexically_relative(root).replace_extension();
        gather(texts(file), file, gather);
    }
    ASSERT_FALSE(sayers.empty());
    for (const auto& [words, files] : sayers)
        EXPECT_EQ(files.size(), 1U) << words << " in " << join(Names(files.begin(), files.end()), ", ");
}

}  // namespace
}  // namespace vorlane
