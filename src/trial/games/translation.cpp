#include "platform/assets.h"
#include "trial/minigame.h"

namespace vorlane {

/// Lenny's trial: pick the translation of his English word, not the word that only looks like it.
class Translation : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 25, .reigningKingStep = true});
        onTap("bt1", [this] { chutarword(1); });
        onTap("bt2", [this] { chutarword(2); });
        newword();
    }

    void newword() {
        words = drawEntry("translation");
        estc = palco.random.draw(2);
        setText("word", words["english"]).animate("bump");
        setText("txt1", words[estc == 1 ? "translation" : "decoy"]);
        setText("txt2", words[estc == 2 ? "translation" : "decoy"]);
    }

    void chutarword(int button) {
        const bool right = button == estc;
        // The verdict shows over the lesson, since the buttons already belong to the next word.
        const Point where = child("licao").position() - Point{0, 16};
        right ? score(1, where) : perderPontos(where);
        child("lenny").animate(right ? "hop" : "shake");
        setText("licao", (right ? "Isso! " : "Errou! ") + words["english"] + " = " + words["translation"])
            .setColor(right ? "parchment" : "gold");
        newword();
    }

    Element words;
    int estc = 0;  ///< The button that carries the translation.
};

template Maker make<Translation>;

}  // namespace vorlane
