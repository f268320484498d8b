/*
 * Twelve cards are dealt in a fixed order, while the answer is drawn from a shuffled result of the
 * same list. A tap hides its card and passes the name on to be judged, which pays, announces the
 * verdict and, on a match, ends the trial and shows the face.
 */
#include "trial/minigame.h"

namespace vorlane {

/// Ana's trial: guess the name in her crystal ball. Every guess pays, and the right one ends the trial.
class GuessWho : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 14});
        const Names names = {"Afonso",   "Beni",  "Caio",    "Chorona",  "Haike", "Homem-Pipoca",
                             "Huguinho", "Karen", "Manuela", "Rosimeri", "Ruth",  "Theodoro"};
        nomecorreto = palco.random.shuffled(names).front();
        for (std::size_t k = 1; k <= names.size(); ++k) {
            Card& guess = card("ca" + std::to_string(k)).showMember(names[k - 1]);
            guess.onTap([this, &guess] { prevca(guess); });
        }
    }

    void prevca(Card& guess) {
        guess.hide();
        verGanhador(guess.nome());
    }

    void verGanhador(const std::string& nomeprev) {
        // Paid before the comparison, so the right guess earns its two points as well, ahead of
        // endEarly().
        score(2);
        const bool found = nomeprev == nomecorreto;
        setText("texto", (found ? "É " : "NÃO É ") + nomeprev + "!").animate("bump");
        if (!found) {
            child("visao").animate("shake");
            return;
        }
        endEarly();
        clip("visao").go("revelada");
        card("visao.rosto").showMember(nomecorreto);
    }

    std::string nomecorreto;
};

template Maker make<GuessWho>;

}  // namespace vorlane
