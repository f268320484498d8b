/*
 * Collects three subjects and one decree card from the king or the counsellor, then sends the game
 * to the stage which that card calls for. The player picks subjects in a grid and a card on page
 * 3, while a computer does both at once; the two roads meet in playCard and the page "okey". From
 * there applyDecree branches: a jester is named, a dungeon is filled, or the prince's stage
 * follows directly. The choices live in `palco.sudito` and `palco.escolhadecreto`.
 */
#include <algorithm>

#include "core/cast_grid.h"
#include "court/ceremony.h"
#include "court/court.h"
#include "season/affinity.h"
#include "season/stages.h"

namespace vorlane {

/// The king's decree ("escolhareino"): the king, or a counsellor with the decree card, names three subjects
/// and plays a card on them that sets the course of the week.
class KingsDecree : public Ceremony {
    using Ceremony::Ceremony;
    using enum Relation;

    // The values are also the pages of the clips `dec1` to `dec3` and `carta`, so a new card needs
    // a page of the same number in the layout.
    enum Decreto { onlySubjects = 1, subjectsBarred, jester, dungeon };
    static constexpr int kCardsOffered = 3;

    void setUp() override {
        onPage(1, [this] { announce(); });
        onPage(2, [this] { playerDecides() ? mostrarqua() : computerDecides(); });
        onPage(3, [this] { mostrardec(); });
        onPage("okey", [this] {
            showRow(subjects(), {ally, rival, romance, player});
            clip("carta").go(palco.escolhadecreto);
            fillIn("legenda", {decider()});
            onTap("btContinuar", [this] { applyDecree(); });
        });
        onPage(5, [this] {
            showRow(subjects(), {ally, rival, romance});
            card("personagem").showMember(palco.jogador).badge(Status::player);
            offerRow([this](const std::string& name) { playerNamesJester(name); });
        });
        onPage(6, [this] {
            present("personagem", "texto1", palco.bobo);
            setText("texto2", isMasculine(palco.bobo) ? "É O BOBO DA CORTE" : "É A BOBA DA CORTE");
            palco.effect(sounds::sompiada);
        });
        onPage(7, [this] {
            removeName(palco.jogadores, palco.bobo);
            leaveFor(Etapa::bobo);
        });
        onPage(8, [this] { lineUp(); });
        onPage(9, [this] { closeDungeonDecree(); });
    }

    void begin() override {
        // Played cards are erased from `decretos`, so the list can run out. The refill guarantees
        // at least one card, which computerDecides needs when it takes the front.
        if (palco.decretos.empty()) palco.decretos = {onlySubjects};
        palco.loop(sounds::musicabobo);
        jogadores2 = belowTheKing(palco);
    }

    // Value 4 is the decree card that Crowning draws. With any other value the king decides.
    const std::string& decider() const { return palco.agentes == 4 ? palco.conselheiro : palco.rei; }
    bool playerDecides() const { return palco.isPlayer(decider()); }
    Names subjects() const { return {palco.sudito.begin(), palco.sudito.end()}; }
    Clip& dec(int number) const { return holder().clip("dec" + std::to_string(number)); }

    void announce() {
        present("personagem", "texto1", decider());
        if (palco.agentes == 4) setText("texto", "O CONSELHEIRO DEVE FAZER UM DECRETO");
    }

    void nameSubjects(const Names& names) {
        // `sudito` counts from 1 and `names` from 0, so the first name goes into sudito[1].
        for (int k = 1; k <= palco.sudito.size(); ++k) palco.sudito[k] = nameAt(names, k - 1);
    }

    // Runs once per pick: the grid's callback stores the name, takes it out of the pool and calls
    // this again. After one pick, the presenter shows page 2 and the grid offers whoever is left.
    // It ends when all slots are filled or the pool is empty, and only then is `sudito` written.
    void mostrarqua() {
        if (std::ssize(escolhasuditos) == palco.sudito.size() || jogadores2.empty()) {
            nameSubjects(escolhasuditos);
            return next();
        }
        tell(static_cast<int>(escolhasuditos.size()) + 1);
        CastGrid::open(palco, Grid::subjects, jogadores2, [this](const std::string& sudito) {
            escolhasuditos.push_back(sudito);
            removeName(jogadores2, sudito);
            card("escolhido" + std::to_string(escolhasuditos.size())).showMember(sudito).animate("bump");
            mostrarqua();
        });
    }

