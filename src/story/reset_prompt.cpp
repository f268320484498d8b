#include "core/view.h"

namespace vorlane {

/// Asks before the story is erased (`avisohistoria_744`). Achievements are not the story's, and stay.
class StoryResetPrompt : public View {
    using View::View;

    void setUp() override {
        onPage(2, [this] {
            onTap("btsim", [this] { sim(); });
            onTap("btnao", [this] { go(1); });
        });
    }

    void sim() {
        palco.clear(*palco.salvo3);
        palco.carregar();
        palco.panel("telahi").go(1);
        go(1);
    }
};

template Maker make<StoryResetPrompt>;

}  // namespace vorlane
