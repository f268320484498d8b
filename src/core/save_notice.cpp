#include "core/overlay.h"

namespace vorlane {

/// Tells the player that the device has stopped saving the game, or that it saves again. It lies above all
/// screens and takes no taps, so play goes on beneath it. Its two runs lie end to end.
class SaveNotice : public Overlay {
    using Overlay::Overlay;

    void setUp() override {
        Overlay::setUp();
        onPage("fim", [this] { go(1); });
        for (const char* run : {"falhou", "voltou"}) onPage(run, [this] { arrive(); });
    }
};

template Maker make<SaveNotice>;

}  // namespace vorlane
