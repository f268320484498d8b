#include "presenter/stage_card.h"

namespace vorlane {

/// The studio during a season (`temporadaApresentador`): the stage card, and the buttons that run the show.
class PresenterSeasonScreen : public View {
    using View::View;

    static constexpr int kPresenterLesson = 35;

    void setUp() override {
        if (palco.tutorial2 < 1) clip("ajuda").go(kPresenterLesson);
        onTap("btveracorte", [this] { clip("abrirelenco").go("casa"); });
        onTap("btmanipular", [this] { clip("abrirelenco").go("manipular"); });
        onTap("btavancar", [this] { a_avanca(); });
        onTap("btmenu", [this] { palco.show("menu"); });
        get<PresenterStageCard>("atemporada").applyHead();
    }

    void a_avanca() {
        palco.keepMusic(sounds::musicamenu);
        if (palco.a_ativo < 2) return palco.show("apresentador");
        clip("atemporada").go("mudar");
        palco.salvar2();
    }
};

template Maker make<PresenterSeasonScreen>;

}  // namespace vorlane
