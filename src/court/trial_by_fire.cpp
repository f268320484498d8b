/*
 * Settles the outcome in begin and lets the pages tell it. begin lists the candidates and stores a
 * default choice through escolherf, which writes finalista[2], berlinda[2] and berlinda[3]; the
 * pages from 6 on read those slots. When the player is king, page 3 waits for a tap on a card,
 * which stores a new choice and goes to page 6. Otherwise page 3 moves on by itself and the
 * default stands.
 */
#include "core/cast.h"
#include "court/ceremony.h"
#include "court/court.h"
#include "season/stages.h"

namespace vorlane {

/// The trial by fire ("fogo"): the king takes one of three members straight to the finale, and the other two
/// go to the dungeon. No week leads here; only a stored stage does.
class TrialByFire : public Ceremony {
    using Ceremony::Ceremony;
    using enum Relation;

    static constexpr int kCandidates = 3;

    void setUp() override {
        onPage(2, [this] { showRow(dungeonSlots(palco, 1), {ally, rival, player, romance}, Mark::dungeon); });
        onPage(3, [this] {
            if (!palco.isPlayer(palco.rei)) next();
        });
        onPage(5, [this] { announce(palco.rei, " tomou sua decisão."); });
        onPage(6, [this] { announce(palco.finalista[2], " está na final!"); });
        onPage(7, [this] {
            showRow({palco.rei, palco.finalista[2]}, {ally, rival, player, romance});
            palco.mutar();
            palco.effect(sounds::vitoria);
        });
        onPage(8, [this] {
            postponeReturn(palco);
            showRow(dungeonSlots(palco, 3), {ally, rival, romance, player}, Mark::dungeon);
            card("be3").showMember(palco.berlinda[3], {ally, rival, player, romance});
            palco.mutar();
            palco.effect(sounds::someliminado);
        });
        onPage(9, [this] { leaveFor(Etapa::salvacao); });
    }

    void begin() override {
        int es = palco.random.draw(kCandidates);
        for (int k = 1; k <= kCandidates; ++k) {
            const std::string name = nameAt(palco.jogadores, k);
            finaleiras.push_back(name);
            // A player who is a candidate and the king's ally overrides the draw.
            if (palco.isPlayer(name) && palco.ealiado(palco.rei)) es = k;
            Card& icone = holder().get<Card>("icone" + std::to_string(k));
            icone.showMember(name, {player, ally, rival, romance}).onTap([this, name] {
                escolherf(name);
                go(6);
            });
        }
        // Must follow the loop: escolherf needs all three names, since the two left over fill the
        // dungeon slots.
        escolherf(finaleiras[es - 1]);
    }

    // Overwrites all three slots, so a king's tap fully replaces the default. With finaleiras A,
    // B, C and name B, finalista[2] is B, berlinda[2] is A and berlinda[3] is C.
    void escolherf(const std::string& name) {
        const Names left = without(finaleiras, {name});
        palco.finalista[2] = name;
        palco.berlinda[2] = nameAt(left, 0);
        palco.berlinda[3] = nameAt(left, 1);
    }

    void announce(const std::string& name, const char* news) {
        card("personagem").showMember(name);
        setText("texto", shownName(name) + news);
    }

    Names finaleiras;  ///< Second, third and fourth in the king's trial.
};

template Maker make<TrialByFire>;

}  // namespace vorlane
