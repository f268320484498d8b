/*
 * Fills the third dungeon slot with the avenger's choice. A computer avenger nominates in begin,
 * before the pages that show the result; a player does it on page 3 through limparde. Both ways
 * meet on page 5, which expects palco.berlinda[3] to be set, and the close hands over to the
 * dungeon stage.
 */
#include "core/cast.h"
#include "core/cast_grid.h"
#include "court/ceremony.h"
#include "court/court.h"
#include "season/affinity.h"
#include "season/season.h"
#include "season/stages.h"

namespace vorlane {

/// The revenge trial ("vinganca"): in the king's stead, a shamed jester names the third nominee.
class RevengeTrial : public Ceremony {
    using Ceremony::Ceremony;
    using enum Relation;

    void setUp() override {
        onPage(1, [this] { setText("texto1", shownName(vingador) + " DEVE COLOCAR ALGUÉM NO CALABOUÇO!"); });
        onPage(2, [this] { go(palco.isPlayer(vingador) ? 3 : 4); });
        onPage(3, [this] {
            CastGrid::open(palco, Grid::revenge, jogadores2,
                           [this](const std::string& name) { limparde(name); });
        });
        onPage(4, [this] { present("personagem", "texto", vingador); });
        onPage(5, [this] {
            present("personagem", "texto", vingador);
            present("personagem2", "texto2", palco.berlinda[3]);
            fillIn("legenda", {vingador, palco.berlinda[3]});
        });
        onPage(6, [this] {
            showRow(dungeonSlots(palco, 3), {ally, rival, romance, player}, Mark::dungeon);
            palco.effect(sounds::someliminado);
        });
        onPage(7, [this] {
            palco.etapa = Etapa::calabouco;
            closeCeremony(palco);
        });
    }

    void begin() override {
        // Must run before ncala is raised. Without the revenge card, an ncala of 1 selects
        // berlinda[1]; read after the increment, it would be 2 and select berlinda[2].
        vingador = palco.cartabobo == 2 ? palco.bobo : palco.berlinda[palco.ncala < 2 ? 1 : 2];
        jogadores2 = without(belowTheKing(palco), {palco.principe});
        ++palco.ncala;
        if (!palco.isPlayer(vingador)) nominate(computerNominee(palco, vingador, jogadores2, true));
    }

    void nominate(const std::string& name) {
        palco.berlinda[3] = name;
        // A nominee leaves palco.jogadores as the slot is filled, so the two stay in step.
        removeName(palco.jogadores, name);
    }

    void limparde(const std::string& name) {
        nominate(name);
        judgeInPublic(palco, kDislikedOnOne, "que você se vingou de " + name);
        badStep(palco, name);
        // Skips page 4, which presents a computer avenger.
        go(5);
    }

    std::string vingador;
    Names jogadores2;  ///< Whom the avenger may name.
};

template Maker make<RevengeTrial>;

}  // namespace vorlane
