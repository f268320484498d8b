#include "core/view.h"

namespace vorlane {

/// The star count over the character gallery (`DESB_607`). Played from page 2 it celebrates an unlock, and
/// then hides; its `foguete` plays when the stars are short.
class StarCounter : public View {
    using View::View;

    void setUp() override {
        onPage(1, [this] {
            clip("foguete").go(1);
            setText("texto", palco.estrela);
        });
        onPage(2, [this] { setText("texto", palco.estrela); });
        onPage(8, [this] { palco.effect(sounds::vitoriaestrela); });
        onPage(125, [this] {
            hide();
            go(1);
        });
    }
};

template Maker make<StarCounter>;

}  // namespace vorlane
