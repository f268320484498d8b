#include "core/view.h"

namespace vorlane {

/// Tells the player that the device has stopped saving the game, or that it saves again. It lies above all
/// screens and takes no taps, so play goes on beneath it. Its two runs lie end to end.
class SaveNotice : public View {
    using View::View;

    void setUp() override {
        onPage(1, [this] { stop(); });
        onPage("fim", [this] { go(1); });
    }
};

template Maker make<SaveNotice>;

}  // namespace vorlane
