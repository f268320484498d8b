#include "core/navigation.h"
#include "core/view.h"
#include "frontend/leaf.h"

namespace vorlane {

/// One tip a page (`dicas_715`). Its countdown moves it to a page drawn at random.
class TipCarousel : public View {
    using View::View;

    void setUp() override {
        onPages(1, pageCount(), [this] {
            showLeaf(child("folha"), texts("frontend/tips").children.at(page() - 1));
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
