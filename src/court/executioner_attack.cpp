/*
 * Lets the executioner pick one of the dungeon's nominees, then gives the paladin the chance to
 * turn the blow on the executioner. begin() fixes the list of nominees, page 3 sets `escolhido`,
 * page 5 settles the paladin's answer and with it `perdeu`, and the last page eliminates that
 * member. The player can act as executioner, as paladin or as neither, and computer choices fill
 * the remaining roles.
 */
#include "core/cast.h"
#include "court/ceremony.h"
#include "court/court.h"
#include "season/affinity.h"
#include "season/season.h"

namespace vorlane {

/// The executioner's attack ("atacar"), which takes the place of a dungeon vote: the executioner picks who
/// goes, unless the paladin steps forward and the executioner goes instead.
class ExecutionerAttack : public Ceremony {
    using Ceremony::Ceremony;
    using enum Relation;

    inline static const Relations kBadges = {player, ally, rival, romance};

    void setUp() override {
        // Reached when the player is the executioner: one button starts the attack, the other
        // leaves it and opens the "publico" screen instead.
        onPage("jogador", [this] { offerAttack(); });
        onPage(1, [this] {
            palco.segredo = 2;
            present("personagem", "texto1", palco.carrasco);
        });
        onPage(2, [this] {
            startDungeonMusic();
            present("personagem", "texto1", palco.carrasco);
        });
        onPage(3, [this] { pickVictim(); });
        onPage(4, [this] {
            showThreat();
            setText("texto",
                    shownName(escolhido) +
                        " está prestes a sair do Vorlane, a menos que alguém revele o seu segredo...");
            relogio = 7;
        });
        onPage(5, [this] { paladinDecides(); });
        onPage("escolher", [this] { offerRescue(); });
        onPage("salvar", [this] {
            present("personagem", "texto1", palco.paladino);
            fillIn("legenda", {escolhido, palco.carrasco});
            if (palco.isPlayer(escolhido)) palco.conquistar(23);
        });
        onPage("eliminar", [this] {
            card("personagem").showMember(perdeu, kBadges).mark(Mark::out);
            setText("texto", "QUE AZAR..." + shownName(perdeu) + "!");
            tell(perdeu == palco.carrasco ? "carrasco" : "vitima");
            palco.mutar();
            palco.effect(sounds::someliminado);
            palco.jingle(sounds::derrota);
        });
        onPage(9, [this] { close(); });
    }

    void begin() override {
        palco.loop(sounds::musicasegredo);
        // More than two in the dungeon means that slots 1 to 3 take part, so a count of 4 still
        // gives three nominees. The names are kept because close() needs them to restore the
        // survivors.
        nominees_ = dungeonSlots(palco, palco.ncala > 2 ? 3 : 2);
        if (palco.isPlayer(palco.carrasco)) go("jogador");
    }

    void startDungeonMusic() {
        palco.mutar();
        palco.loop(sounds::musicaberlinda);
    }

    void offerAttack() {
        card("personagem").showMember(palco.jogador);
        onTap("btrevelar", [this] { go(1); });
        onTap("btmais", [this] {
            startDungeonMusic();
            palco.show("publico");
        });
    }

    void pickVictim() {
        showRow(nominees_, kBadges, Mark::dungeon);
        card("icone").showMember(palco.carrasco, kBadges);
        tell(palco.isPlayer(palco.carrasco) ? "jogador" : "outro");
        if (palco.isPlayer(palco.carrasco)) {
            return offerRow([this](const std::string& name) {
                escolhido = name;
                next();
            });
        }
        const int escolha = computerChoice();
        escolhido = palco.berlinda[escolha];
        const std::string run = nominees_.size() == 3 ? "tres" : "dois";
        // The page names are built from the number of nominees and the slot: slot 2 of three runs
        // the hand from "tres" to "tres2". No next() is needed on this road, as pointAt turns the
        // page itself.
        pointAt(escolha, run, run + std::to_string(escolha));
    }

