#include "core/navigation.h"
#include "core/view.h"
#include "presenter/presenter_season.h"

namespace vorlane {

/// The presenter mode's menu: a new season, the stored one, and the player's own story lines.
class PresenterMenu : public View {
    using View::View;

    void setUp() override {
        palco.a_desistir = 0;
        palco.keepMusic(sounds::musicamenu);
        if (palco.a_ativo < 2 || !presenterSeasonIsStored(palco)) closeUpRow();
        onTap("btnovatemporada", [this] { iniciarnovatemporada(); });
        onTap("btcontinuartemporada", [this] { iniciarnovatemporadaa(); });
        onTap("bthistoria", [this] { clip("ahistoria").go(2); });
        onTap("btmenu", [this] { voltaaomenu(palco); });
    }

    /// With nothing to continue, the other two buttons meet in the middle.
    void closeUpRow() {
        child("btcontinuartemporada").hide();
        child("noar").hide();
        const double step = child("semtemporada").x();
        child("btnovatemporada").moveBy({step, 0});
        child("bthistoria").moveBy({-step, 0});
    }

    void iniciarnovatemporada() {
        a_novatemporada(palco);
        clip("ahistoria").go("novo");
    }

    void iniciarnovatemporadaa() {
        palco.carregarApresentador();
        palco.show("temporada");
    }
};

template Maker make<PresenterMenu>;

}  // namespace vorlane
