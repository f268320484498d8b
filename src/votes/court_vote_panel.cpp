/*
 * Plays the stages of a vote whose ballots and leaders are kept by the CourtVote that holds it. A
 * player with a ballot starts at "voto"; the choice goes to votacaoCorte, which sets the reveal
 * running through pages 41 to 107 and on to "final". After Continue, "desempate" settles a tie by
 * writing `c_maisvotado`, and "resultado" reads it to decide who leaves. "saida" resets the vote's
 * type and moves on to the next screen.
 */
#include <algorithm>

#include "core/cast.h"
#include "core/navigation.h"
#include "season/affinity.h"
#include "season/season.h"
#include "votes/court_vote.h"

namespace vorlane {

/// The court vote's panel (`votacaointerna_371`): the player's ballot, the reveal of the counts, the king's
/// tie-break and the result.
class CourtVotePanel : public View {
    using View::View;
    using enum Relation;
    using Pick = CastGrid::Pick;

    void setUp() override {
        onPage(1, [this] { stop(); });
        onPage(41, [this] { vote().showCount(1); });
        onPage(70, [this] { vote().showCount(2); });
        // With two slots, or an empty third one, the reveal skips the third count and goes
        // straight to its end.
        onPage(106, [this] {
            if (!isSomeone(nameAt(vote().slots(), 2))) go("final");
        });
        onPage(107, [this] { vote().showCount(3); });
        onPage("final", [this] {
            vote().showOutcome();
            go(1);
        });
        onPage("voto", [this] {
            showInRow(*this, "icone", vote().slots(), {ally, rival, romance});
            askPlayer(vote().slots(), [this](const std::string& name) { votar(name); });
        });
        onPage("desempate", [this] { breakTie(); });
        onPage("resultado", [this] { carryOut(); });
        onPage("saida", [this] { leave(); });
    }

    CourtVote& vote() const { return dynamic_cast<CourtVote&>(holder()); }
    Card& portrait(int index) const { return card("icone" + std::to_string(index + 1)); }

    void askPlayer(const Names& row, const Pick& pick) {
        setText("texto", vote().saves() ? "VOTE PARA SALVAR!" : "VOTE PARA ELIMINAR!");
        for (int i = 0; i < std::ssize(row); ++i) {
            // The name is copied into the handler because the tap comes after this call has
            // returned. Portrait i must already show `row[i]`, so showInRow has to run first with
            // the same names.
            portrait(i).onTap([pick, name = row[i]] { pick(name); }).child("toque").show();
        }
    }

    /// A nominee takes the player's choice well when it works towards their staying.
    void react(const std::string& name, bool chosen) {
        // In a vote to save, the chosen nominee is pleased and the others are not; in a vote to
        // eliminate it is the reverse.
        chosen == vote().saves() ? goodStep(palco, name) : badStep(palco, name);
    }

    void votar(const std::string& chosen) {
        react(chosen, true);
        for (const std::string& other : without(occupants(vote().slots()), {chosen})) react(other, false);
        vote().votacaoCorte(chosen);
    }

    void breakTie() {
        const Names& tied = vote().leaders();
        showInRow(*this, "icone", tied);
        card("iconerei").showMember(palco.rei).mark(Mark::king);
        // A player who is king decides by tapping a portrait, so the automatic choice and its
        // Continue button are passed over.
        if (palco.isPlayer(palco.rei))
            return askPlayer(tied, [this](const std::string& name) { desempatar(name); });

        // The king stands by the ballot already cast if that nominee is among the tied. Otherwise,
        // as when A and B tie and the king voted for C or for nobody, one of the tied is drawn.
        int pick = placeOf(tied, vote().c_escolha());
        if (pick < 0) pick = palco.random.draw(static_cast<int>(tied.size())) - 1;
        vote().c_maisvotado = tied[pick];
        portrait(pick).child("destaque").show();
        setText("texto", shownName(palco.rei) + " VOTOU EM " + shownName(tied[pick]));
        onTap("btcontinuar", [this] { go("resultado"); }).show();
    }

    void desempatar(const std::string& name) {
        vote().c_maisvotado = name;
        // Only the nominee picked reacts here, unlike in votar, where the others do too.
        react(name, true);
        go("resultado");
    }

    void carryOut() {
        const Names& slots = vote().slots();
        const std::string& chosen = vote().c_maisvotado;
        // By default the chosen nominee leaves; in a vote to save, everyone else does. From slots
        // A, B and C, saving B sends out A then C, while saving A sends out C then B. When nobody
        // was chosen the list stays empty and nobody goes.
        Names leaving = occupants({chosen});
        if (vote().saves() && isSomeone(chosen)) {
            leaving = without(occupants(slots), {chosen});
            if (chosen == slots[0]) std::ranges::reverse(leaving);
            setText("texto", "A corte salvou " + shownName(chosen) + "!");
        } else {
            setText("texto", farewell(palco, chosen));
        }

        showInRow(*this, "icone", slots);
        // Those who stay rejoin the cast, which they were taken out of when the screen opened.
        for (const std::string& name : without(occupants(slots), leaving)) {
            addMember(palco.jogadores, name);
            portrait(placeOf(slots, name)).clip("clima").go("fica");
        }
        for (const std::string& name : leaving) {
            eliminar(palco, name);
            // The slots are the vote's own copy, so the card is still found by name after the
            // elimination.
            portrait(placeOf(slots, name)).mark(Mark::out).clip("clima").go("sai");
        }
        palco.mutar();
        palco.jingle(sounds::derrota);
        finalizarCorte(palco);
    }

    void leave() {
        // Worked out before `c_tipo` is reset, because saves() reads that field.
        const bool curses = !vote().saves() && isSomeone(vote().c_maisvotado);
        palco.c_tipo = 1;
        if (curses) {
            palco.temmaldicao = 2;
            return palco.show("amaldicao");
        }
        showInSilence(palco, palco.ironde);
    }
};

template Maker make<CourtVotePanel>;

}  // namespace vorlane
