/*
 * Fills the closing screen from palco, erases the season, and on Continue restarts the game or
 * turns to the rating page.
 */
#include "core/view.h"

namespace vorlane {

/// What the player was in the season. Showing it erases the season.
class SeasonRecord : public View {
    using View::View;

    void setUp() override {
        card("icone").showMember(palco.jogador);
        setText("reitexto", palco.eurei);
        setText("principetexto", palco.euprincipe);
        setText("bobotexto", palco.eubobo);
        setText("calaboucotexto", palco.eucalabouco);
        clip("explosao").play(2);
        // Must follow the lines above, which still read the season that this erases.
        palco.apagarTemporada();
        onTap("btcontinuar", [this] { novojogo5(); });
    }

    void novojogo5() {
        constexpr int kRatePage = 14;
        palco.mutar();
        palco.avaliado < 2 ? clip("msg").go(kRatePage) : palco.reiniciar();
    }
};

template Maker make<SeasonRecord>;

}  // namespace vorlane
