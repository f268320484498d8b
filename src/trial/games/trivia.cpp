/*
 * Asks one drawn question and lets the pages of the presenter's clip pace the rest. A tap stores
 * the choice and restarts his suspense, page 59 judges the latest choice, and the last page of
 * either reaction ends the trial. After the judgement, further taps are ignored.
 */
#include "platform/assets.h"
#include "trial/minigame.h"

namespace vorlane {

/// The quiz of trivia days: one question, three answers. The choice can be changed until the presenter's
/// suspense is over, and his reaction ends the trial.
class TriviaQuiz : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 30});
        const Element& question = drawEntry("trivia");
        correct = question.integer("right");
        setText("textopergunta", question["text"]);
        for (int k = 1; k <= kAnswers; ++k) {
            setText("resposta" + std::to_string(k), question.children.at(k - 1).text);
            onTap("bt" + std::to_string(k), [this, k] { resp(k); });
        }

        Clip& apre = clip("apre");
        apre.onPage(1, [&apre] { apre.stop(); });
        apre.onPage(59, [this] { checkAn(); });
        for (const int reactionEnd : {125, 191}) {
            apre.onPage(reactionEnd, [this, &apre] {
                // Set before the trial ends, so that onTimeOut does not play "acabou" after a
                // finished reaction.
                respondeu = true;
                endEarly();
                apre.go(1);
            });
        }
    }

    void onTimeOut() override {
        if (palco.teste == 4 && !respondeu && palco.semana < 2) clip("apre").play("acabou");
    }

    void resp(int k) {
        if (judged_) return;
        palco.effect(sounds::bop);
        answer = k;
        // The marker's pages run one ahead of the answers: answer 2 shows page 3.
        clip("minhae").go(k + 1);
        // Each tap starts the suspense over, so page 59 is reached only after a full run with no
        // new choice.
        clip("apre").replay(2);
    }

    void checkAn() {
        judged_ = true;
        for (int k = 1; k <= kAnswers; ++k) clip("fundo" + std::to_string(k)).go(k == correct ? 3 : 2);
        clip("apre").play(answer == correct ? "ganhou" : "perdeu");
        if (answer != correct) return;
        palco.effect(sounds::somestrela);
        // Added directly rather than through score(), so no points pop flies; showScore must then
        // refresh the text.
        palco.pontos += 50;
        showScore();
    }

    static constexpr int kAnswers = 3;
    int correct = 0;
    int answer = 0;
    bool judged_ = false;
    bool respondeu = false;  ///< The presenter's reaction is over.
};

template Maker make<TriviaQuiz>;

}  // namespace vorlane
