/*
 * `bt1` holds the rhyming reply and `bt2` the decoy, and each round draws which of them stands
 * above, so the handlers know the outcome without comparing words. Both then start a new round.
 */
#include "platform/assets.h"
#include "trial/minigame.h"

namespace vorlane {

/// Huguinho's trial: of two replies to his line, pick the one that rhymes.
class RhymeBattle : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 25, .reigningKingStep = true});
        onTap("bt1", [this] {
            score();
            child("huguinho").animate("hop");
            clip("notas").replay(2);
            novaRima();
        });
        onTap("bt2", [this] {
            perderPontos();
            child("huguinho").animate("shake");
            novaRima();
        });
        novaRima();
    }

    void novaRima() {
        const bool rhymeAbove = palco.random.oneIn(2);
        // The spaces are added here so that the one drawn phrase can be joined into the line and
        // both replies.
        const std::string eugosto = " " + drawWord("attitudes") + " ";
        palco.effect(sounds::bop);
        const std::string rima = drawWord("verbs");
        std::string rima2 = drawWord("verbs");
        // The rhyming reply is drawn from the same list as the line, so a repeat of the line's own
        // word is replaced by a fixed one.
        if (rima2 == rima) rima2 = "dançar";
        const std::string errata = drawWord("decoys");

        setText("titulot", "Eu" + eugosto + rima).animate("bump");
        showReply("1", "Eu também" + eugosto + rima2, rhymeAbove);
        showReply("2", "Eu também" + eugosto + errata, !rhymeAbove);
    }

    void showReply(const std::string& number, const std::string& words, bool above) {
        const double y = above ? 299 : 377;
        child("bt" + number).setY(y);
        setText("texto" + number, words).setY(y).animate("flip");
    }

    std::string drawWord(const std::string& list) { return drawEntry("rhyme_" + list).text; }
};

template Maker make<RhymeBattle>;

}  // namespace vorlane
