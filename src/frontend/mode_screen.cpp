#include "core/view.h"

namespace vorlane {

/// The screen on which a season's mode is chosen, with the prompt that asks whether to hand-pick the cast.
class ModeScreen : public View {
    using View::View;

    void setUp() override {
        onTap("btmenu", [this] { palco.show("menu"); });
        palco.personali = 1;
        palco.modorei = 2;
        setText("textoestrela", palco.estrela);
        clip("avisoper").onPage(2, [this] {
            onTap("avisoper.btnao", [this] { palco.show("selecao"); });
            onTap("avisoper.btsim", [this] {
                palco.personali = 2;
                palco.show("selecao");
            });
        });
    }
};

template Maker make<ModeScreen>;

}  // namespace vorlane