    void mostrardec() {
        showRow(subjects(), {});
        // Offers the first three cards at most. With two left in `decretos`, only `dec1` and
        // `dec2` are set up.
        for (int k = 1; k <= std::min<int>(kCardsOffered, palco.decretos.size()); ++k) {
            const int decree = palco.decretos[k - 1];
            dec(k).go(decree);
            dec(k).show().child("bt").onTap([this, decree] { playCard(decree); });
        }
    }

    void computerDecides() {
        // Shuffling the deck in place makes its front card a random one. The computer then skips
        // page 3, because playCard goes straight to "okey".
        palco.random.sortear(palco.decretos);
        nameSubjects(palco.random.shuffled(jogadores2));
        playCard(palco.decretos.front());
    }

    void playCard(int decree) {
        palco.escolhadecreto = decree;
        // The card must still be in `decretos`, since erasing at the end iterator is undefined.
        // Both callers take it from that list.
        palco.decretos.erase(std::ranges::find(palco.decretos, decree));
        for (int k = 1; k <= kCardsOffered; ++k) dec(k).hide();
        go("okey");
    }

    void applyDecree() {
        if (palco.escolhadecreto == jester) return playerDecides() ? go(5) : computerNamesJester();
        if (palco.escolhadecreto != dungeon) return leaveFor(Etapa::principe);
        // All four of a salvation dungeon stay in `jogadores`, so the counsellor's nominee goes back into it.
        if (palco.ncala == 1) addMember(palco.jogadores, palco.berlinda[4] = palco.berlinda[1]);
        // This overwrites slots 1 to 3, so the counsellor's nominee has to be copied from slot 1
        // to slot 4 beforehand.
        for (int k = 1; k <= palco.sudito.size(); ++k) palco.berlinda[k] = palco.sudito[k];
        go(8);
    }

    void computerNamesJester() {
        const Names order = palco.random.shuffled(subjects());
        // A king allied with the player passes over the player: if the shuffle puts the player
        // first, the second subject becomes the jester.
        palco.bobo = palco.ealiado(palco.rei) && palco.isPlayer(order[0]) ? order[1] : order[0];
        go(6);
    }

    void playerNamesJester(const std::string& name) {
        palco.bobo = name;
        judgeInPublic(palco,
                      {"Público não gostou que você deu o chapéu do bobo para ",
                       "Público gostou que você deu o chapeú do bobo para "},
                      name);
        stepDown(palco, name);
        go(6);
    }

    void lineUp() {
        postponeReturn(palco);
        // Adds the three subjects to whoever was there: 0 becomes 3, and 1, after a counsellor's
        // nomination, becomes 4. The value 4 selects the amnesty here and again in
        // closeDungeonDecree; otherwise the revenge comes next, except with `modocorte` 2.
        palco.ncala += 3;
        palco.calasa = 2;
        showRow(dungeonSlots(palco, 3), {ally, rival, player, romance}, Mark::dungeon);
        tell(palco.modocorte == 2 ? "corte" : palco.ncala == 4 ? "anistia" : "decisao");
        palco.effect(sounds::someliminado);
    }

    void closeDungeonDecree() {
        if (playerDecides()) {
            // A player who decides as counsellor may be among the subjects, and is left out so
            // that no reaction is raised for naming themselves.
            for (const std::string& name : without(subjects(), {palco.jogador})) {
                judgeInPublic(palco, kDislikedOnOne, "que você indicou " + name + " no calabouço");
                badStep(palco, name);
            }
        }
        if (palco.modocorte != 2) return leaveFor(palco.ncala == 4 ? Etapa::anistia : Etapa::vinganca);
        // No royal decision follows to spend `calasa`, and a later one must not find it set.
        palco.calasa = 1;
        leaveFor(Etapa::salvacao);
    }

    Names jogadores2;      ///< Who can still be named a subject.
    Names escolhasuditos;  ///< The player's picks so far.
};

template Maker make<KingsDecree>;

}  // namespace vorlane
