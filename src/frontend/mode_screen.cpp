#include "core/view.h"

namespace vorlane {

/// The screen on which a season's mode is chosen: the frame around the mode panel.
class ModeScreen : public View {
    using View::View;

    void setUp() override {
        onTap("btmenu", [this] { palco.show("menu"); });
        palco.personali = 1;
        palco.modorei = 2;
        setText("textoestrela", palco.estrela);
    }
};

template Maker make<ModeScreen>;

}  // namespace vorlane
