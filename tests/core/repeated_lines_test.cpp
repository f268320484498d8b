#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

#include "core/cast.h"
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

/// The runs of four words of a line in lower case that hold two words of five letters or more, leaving out
/// stock phrases such as "em busca de um" and every run that takes in a placeholder, a name or another term
/// of the game (a word with a capital within a sentence, such as "Prova do Rei"): those may recur in any
/// number of lines.
std::set<std::string> phrasesOf(const std::string& line) {
    constexpr size_t kRun = 4, kLong = 5;
    constexpr std::ptrdiff_t kLongWords = 2;
    std::set<std::string> phrases;
    Names words;
    std::u32string word;
    bool opensSentence = true;
    const auto close = [&] {
        if (word.empty()) return;
        const std::string whole = encode(word), initial = encode(word.substr(0, 1));
        const bool term =
            word.front() == U'{' || isCharacter(whole) || (!opensSentence && lower(initial) != initial);
        words.push_back(term ? "" : lower(whole));
        word.clear();
        opensSentence = false;
    };
    for (const char32_t c : decode(line)) {
        const bool letter =
            (c < 0x80 && (std::isalnum(static_cast<int>(c)) || c == '-' || c == '{' || c == '}')) ||
            (c >= U'À' && c <= U'ɏ');
        if (letter) {
            word += c;
            continue;
        }
        close();
        if (std::u32string_view(U".!?…:“").find(c) != std::u32string_view::npos) opensSentence = true;
    }
    close();
    for (size_t first = 0; first + kRun <= words.size(); ++first) {
        const Names run(words.begin() + first, words.begin() + first + kRun);
        const auto isLong = [](const std::string& each) { return decode(each).size() >= kLong; };
        if (std::ranges::none_of(run, &std::string::empty) &&
            std::ranges::count_if(run, isLong) >= kLongWords)
            phrases.insert(join(run, " "));
    }
    return phrases;
}

// The castle's jokes are each told in words of their own: two that share a run of four words (a punchline
// such as "ninguém tem coragem de", or a mould) read as one joke told twice. An entry's words and its
// attributes' (a story's aside and its stand-in) are one entry, which may repeat itself.
TEST_F(TextFiles, NoCastleJokeSharesAPhraseWithAnother) {
    std::map<std::string, std::string> tellers;
    const auto gather = [&](const Element& element, const auto& self) -> void {
        std::string words = element.text;
        for (const auto& [attribute, value] : element.attributes) words += " . " + value;
        for (const std::string& phrase : phrasesOf(words)) {
            const auto [teller, first] = tellers.emplace(phrase, element.text);
            EXPECT_TRUE(first || teller->second == element.text)
                << "“" << phrase << "” in " << teller->second << " / " << element.text;
        }
        for (const Element& child : element.children) self(child, self);
    };
    for (const char* file : {"season/happenings", "presenter/stories", "court/party", "social/talk_scenes"})
        gather(texts(file), gather);
    EXPECT_GT(tellers.size(), 1000U);
}

}  // namespace
}  // namespace vorlane
