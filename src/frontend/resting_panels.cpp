#include "core/view.h"

namespace vorlane {

// Two panels held in reserve: they rest closed, and nothing in the game opens them.

/// Two pages of information on the special modes (`MODOEXCLUSIVO_619`).
class ExclusiveModeInfo : public View {
    using View::View;

    void setUp() override {
        onPage(2, [this] { onTap("bt", [this] { go(3); }); });
        onPage(3, [this] { onTap("bt", [this] { go(2); }); });
    }
};

/// A notice of one page (`Símbolo24_635`).
class SmallNotice : public View {
    using View::View;

    void setUp() override {
        onPage(2, [this] { onTap("bt", [this] { go(1); }); });
    }
};

template Maker make<ExclusiveModeInfo>;
template Maker make<SmallNotice>;

}  // namespace vorlane
