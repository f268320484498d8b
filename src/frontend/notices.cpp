#include <algorithm>

#include "core/view.h"
#include "core/widgets.h"
#include "frontend/leaf.h"

namespace vorlane {

/// The main menu's notices (`mensagemCópia_229`): the warning before a new season, the pages that explain a
/// week, and the meter that turns banked rubies into gifts.
class MenuNotices : public View {
    using View::View;

    static constexpr int kFirstDynamics = 3;
    static constexpr int kLastDynamics = 13;
    static constexpr int kRubiesPerPrize = 200;

    void setUp() override {
        onPage(2, [this] {
            onTap("btcontinuar", [this] { go(1); });
            onTap("btnovatemporada", [this] { novas(); });
            if (palco.jogando == 1) setText("te", "VOCÊ AINDA ESTÁ NA DISPUTA");
        });
        onPages(kFirstDynamics, kLastDynamics, [this] { explain(page() - kFirstDynamics); });
        onPage(14, [this] {
            atual();
            onTap("btcontinuar", [this] { cont1(); });
        });
    }

    void novas() {
        palco.salvar();  // Erasing the season reloads the profile, which must not lose what is unsaved.
        palco.apagarTemporada();
        palco.show("modos");
    }

    void explain(int step) {
        const std::vector<Element>& steps = texts("frontend/dynamics").children;
        showLeaf(child("folha"), steps.at(step));
        get<Meter>("progresso").fill((step + 1.0) / steps.size());
        if (Node* close = find("btfechar")) close->onTap([this] { go(1); });
    }

    /// Shows the rubies banked, and trades one full jar for its gifts. Returns whether it did.
    bool atual() {
        setText("texto", std::to_string(palco.temrubis) + "/" + std::to_string(kRubiesPerPrize));
        clip("medidor").go(std::clamp(palco.temrubis, 1, kRubiesPerPrize));
        const bool tem = palco.temrubis >= kRubiesPerPrize;
        setText("texto2", tem ? "VOCÊ GANHOU 2 PRESENTES!" : "");
        if (tem) {
            palco.presente2 += 2;
            palco.temrubis -= kRubiesPerPrize;
        }
        return tem;
    }

    void cont1() {
        if (atual()) return;
        go(1);
        palco.salvar();
    }
};

template Maker make<MenuNotices>;

}  // namespace vorlane
