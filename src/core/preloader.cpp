#include "core/view.h"
#include "core/widgets.h"

namespace vorlane {

/// The first screen. Assets are read as they are needed, so the package is whole by the first tick.
class Preloader : public View {
    using View::View;

    void setUp() override {
        get<Meter>("barra_mc").fill(1);
        onTick([this] { loading(); });
    }

    void loading() {
        // The opening erases the season, so whoever has one running must not be sent there.
        const bool hasPlayed = palco.tutorial > 0 || palco.semana > 0;
        palco.show(hasPlayed && palco.versaodojogo > 4 ? "inicial" : "abertura");
    }
};

template Maker make<Preloader>;

}  // namespace vorlane
