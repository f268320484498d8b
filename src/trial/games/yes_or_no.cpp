/*
 * Runs six rounds of waiting, lamp and blind answer, then pays a random prize. Page 91 of the
 * waiting clip lights the lamp and shows the buttons; an answer hides them and starts the next
 * wait. The count of answers given picks both the question number and the offer revealed.
 */
#include "platform/assets.h"
#include "trial/minigame.h"

namespace vorlane {

/// Kira's trial: answer six offers unheard, each when the lamp lights. The prize is luck alone.
class YesOrNo : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 20});
        onTap("btsim", [this] { sinhe("yes"); });
        onTap("btnao", [this] { sinhe("no"); });
        clip("kiraa").onPage(91, [this] {
            clip("kiraa").stop();
            clip("luz").go(2);
            showButtons(true);
        });
        showButtons(false);
        listen();
    }

    void listen() {
        clip("luz").go(1);
        clip("kiraa").play(1);
        setText("pergunta",
                "PERGUNTA " + std::to_string(contagemsim + 1) + " DE " + std::to_string(kAnswers));
    }

    void sinhe(const char* answer) {
        showButtons(false);
        // The sixth answer goes straight to the prize, so only the first five reveal an offer.
        // After the first, the count is 1 and offer 0 is read.
        if (++contagemsim == kAnswers) return payPrize();
        const Element& offer = texts("trial/yes_or_no").children.at(contagemsim - 1);
        setText("texto", offer[answer]).animate("bump");
        listen();
    }

    void payPrize() {
        // The clock is set to 5 so that the prize has time to be seen.
        palco.tempo = 5;
        palco.pontos = 0;
        // A draw of 15 stays under the goal of 20, while 20 or more meets it.
        score(palco.random.between(11, 70));
        setText("texto", "VOCÊ GANHOU " + std::to_string(palco.pontos) + " PONTOS!").animate("bump");
        child("premio").show();
    }

    void showButtons(bool visible) {
        for (const char* button : {"btsim", "btnao"}) child(button).setVisible(visible);
    }

    static constexpr int kAnswers = 6;
    int contagemsim = 0;
};

template Maker make<YesOrNo>;

}  // namespace vorlane
