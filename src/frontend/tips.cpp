#include "core/navigation.h"
#include "core/palco.h"
#include "core/view.h"
#include "core/widgets.h"
#include "frontend/leaf.h"

namespace vorlane {

/// One tip a page (`dicas_715`). Its countdown moves it to a page drawn at random.
class TipCarousel : public View {
    using View::View;

    void setUp() override {
        onPages(1, pageCount(), [this] {
            const auto& tips = texts("frontend/tips").children;
            showLeaf(child("folha"), tips.at(page() - 1));
            // The countdown draws the next tip as this one runs out, and nothing else draws meanwhile: a copy
            // of the draws tells which it will be, so that its scene is painted ahead, not in the frame
            // that shows it.
            Random ahead = palco.random;
            showScene(child("seguinte"), tips.at(ahead.draw(kRandomPages) - 1));
            relogio = 7;
        });
    }
};

/// The screen that holds the carousel.
class TipsScreen : public View {
    using View::View;

    void setUp() override {
        onTap("btjogar", [this] { voltaaomenu(palco); });
        Clip& dicas = clip("dicas");
        dicas.go(palco.random.draw(dicas.pageCount()));
    }
};

template Maker make<TipCarousel>;
template Maker make<TipsScreen>;

}  // namespace vorlane
