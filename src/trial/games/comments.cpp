#include "platform/assets.h"
#include "trial/minigame.h"

namespace vorlane {

/// Karen's trial: mark each viewer's comment as hateful or loving. The face beside it tells nothing.
class ViewerComments : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 25, .reigningKingStep = true});
        onTap("btNegativo", [this] { judge(kHateful); });
        onTap("btPositivo", [this] { judge(kLoving); });
        novoHate();
    }

    void judge(int kind) {
        kind == correta ? score() : perderPontos();
        child("karen").animate(kind == correta ? "hop" : "shake");
        novoHate();
    }

    void novoHate() {
        palco.effect(sounds::bop);
        Clip& imagem = clip("imagem");
        imagem.go(palco.random.draw(imagem.pageCount()));
        imagem.animate("flip");
        correta = palco.random.draw(2);
        setText("texto", drawEntry(correta == kHateful ? "comments_hateful" : "comments_loving").text)
            .animate("arrive");
    }

    static constexpr int kHateful = 1;
    static constexpr int kLoving = 2;
    int correta = 0;
};

template Maker make<ViewerComments>;

}  // namespace vorlane
