/*
 * Adds the king's nominee to the next dungeon slot and then chooses the stage that follows. begin
 * raises palco.ncala first, and from then on slot and nominee derive the position from it, so it
 * must not change until the close. A computer king nominates in begin and draws a reason on page
 * 2; a player who is king picks a name on page 3 and a reason on page 4. Both continue from page
 * 5, with a separate line-up page when the fourth slot is in use.
 */
#include <algorithm>

#include "core/cast_grid.h"
#include "court/ceremony.h"
#include "court/court.h"
#include "season/affinity.h"
#include "season/season.h"
#include "season/stages.h"

namespace vorlane {

/// The royal decision ("decreto"): the king sends one more member to the dungeon, and says why.
class RoyalDecision : public Ceremony {
    using Ceremony::Ceremony;
    using enum Relation;

    static constexpr int kReasons = 8;

    void setUp() override {
        onPage(1, [this] { present("personagem", "texto1", palco.rei); });
        // For a computer king giveReason jumps to page 5, past both choosing pages.
        onPage(2, [this] { palco.isPlayer(palco.rei) ? next() : giveReason(palco.random.draw(kReasons)); });
        onPage(3, [this] {
            CastGrid::open(palco, Grid::royalDecision, jogadores2,
                           [this](const std::string& name) { limpard(name); });
        });
        onPage(4, [this] {
            card("personagem").showMember(nominee());
            for (int reason = 1; reason <= kReasons; ++reason)
                onTap("bt" + std::to_string(reason), [this, reason] { giveReason(reason); });
        });
        onPage(5, [this] {
            card("personagem").showMember(palco.rei);
            // Reasons count from 1 and the lines from 0, so reason 8 reads position 7.
            setText("texto", nameAt(textLines("court/reasons"), es - 1));
        });
        onPage(6, [this] { reveal(); });
        onPage(7, [this] { slot() == 4 ? go("quatro") : lineUp(); });
        onPage("quatro", [this] { lineUp(); });
        for (int closing : {8, 10}) onPage(closing, [this] { close(); });
    }

    void begin() override {
        jogadores2 =
            without(without(belowTheKing(palco), dungeonSlots(palco, 3)), {palco.principe, palco.rei});
        // Comes before any nomination, since slot() reads it: an ncala of 2 becomes 3 and the name
        // goes to berlinda[3].
        ++palco.ncala;
        if (palco.isPlayer(palco.rei)) return;
        nominate(computerNominee(palco, palco.rei, jogadores2, slot() < 4));
        if (slot() == 4) palco.mutirao = 1;
    }

    // The clamp keeps the position within 1 to 4: an ncala of 0 gives 1, and 5 gives 4.
    int slot() const { return std::clamp(palco.ncala, 1, 4); }
    const std::string& nominee() const { return palco.berlinda[slot()]; }

    /// A fourth nominee stays in `jogadores`, where the salvation dungeon expects all four.
    void nominate(const std::string& name) {
        palco.berlinda[slot()] = name;
        if (slot() < 4) removeName(palco.jogadores, name);
    }

    void limpard(const std::string& name) {
        // Goes first, because the later pages find the name only through nominee().
        nominate(name);
        judgeInPublic(
            palco, {"Público não gostou que você indicou ", "Público gostou que você indicou ", true}, name);
        // Whatever the player last did must not silence the nominee's notification.
        palco.contexto.clear();
        badStep(palco, name);
        next();
    }

    void giveReason(int reason) {
        es = reason;
        go(5);
    }

    void reveal() {
        present("personagem", "texto", palco.rei);
        present("personagem2", "texto2", nominee());
        fillIn("legenda", {palco.rei, nominee()});
        if (palco.isPlayer(palco.rei) && nominee() == palco.rival) palco.conquistar(26);
        // The isSomeone test stops an empty nominee from matching an empty palco.troll.
        if (isSomeone(nominee()) && nominee() == palco.troll) palco.conquistar(27);
    }

    void lineUp() {
        showRow(dungeonSlots(palco, slot()), {ally, rival, romance, player}, Mark::dungeon);
        palco.mutar();
        palco.effect(sounds::someliminado);
        palco.jingle(sounds::derrota);
    }

    void close() {
        // An exception to the salvation stage: with modocorte 2 and two in the dungeon, the
        // ordinary dungeon follows even when calasa is 2.
        const bool courtVotesOnTwo = palco.modocorte == 2 && palco.ncala == 2;
        palco.etapa = palco.calasa == 2 && !courtVotesOnTwo ? Etapa::salvacao : Etapa::calabouco;
        // Reset only after the stage has been chosen from it, so a value of 2 counts for one
        // close.
        palco.calasa = 1;
        closeCeremony(palco);
    }

    Names jogadores2;  ///< Whom the king may name.
    int es = 1;        ///< The reason given.
};

template Maker make<RoyalDecision>;

}  // namespace vorlane
