/*
 * The player's choice starts the seeker's clip, which runs to page 110 and then jumps to the page
 * of the next place in a shuffled list. That page's callback compares the place with the choice: a
 * match ends the trial, and a mismatch pays 10 and sends the clip round again.
 */
#include "trial/minigame.h"

namespace vorlane {

/// Larissa's trial: hide the jelly in one of six places, and hope that the glutton searches elsewhere.
class HideJelly : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 10});
        palco.random.sortear(objetogelatina2);
        child("escolhi").hide();
        for (int place = 1; place <= kPlaces; ++place) {
            button(place).onTap([this, place] { esconde(place); });
            seeker().onPage(kSearchEnd + place, [this, place] { search(place); });
        }
        seeker().onPage(kSearchEnd, [this] {
            seeker().stop();
            // The clip plays on after the last search too, and this check keeps it from starting
            // another once the trial is over.
            if (running()) gelatinaemacao();
        });
    }

    void esconde(int place) {
        obescolhido = place;
        clip("escolhi").go(place);
        child("escolhi").show();
        child("dica").hide();
        seeker().replay(2);
    }

    /// The trial ends by the third search, so the places never run out.
    void gelatinaemacao() {
        // Erasing first drops the place just searched or, on the first search, a place that then
        // goes unvisited. If the shuffle gives 4, 1, 6 and so on, the first search is at place 1,
        // on page 111.
        objetogelatina2.erase(objetogelatina2.begin());
        seeker().go(kSearchEnd + objetogelatina2.front());
    }

    void search(int place) {
        button(place).animate("shake");
        if (place == obescolhido) {
            palco.effect(sounds::grito);
            child("escolhi").hide();
            return endEarly();
        }
        score(10, button(place).position());
        if (palco.pontos > 20) endEarly();
        playAt("vazio", {button(place).x(), 0});
        seeker().play(2);
    }

    Node& button(int place) const { return child("bt" + std::to_string(place)); }
    Clip& seeker() const { return clip("gelatina2"); }

    static constexpr int kPlaces = 6;
    static constexpr int kSearchEnd = 110;
    std::vector<int> objetogelatina2 = {1, 2, 3, 4, 5, 6};
    int obescolhido = 0;
};

template Maker make<HideJelly>;

}  // namespace vorlane
