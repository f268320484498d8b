#include "core/view.h"

namespace vorlane {

/// The four rule variants, a tab each. They exclude each other, and opening the tabs changes nothing.
class RulesTabs : public View {
    using View::View;

    enum Tab { classic = 1, publicOpinion, court, destiny };

    void setUp() override {
        onPages(classic, destiny, [this] {
            for (int tab = classic; tab <= destiny; ++tab) {
                if (tab != page()) onTap("bt" + std::to_string(tab), [this, tab] { botao(tab); });
            }
            // A guest can bring court mode to the first tab.
            if (page() == classic) child("comcorte").setVisible(palco.modocorte == 2);
        });
    }

    void botao(int tab) {
        palco.modovoto = tab == publicOpinion ? 2 : 1;
        palco.modocorte = tab == court ? 2 : 1;
        palco.mododestino = tab == destiny ? 2 : 1;
        go(tab);
    }
};

template Maker make<RulesTabs>;

}  // namespace vorlane
