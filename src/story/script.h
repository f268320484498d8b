#pragma once

#include <string>
#include <vector>

namespace vorlane {

inline constexpr int kEpisodes = 14;

/// Speakers who are not cast members.
inline constexpr const char* kHeroine = "Heroína";
inline constexpr const char* kGrandmother = "Vó Tetê";
inline constexpr const char* kNarration = "Narração";

/// A line that is said only after some answers of the latest choice.
struct ConditionalLine {
    std::vector<int> answers;  ///< Empty for any answer.
    std::string line;
};

/// The first of these lines that follows an answer, or null.
const std::string* lineAfter(const std::vector<ConditionalLine>& lines, int answer);

/// What one page of an episode shows and says. A page that is never seen is blank.
struct ScriptPage {
    std::string setting;
    std::string light;
    std::string prop;
    std::string emoji;
    std::string speaker;
    std::string addressee;  ///< Set only where the pages before would leave someone else listening.
    /// Who stands on each side: the speaker, and whoever is listening.
    std::string left;
    std::string right;

    std::string line;                  ///< Said unless a reply or the tally takes its place.
    std::vector<std::string> answers;  ///< On a choice page: combat, emotion, plant.
    std::vector<ConditionalLine> replies;
    std::vector<ConditionalLine> toasts;
    std::string tally;  ///< A vote's result, with "{votos}" for the count.
};

/// An episode as written in `assets/texts/story/`. docs/story.md explains the format.
struct Script {
    /// The script of an episode from 1 to `kEpisodes`, read once.
    static const Script& of(int episode);

    int pageCount() const { return static_cast<int>(pages.size()); }
    const ScriptPage& page(int number) const { return pages.at(number - 1); }

    std::string title;
    std::vector<ScriptPage> pages;
};

}  // namespace vorlane
