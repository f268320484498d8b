#include "core/view.h"
#include "platform/audio.h"
#include "platform/platform.h"

namespace vorlane {

/// The title sequence that a new player sees first (`abertura_643`). It starts the profile on a clean season,
/// and is heard whatever the sound switches say.
class Opening : public View {
    using View::View;

    static constexpr int tempo = 3;  ///< The seconds that each member of the cast gets.
    static constexpr int kLongShot = 10;

    void setUp() override {
        onPage(1, [this] {
            // Beside a damaged profile the season is the player's, not an older version's.
            if (palco.profileTrusted()) palco.apagarTemporada();
            palco.tela = 1;  // The hub's hints come back for the first season.
            palco.salvar();
        });
        onPage(4, [this] {
            // The theme is shorter than the sequence, so it goes round until the last page stops it.
            audio().playTune(sounds::tema.library, true);
            holdForApplause();
        });
        onPage(5, [this] { holdForApplause(); });
        onPages(6, 25, [this] { relogio = tempo; });
        onPage(26, [this] { relogio = kLongShot; });
        onPage(27, [this] { finish(); });
    }

    void holdForApplause() {
        relogio = kLongShot;
        audio().playEffect(sounds::palmas.library);
    }

    void finish() {
        palco.mutar();
        audio().playEffect(sounds::vitoria.library);
        palco.versaodojogo = 5;
        palco.salvar();
        palco.show("inicial");
    }

    Audio& audio() const { return palco.platform.audio; }
};

template Maker make<Opening>;

}  // namespace vorlane
