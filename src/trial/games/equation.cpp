#include <algorithm>

#include "trial/minigame.h"

namespace vorlane {

/// Pâmela's trial: type the number that is missing from the sum.
class MissingAddend : public Minigame {
    using Minigame::Minigame;

    static constexpr int kPointsPerSum = 6;
    /// Quick fingers can answer a sum a second, which would pass the score that counts as cheating; an honest
    /// player's score stops rising here instead.
    static constexpr int kHighestScore = 300;

    void setUp() override {
        beginTrial({.limitepontos = 35});
        for (char digit = '0'; digit <= '9'; ++digit)
            onTap(std::string("bt") + digit, [this, digit] { escolhereq(digit); });
        novaEquacao();
    }

    void novaEquacao() {
        const int equ1 = palco.random.draw(9);
        respostaequacao = palco.random.draw(9);
        setText("numero1texto", equ1).animate("flip");
        setText("numero2texto", equ1 + respostaequacao).animate("flip");
    }

    void escolhereq(char digit) {
        respostatexto += digit;
        testarEquacao();
        setText("respostatexto2", respostatexto);
    }

    /// A wrong digit stays until a second one clears it.
    void testarEquacao() {
        Node& gap = child("lacuna");
        if (std::stoi(respostatexto) == respostaequacao) {
            if (palco.pontos < kHighestScore)
                score(std::min(kPointsPerSum, kHighestScore - palco.pontos), gap.position());
            respostatexto.clear();
            return novaEquacao();
        }
        gap.animate("shake");
        showMiss();
        if (respostatexto.size() > 1) respostatexto.clear();
    }

    int respostaequacao = 0;
    std::string respostatexto;
};

template Maker make<MissingAddend>;

}  // namespace vorlane
