/*
 * Sets up the pages that follow the jester's tally, from page 3 on. Page 3 looks for palco.bobo in
 * the first two dungeon slots and splits the run: page 4 for an honoured jester, page 6 for a
 * shamed one. Both branches then test palco.cartabobo, but for different cards, so a card can
 * matter in one branch and do nothing in the other. A run ends in leaveFor, which names the
 * season's next stage.
 */
#include "core/cast.h"
#include "court/ceremony.h"
#include "court/court.h"
#include "season/stages.h"

namespace vorlane {

/// `fundo` on the jester's tally. Its first two pages are the tally's backdrop; from page 3 it announces the
/// court's verdict and plays the jester's card.
class JesterResult : public Ceremony {
    using Ceremony::Ceremony;
    using enum Relation;

    // JesterTrial draws among three cards. The third has no name here, matches neither test and
    // sends both branches to Etapa::principe.
    enum CartaBobo { princeCard = 1, revengeCard };

    void setUp() override {
        onPage(3, [this] {
            bringToFront();
            // The tally has already put a shamed jester in the dungeon.
            go(contains(dungeonSlots(palco, 2), palco.bobo) ? 6 : 4);
        });
        onPage(4, [this] {
            present("personagem", "texto1", palco.bobo);
            fillIn("legenda", {palco.bobo});
            palco.effect(sounds::vitoriaestrela);
        });
        onPage(5, [this] {
            if (palco.cartabobo == princeCard) return go("principe");
            // Reached only without the prince card. RoyalDecision::reveal later compares its
            // nominee with this name.
            if (palco.isPlayer(palco.rei)) palco.troll = palco.bobo;
            leaveFor(Etapa::principe);
        });
        onPage(6, [this] {
            card("iconeberlinda").showMember(palco.bobo, {ally, rival, player}).mark(Mark::dungeon);
            setText("entrou", shownName(palco.bobo) + " ENTROU NO CALABOUÇO!");
            fillIn("legenda", {palco.bobo});
            palco.effect(sounds::someliminado);
        });
        onPage(7, [this] { palco.cartabobo == revengeCard ? go("vingança") : leaveFor(Etapa::principe); });
        onPage("principe", [this] { turnCard(); });
        onPage(9, [this] {
            // The assignment is evaluated inside the call, so the title is already stored when the
            // next line builds its sentence from palco.principe.
            present("personagem", "texto1", palco.principe = palco.bobo);
            setText("texto2", princeSentence(palco.principe, Masculinos::jesterPrince));
            palco.mutar();
            palco.jingle(sounds::vitoria);
        });
        onPage(10, [this] { leaveFor(Etapa::torre); });
        onPage("vingança", [this] { turnCard(); });
        onPage(12, [this] {
            palco.dinamica = 2;
            leaveFor(palco.agentes == 1 ? Etapa::vinganca : Etapa::principe);
        });
    }

    void turnCard() {
        card("iconebobo").showMember(palco.bobo, {player, ally, rival});
        clip("carta").go(palco.cartabobo);
        fillIn("legenda", {palco.bobo});
    }
};

template Maker make<JesterResult>;

}  // namespace vorlane
