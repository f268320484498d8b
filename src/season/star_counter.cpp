#include "core/view.h"

namespace vorlane {

/// The player's stars, shown beside a locked character's card. Played from page 2, it cheers an unlock.
class StarCounter : public View {
    using View::View;

    void setUp() override {
        onPage(1, [this] {
            stop();
            clip("foguete").go(1);
            setText("texto", palco.estrela);
        });
        onPage(2, [this] { setText("texto", palco.estrela); });
        onPage(8, [this] { palco.effect(sounds::vitoriaestrela); });
        onPage(pageCount(), [this] { hide(); });
    }
};

template Maker make<StarCounter>;

}  // namespace vorlane
