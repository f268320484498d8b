/*
 * Lets the member in `palco.perdeu` curse someone, stored in `palco.amaldicoado`, then presents
 * both, saves and shows the screen named by `palco.ironde`. The player chooses in a grid on page
 * 2; for a computer, begin() chooses and skips to page 3.
 */
#include "core/cast_grid.h"
#include "core/navigation.h"
#include "court/ceremony.h"

namespace vorlane {

/// The curse ("amaldicao"): whoever has just been voted out keeps one member out of the next king's trial.
class PartingCurse : public Ceremony {
    using Ceremony::Ceremony;

    void setUp() override {
        onPage(2, [this] {
            CastGrid::open(palco, Grid::curse, palco.jogadores, [this](const std::string& name) {
                palco.amaldicoado = name;
                next();
            });
        });
        onPage(3, [this] {
            present("personagem", "texto", palco.perdeu);
            present("personagem2", "texto2", palco.amaldicoado);
            fillIn("legenda", {palco.perdeu, palco.amaldicoado});
        });
        onPage(4, [this] { present("icone", "texto1", palco.amaldicoado); });
        onPage(5, [this] {
            palco.salvar();
            showInSilence(palco, palco.ironde);
        });
    }

    void begin() override {
        // This shuffles the game's own list, not a copy, so the new order outlasts the panel. The
        // head then serves as the random victim, unless `jogandomirelda` is above 1 and the
        // player, still in the game, takes that place.
        palco.random.sortear(palco.jogadores);
        if (palco.isPlayer(palco.perdeu)) return go(2);
        const bool mirelda = palco.inGame() && palco.jogandomirelda > 1;
        palco.amaldicoado = mirelda ? palco.jogador : nameAt(palco.jogadores, 0);
        go(3);
    }
};

template Maker make<PartingCurse>;

}  // namespace vorlane