    // Starts from a random slot, which an ally of the player in slot 2 or 3 changes to slot 1. If
    // the player is nominated, feelings come before that: a rival or a hostile executioner takes
    // the player, and this is tested before friendship. A friendly one avoids the player, taking
    // slot 2 if the player sits in slot 1 and slot 1 otherwise.
    int computerChoice() {
        const int count = static_cast<int>(nominees_.size());
        int escolha = palco.random.draw(count);
        int playerSlot = 0;
        for (int slot = 1; slot <= count; ++slot) {
            if (slot > 1 && palco.ealiado(palco.berlinda[slot])) escolha = 1;
            if (palco.isPlayer(palco.berlinda[slot])) playerSlot = slot;
        }
        if (!playerSlot) return escolha;
        const Nivel nivel = testarAfinidade(palco, palco.carrasco);
        if (palco.carrasco == palco.rival || nivel == Nivel::ruim) return playerSlot;
        if (palco.ealiado(palco.carrasco) || nivel == Nivel::boa) return playerSlot == 1 ? 2 : 1;
        return escolha;
    }

    void showThreat() {
        card("icone").showMember(palco.carrasco, kBadges);
        card("alvo").showMember(escolhido, kBadges);
    }

    void paladinDecides() {
        const bool playerIsPaladin = palco.isPlayer(palco.paladino);
        if (playerIsPaladin && palco.inGame()) return go("escolher");
        // A computer paladin may step forward while `npaladino` is below 2: surely when nominated,
        // whoever the pick is, and otherwise with a chance of one in two. A player paladin who is
        // out of the game cannot, so the pick falls.
        const bool able = palco.npaladino < 2 && !playerIsPaladin;
        if (able && (palco.random.oneIn(2) || contains(nominees_, palco.paladino))) return rescue();
        palco.notificar("erapaladino", palco.paladino);
        letFall();
    }

    void offerRescue() {
        showThreat();
        card("personagem").showMember(palco.jogador).badge(Status::player);
        const std::string carrasco = shownName(palco.carrasco);
        const std::string pick = shownName(escolhido);
        onTap("bt1", [this] { letFall(); }).setText("DEIXAR QUE " + carrasco + " ELIMINE " + pick);
        // Saving the pick brings a public reaction and a good step with that member. The other
        // button has no such effects.
        onTap("bt2", [this] {
            judgeInPublic(palco, kLikedOnOne, "que você salvou " + escolhido + " do Carrasco");
            stepUp(palco, escolhido);
            rescue();
        }).setText("ELIMINAR " + carrasco + " E SALVAR " + pick);
    }

    void letFall() {
        // `perdeu` has to be set before the page turns, because "eliminar" reads it to show who
        // goes and to choose the presenter's line.
        perdeu = escolhido;
        go("eliminar");
    }

    void rescue() {
        perdeu = palco.carrasco;
        go("salvar");
    }

    void close() {
        talkToPlayer(palco);
        // Every nominee but the loser returns to `jogadores`. If B falls out of A, B and C, then A
        // and C return; if an executioner from outside the dungeon goes instead, all three do.
        for (const std::string& spared : without(nominees_, {perdeu})) addMember(palco.jogadores, spared);
        palco.segredo = 2;
        eliminar(palco, perdeu);
        // `perdeu` can be the player's own name here, after a rescue. Testing inGame() after
        // eliminar keeps the reward for a player whose attack succeeded.
        if (palco.inGame() && palco.isPlayer(palco.carrasco)) {
            palco.conquistar(22);
            judgeInPublic(palco, kLikedOnOne, "que você eliminou " + perdeu);
        }
        leaveDungeon(palco);
        palco.salvar();
        palco.show(palco.ironde);
    }

    Names nominees_;
    std::string escolhido = kNinguem;  ///< The executioner's pick.
    std::string perdeu = kNinguem;     ///< Who goes: the pick, or the executioner.
};

template Maker make<ExecutionerAttack>;

}  // namespace vorlane
