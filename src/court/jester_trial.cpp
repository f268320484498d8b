/*
 * Runs the trial from the notice to the tally, with two ways through it. A computer's jester gets
 * card and defence drawn at once on page 3; a player who is jester picks them on a separate panel,
 * and both ways meet in defend, which shows page 4. Page 5 then lets only a player who is in the
 * game and not the jester go on to vote. The results pass to later screens through palco.cartabobo
 * and palco.votojogador.
 */
#include "court/ceremony.h"
#include "court/court.h"
#include "season/affinity.h"

namespace vorlane {

/// The jester's trial up to the court's vote ("bobodacorte"): the jester draws a card and makes a defence,
/// and the player chooses between honour and shame.
class JesterTrial : public Ceremony {
    using Ceremony::Ceremony;
    using enum Relation;

    enum Voto { honra = 1, vergonha };
    static constexpr int kCards = 3;
    static constexpr int kDefences = 6;

    void setUp() override {
        onPage(1, [this] { onTap("bt", [this] { next(); }); });
        onPage(2, [this] {
            present("personagem", "texto1", palco.bobo);
            setText("texto2", "É " + genero());
        });
        onPage(3, [this] {
            if (palco.isPlayer(palco.bobo)) return dealCards();
            palco.cartabobo = palco.random.draw(kCards);
            defend(palco.random.draw(kDefences));
        });
        onPage(4, [this] {
            showJester();
            clip("defesa").go(defesabobo);
            fillIn("legenda", {palco.bobo});
        });
        onPage(5, [this] {
            // The condition groups as (jester or not in game), and either one skips page 6 and
            // opens the tally directly.
            palco.isPlayer(palco.bobo) || !palco.inGame() ? palco.show("resultadovotacao") : next();
        });
        onPage(6, [this] {
            setText("destino", "DECIDA O DESTINO D" + genero());
            showJester();
            // Nominees are taken out of palco.jogadores, as RevengeTrial::nominate does, so a
            // player missing from it is told the dungeon's text.
            tell(contains(palco.jogadores, palco.jogador) ? "vota" : "calabouco");
            onTap("bthonra", [this] { vote(honra); });
            onTap("btvergonha", [this] { vote(vergonha); });
            if (palco.modovoto == 1) talkToPlayer(palco);
        });
    }

    void begin() override {
        palco.mutar();
        palco.loop(sounds::musicabobo);
        if (palco.isPlayer(palco.bobo)) ++palco.eubobo;
    }

    std::string genero() const { return isMasculine(palco.bobo) ? "O BOBO DA CORTE" : "A BOBA DA CORTE"; }
    void showJester() { card("iconebobo").showMember(palco.bobo, {player, ally, rival, romance}); }

    /// The player's own card and defence, on the panel beside the notice. The card is drawn before the tap.
    void dealCards() {
        Clip& cards = holder().clip("cartasbobo");
        // Drawn once, before the three backs are wired, so whichever back is tapped turns up the
        // same card. The handlers run after this method has returned, which is why they copy the
        // number.
        const int drawn = palco.random.draw(kCards);
        cards.show();
        for (const char* faceDown : {"bt1", "bt2", "bt3"}) cards.child(faceDown).onTap([&] { cards.next(); });
        cards.onPage(2, [this, &cards, drawn] {
            // palco.cartabobo is written only here, as the card turns, and the same value picks
            // the frame shown.
            cards.clip("carta1").go(palco.cartabobo = drawn);
            cards.child("bt").onTap([&] { cards.next(); });
        });
        cards.onPage(3, [this, &cards] {
            for (int defence = 1; defence <= kDefences; ++defence) {
                // The loop counter is captured by value, so the button "bt4" still calls defend(4)
                // after the loop has ended.
                cards.child("bt" + std::to_string(defence)).onTap([this, &cards, defence] {
                    defend(defence);
                    cards.next();
                });
            }
        });
    }

    void defend(int defence) {
        // Must be stored before go(4), because page 4 uses it to choose the frame of "defesa".
        defesabobo = defence;
        go(4);
    }

    void vote(Voto voto) {
        judgeInPublic(palco, kDislikedOnOne,
                      (voto == honra ? "que você honrou " : "que você envergonhou ") + palco.bobo);
        voto == honra ? goodStep(palco, palco.bobo) : badStep(palco, palco.bobo);
        // Stored as a number, 1 for honour and 2 for shame, before the tally is asked for.
        palco.votojogador = voto;
        palco.show("resultadovotacao");
    }

    int defesabobo = 0;  ///< Only for show: no vote depends on it.
};

template Maker make<JesterTrial>;

}  // namespace vorlane
