#include "trial/minigame.h"

namespace vorlane {

/// The card over Fran's keyboard (`blfd_495`): it shows the faces to remember, and later the verdict.
class EmojiCover : public View {
    using View::View;

    void setUp() override {
        onPage("emoji", [this] { relogio = 12; });
    }
};

/// Fran's trial: remember four faces, then enter them in order at a single attempt.
class EmojiMemory : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 20});
        for (int& face : arruma) face = palco.random.draw(kFaces);
        for (int k = 1; k <= arruma.size(); ++k) slot(*this, k).go(kEmptySlot);
        for (int face = 1; face <= kFaces; ++face)
            onTap("bt" + std::to_string(face), [this, face] { enterFace(face); });
    }

    void onCountIn() override { showTarget("emoji"); }

    void enterFace(int face) {
        if (emoji == arruma.size()) return;
        slot(*this, ++emoji).go(face);
        if (emoji == arruma.size()) testaremoji();
    }

    void testaremoji() {
        bool acertouemoji = true;
        for (int k = 1; k <= arruma.size(); ++k)
            acertouemoji = acertouemoji && slot(*this, k).isOn(arruma[k]);
        if (acertouemoji) {
            palco.pontos = 0;
            score(30);
            clip("bloqueio").go("acertou");
        } else {
            showTarget("errou");
        }
        palco.tempo = 4;
    }

    void showTarget(const Page& page) {
        Clip& bloqueio = clip("bloqueio");
        bloqueio.go(page);
        for (int k = 1; k <= arruma.size(); ++k) slot(bloqueio, k).go(arruma[k]);
    }

    static Clip& slot(const Node& row, int k) { return row.clip("em" + std::to_string(k)); }

    static constexpr int kFaces = 6;
    static constexpr int kEmptySlot = 7;
    Family<int, 4> arruma{};  ///< The faces to remember.
    int emoji = 0;            ///< How many the player has entered.
};

template Maker make<EmojiCover>;
template Maker make<EmojiMemory>;

}  // namespace vorlane
