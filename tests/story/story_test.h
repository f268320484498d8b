/*
 * Gives the story cases their steps: open the menu on a saved state, jump to a page, or turn pages
 * with a fixed answer. An episode begins by a tap on the menu, so resume() or relaunch() must come
 * before beginNextEpisode().
 */
#pragma once

#include <array>

#include "story/script.h"
#include "support/game_test.h"

namespace vorlane {

/// Plays the story by taps.
class StoryTest : public GameTest {
protected:
    using Totals = std::array<int, 3>;  ///< Combat, emotion, plant.

    Totals totals() const { return {palco().hcombate, palco().hemocao, palco().hplanta}; }
    int page() const { return palco().screen().page(); }
    bool inEpisode() const { return screen().starts_with("episodio"); }
    const std::string& line() const { return text(find("texto2") ? "texto2" : "texto"); }

    /// Opens the story's menu on a saved story.
    void resume(int episode, Totals saved = {}) {
        palco().hepisodio = episode;
        palco().hcombate = saved[0];
        palco().hemocao = saved[1];
        palco().hplanta = saved[2];
        palco().salvar3();
        relaunch();
    }

    void relaunch() {
        restart();
        show("inicial");
        tap("bthistoria");
    }

    void beginNextEpisode() { tap("telahi.bt" + std::to_string(palco().hepisodio)); }

    // Choices before the page are never answered, and the totals start at zero.
    void jumpTo(int episode, int number) {
        resume(episode);
        beginNextEpisode();
        run([&] { palco().screen().go(number); });
    }

    /// Gets past the page shown, giving this answer if it asks for one.
    void turnPage(int answer) {
        if (find("toque")) return tapToContinue();
        if (find("bt1")) return tap("bt" + std::to_string(answer));
        const int from = page();
        for (std::size_t tries = 0; page() == from; ++tries) {
            if (tries > 300) throw std::runtime_error("no way on from page " + std::to_string(from));
            // Tries the reachable controls in turn, listed anew since a tap can change them: with
            // three, tries 0, 1 and 2 take each once and try 3 starts over.
            const auto reachable = controls();
            reachable.empty() ? tick() : tap(reachable[tries % reachable.size()].point);
        }
    }

    // Can stop past the number when the script skips it, or earlier when the episode ends.
    void playUpTo(int number, int answer) {
        while (inEpisode() && page() < number) turnPage(answer);
    }

    void playToTheEnd(int answer) {
        while (inEpisode()) turnPage(answer);
    }
};

}  // namespace vorlane
