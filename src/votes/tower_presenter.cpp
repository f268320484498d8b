/*
 * Drives the tower's ceremony by page numbers and labels: reaching a page runs its handler, which
 * may stop the pop-up, change its own parts or call the Tower. The Tower in turn sends it to the
 * pages jogador, resultado, empate and berlinda. In a tie, a nominee must be set before page 365,
 * where the Tower shows the king's pick.
 */
#include "core/cast.h"
#include "season/affinity.h"
#include "season/season.h"
#include "votes/tower.h"

namespace vorlane {
namespace {

// Indexed like the tied members, so the mark at index 1 belongs to the second of them.
constexpr const char* kPickMarks[] = {"escolhaUm", "escolhaDois", "escolhaTres"};

/// The pages at which the king's hand comes to rest over each of two tied members, and of three.
constexpr int kHandOverTwo[] = {185, 170};
constexpr int kHandOverThree[] = {270, 287, 305};

}  // namespace

/// The tower's pop-up (`apresentadorpop_656`): the call to vote, the count, the king's tie-break and the
/// walk to the dungeon.
class TowerPresenter : public View {
    using View::View;
    using enum Relation;

    void setUp() override {
        onPage(1, [this] { stop(); });
        onPage("jogador", [this] {
            setText("texto", shownName(palco.jogador) + ", escolha alguém para ir ao calabouço");
            tower().setText("texto", "HORA DE VOTAR, " + shownName(palco.jogador));
        });
        onPages(121, 122, [this] {
            setText("texto", shownName(palco.jogador) + " escolha alguém para ir ao calabouço");
            child("cabine").show();
            // The text and the booth are set on both pages, but the ballot opens on the second
            // alone, so that it opens once.
            if (page() == 122) tower().abrirVotos();
        });
        onPage(123, [this] { stop(); });
        onPage(242, [this] {
            // Parks the pop-up on page 1 before the count; a button of the Tower then moves it on.
            go(1);
            tower().votoAberto();
        });
        onPage("empate", [this] {
            setText("texto", "Vossa Majestade, " + shownName(palco.rei) + ", deve desempatar");
        });
        onPage(364, [this] { breakTie(); });
        onPage(365, [this] { tower().showKingsPick(); });
        onPage("berlinda", [this] { showDungeon(); });
        onPage(367, [this] { close(); });
    }

    // Throws std::bad_cast if the pop-up is held by anything but a Tower.
    Tower& tower() const { return dynamic_cast<Tower&>(holder()); }

    // Holds page 364 until the tie is settled. The player's tap and the moving hand both end in
    // nominate and then next, which leads to page 365.
    void breakTie() {
        stop();
        const Names& tied = tower().vote().leaders;
        const Relations badges = {player, ally, rival, romance};
        showInRow(*this, "berlinda", tied, badges);
        card("iconerei").showMember(palco.rei, badges).mark(Mark::king);
        for (int i = 0; i < 3; ++i) child(kPickMarks[i]).setVisible(i < std::ssize(tied)).setX(rowX(tied, i));
        // kingsPick counts from 1, pointAt from 0.
        palco.isPlayer(palco.rei) ? askPlayer(tied) : pointAt(tied, tower().vote().kingsPick() - 1);
    }

    void askPlayer(const Names& tied) {
        clip("fala").go("jogador");
        for (int i = 0; i < std::ssize(tied); ++i) {
            // The name is copied into the handler, which runs long after this loop has ended.
            onTap("berlinda" + std::to_string(i + 1), [this, name = tied[i]] {
                badStep(palco, name);
                tower().nominate(name);
                next();
            });
        }
    }

    // Works as a chain: the hand stops over the pick, its mark plays, and the mark's page 30 calls
    // next. With three tied and pick 1 the hand rests at page 287, with two at page 170. The hand
    // starts last, when both handlers are in place.
    void pointAt(const Names& tied, int pick) {
        tower().nominate(tied[pick]);
        const bool temtres = tied.size() > 2;
        Clip& hand = clip("mao2");
        Clip& mark = clip(kPickMarks[pick]);
        hand.onPage(temtres ? kHandOverThree[pick] : kHandOverTwo[pick], [&hand, &mark] {
            hand.stop();
            mark.play(2);
        });
        mark.onPage(30, [this] { next(); });
        hand.play(temtres ? Page("tres") : Page(2));
    }

    // Tower::verre has already settled palco.berlinda when it sends the pop-up here.
    void showDungeon() {
        showInRow(*this, "be", dungeonSlots(palco, 2), {ally, rival, romance, player});
        relogio = 10;
        palco.effect(sounds::someliminado);
    }

    void close() {
        if (palco.isPlayer(palco.berlinda[2])) palco.conquistar(25);
        const Names others = without(palco.jogadores, {palco.jogador});
        // The nominee has left palco.jogadores by now, so the pick falls on a member still in the
        // court. The check for an empty list keeps pick from having nobody to choose.
        if (palco.inGame() && !others.empty()) palco.notificar("voto", palco.random.pick(others));
        closeCeremony(palco);
    }
};

template Maker make<TowerPresenter>;

}  // namespace vorlane
