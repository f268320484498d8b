/*
 * Draws each switch as page 1 or 2 of its own button clip: a stored value below 2 shows page 1,
 * and 2 shows page 2. A tap flips the profile's field first, redraws all three switches, and only
 * then acts on the sound.
 */
#include "core/navigation.h"
#include "core/view.h"

namespace vorlane {

/// The options: three switches, the store's links and the game report. A switch is stored by the next save.
class OptionsScreen : public View {
    using View::View;

    void setUp() override {
        onTap("btjogar", [this] { voltaaomenu(palco); });
        onTap("btuniverso", [this] { palco.show("universo"); });
        onTap("bthistoria", [this] { irparahistoria(palco); });
        palco.keepMusic(sounds::musicamenu);
        atualizaop();
        onTap("btLigarMusica", [this] { ligamusica(); });
        onTap("btLigarSom", [this] { ligasom(); });
        onTap("btRomance", [this] { flip(palco.fanfic); });
        linkButton("btAvaliar", "game_store");
        linkButton("btMais", "app_list");
        onTap("relatoriojogo", [this] { clip("relato").go(2); });
    }

    void atualizaop() {
        clip("btLigarMusica").go(palco.musica < 2 ? 1 : 2);
        clip("btLigarSom").go(palco.som < 2 ? 1 : 2);
        clip("btRomance").go(palco.fanfic < 2 ? 1 : 2);
    }

    void flip(int& option) {
        // Both 0 and 1 turn into 2, and 2 turns into 1, so a 0 is gone after the first flip.
        option = option < 2 ? 2 : 1;
        atualizaop();
    }

    void ligamusica() {
        flip(palco.musica);
        // The flip has already happened, so 2 here means that the music was just switched off.
        if (palco.musica == 2) return palco.mutar();
        palco.loop(sounds::musicamenu);
        palco.musicaligada = true;
    }

    void ligasom() {
        flip(palco.som);
        if (palco.som == 2) return palco.mutar();
        palco.effect(sounds::bolha);
    }
};

template Maker make<OptionsScreen>;

}  // namespace vorlane
