#include "core/view.h"
#include "platform/stage.h"

namespace vorlane {

/// A banner that goes round six promotions by itself (`anuncios_631`).
class PromotionBanner : public View {
    using View::View;

    void setUp() override {
        static constexpr const char* kLinks[] = {"app_1",          "app_2",      "app_3",
                                                 "second_channel", "game_store", "app_4"};
        onPages(1, pageCount(), [this] {
            promotion("bt", kLinks[page() - 1]);
            // A promotion without an address leaves no gap in the round.
            const int ticks = child("bt").visible() ? 5 * kTicksPerSecond : 1;
            thisPage().after(ticks, [this] { go(page() % pageCount() + 1); });
        });
    }
};

template Maker make<PromotionBanner>;

}  // namespace vorlane
