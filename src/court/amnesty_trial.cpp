/*
 * Runs the trial in which a drawn protector takes one of four members out of the dungeon. `begin`
 * draws the protector, the first pages introduce the protector and the nominees, and `choose` then
 * lets the player tap a card or has the computer pick a slot. Both ways go through `release`,
 * which rewrites the dungeon slots and names the prince. The "berlinda" page reads that result, so
 * it must come after the release.
 */
#include <algorithm>

#include "core/cast.h"
#include "court/ceremony.h"
#include "court/court.h"
#include "season/affinity.h"
#include "season/stages.h"

namespace vorlane {

/// The amnesty trial ("sinos"): with the dungeon full too early, a protector frees one of the four, who
/// becomes the prince.
class AmnestyTrial : public Ceremony {
    using Ceremony::Ceremony;
    using enum Relation;

    inline static const Relations kBadges = {player, ally, rival, romance};

    void setUp() override {
        onPage(1, [this] {
            relogio = 10;
            present("personagem", "texto1", protetor);
        });
        onPage(2, [this] {
            relogio = 8;
            showNominees();
            setText("texto", shownName(protetor) + ", você tem o poder de tirar um deles do calabouço");
        });
        onPage(3, [this] {
            relogio = 8;
            showNominees();
        });
        onPage(4, [this] { choose(); });
        onPage("berlinda", [this] {
            showRow(dungeonSlots(palco, 3), kBadges, Mark::dungeon);
            // By now `release` has closed the slots up, so the row above shows the three who stay
            // and the freed member is found only in `principe`.
            card("livre").showMember(palco.principe, kBadges);
            fillIn("legenda", {palco.principe});
            palco.effect(sounds::someliminado);
        });
        onPage(6, [this] { leaveFor(Etapa::decisaoReal); });
    }

    void begin() override {
        palco.mutar();
        palco.loop(sounds::musicabobo);
        protetor = palco.random.pick(without(palco.jogadores, dungeonSlots(palco, 3)));
    }

    void showNominees() { showRow(dungeonSlots(palco, 4), kBadges, Mark::dungeon); }

    void choose() {
        palco.ncala = 3;
        card("personagem").showMember(protetor, kBadges);
        showNominees();
        tell(palco.isPlayer(protetor) ? "jogador" : "outro");
        if (palco.isPlayer(protetor)) return offerRow([this](const std::string& name) { playerFrees(name); });
        const int escolha = computerChoice();
        // The row was drawn before this and is not drawn again, so `escolha` still points at the
        // freed member's card although the slots have moved.
        release(palco.berlinda[escolha]);
        pointAt(escolha, 2, "vaga" + std::to_string(escolha));
    }

    int computerChoice() {
        const Names four = dungeonSlots(palco, 4);
        const auto seat = std::ranges::find(four, palco.jogador);
        // Slots count from 1 and 0 means that the player is not among the four: found at index 2,
        // the player is in slot 3.
        const int playerSlot = isSomeone(palco.jogador) && seat != four.end() ? seat - four.begin() + 1 : 0;
        const auto isAlly = [this](const std::string& name) { return palco.ealiado(name); };

        // The draw is only a starting point. The tests below do not exclude one another, and each
        // that holds overwrites the choice, so the last one that holds decides.
        int escolha = palco.random.draw(4);
        if (playerSlot && testarAfinidade(palco, protetor) == Nivel::boa) escolha = playerSlot;
        if (isAlly(protetor) || std::ranges::any_of(four, isAlly)) escolha = 1;
        if (playerSlot && (isAlly(palco.rei) || palco.rei == palco.romance)) escolha = playerSlot;
        return escolha;
    }

    void playerFrees(const std::string& name) {
        judgeInPublic(palco, kLikedOnOne, "que você salvou " + name);
        if (palco.ealiado(name)) palco.conquistar(24);
        palco.troll = name;
        stepUp(palco, name);
        release(name);
        // Must follow `release`: only then do the first three slots hold exactly those who were
        // left behind.
        for (const std::string& left : dungeonSlots(palco, 3)) stepDown(palco, left);
        go("berlinda");
    }

    // Takes the name by value, since the computer's choice passes in an entry of `berlinda`, which
    // the loop overwrites before the name is stored as prince.
    void release(std::string name) {
        const Names left = without(dungeonSlots(palco, 4), {name});
        // Closes the gap: with A, B, C, D and B freed, slots 1 to 3 become A, C, D, and slot 4
        // gets what `nameAt` gives past the end.
        for (int slot = 1; slot <= 4; ++slot) palco.berlinda[slot] = nameAt(left, slot - 1);
        palco.principe = std::move(name);
    }

    // Drawn once in `begin`; the pages only read it.
    std::string protetor;
};

template Maker make<AmnestyTrial>;

}  // namespace vorlane
