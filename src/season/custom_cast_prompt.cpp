#include "core/view.h"

namespace vorlane {

/// Asks, on the way to a classic season, whether the player wants to hand-pick the cast.
class CustomCastPrompt : public View {
    using View::View;

    void setUp() override {
        onPage(2, [this] {
            onTap("btnao", [this] { palco.show("selecao"); });
            onTap("btsim", [this] {
                palco.personali = 2;
                palco.show("selecao");
            });
        });
    }
};

template Maker make<CustomCastPrompt>;

}  // namespace vorlane
