#include "core/cast_grid.h"
#include "court/court.h"
#include "court/prince_roulette.h"
#include "season/affinity.h"
#include "season/season.h"
#include "season/stages.h"

namespace vorlane {

/// The prince's trial ("alteza"): the week's immunity is won at the roulette or in a card draw, and its
/// winner may hand it on. Its close picks the next stage and may arm the horn.
class PrinceTrial : public Ceremony {
    using Ceremony::Ceremony;

    enum Variant { roulette = 1, cards };
    static constexpr int kFaces = 3;

    void setUp() override {
        onPage(1, [this] {
            est = palco.random.draw(2);
            clip("ajuda").go(est);
            tell(playersStanding());
            onTap("bt", [this] { irjogo(); });
        });
        onPage(3, [this] {
            present("personagem", "texto1", palco.principe);
            palco.effect(sounds::palmas);
        });
        onPage(4, [this] { decideHandOver(); });
        onPage(5, [this] {
            present("personagem", "texto1", ultimo);
            present("personagem2", "texto2", palco.principe);
            fillIn("legenda", {ultimo, palco.principe});
        });
        onPage("principe", [this] {
            present("personagem", "texto1", palco.principe);
            setText("texto2", princeSentence(palco.principe, Masculinos::court));
            palco.mutar();
            palco.jingle(sounds::vitoria);
        });
        onPage(7, [this] { close(); });
        onPage("escolha", [this] {
            card("personagem").showMember(palco.jogador);
            onTap("bt1", [this] { go("principe"); });
            onTap("bt2", [this] { next(); }).setEnabled(!heirs().empty());
        });
        onPage(9, [this] { mostrarAlteza(); });
        onPage("eliminado", [this] {
            card("personagem").showMember(palco.jogador).badge(Status::player);
            onTap("btcontinuar", [this] {
                roleta().watch();
                go(2);
            });
            onTap("btpular", [this] { roleta().skip(); });
        });
        setUpCardDraw();
    }

    /// The winner is drawn before the player turns the card, which then matches the prize face or not.
    void setUpCardDraw() {
        onPage(11, [this] {
            est = palco.random.draw(kFaces);
            clip("carta").go(est);
            palco.principe = palco.random.pick(minhaalteza);
            onTap("bt", [this] { next(); });
        });
        onPage(12, [this] {
            clip("premiada").go(est);
            clip("carta").go(kFaces + 1);
            onTap("carta", [this] { next(); });
        });
        onPage(13, [this] {
            const bool won = palco.isPlayer(palco.principe);
            clip("premiada").go(est);
            clip("carta").go(won ? est : est % kFaces + 1);
            tell(won ? "ganhou" : "perdeu");
            onTap("bt", [this] { crown(palco.principe); });
        });
    }

    void begin() override {
        const Names subjects(palco.sudito.begin(), palco.sudito.end());
        minhaalteza = belowTheKing(palco);
        if (palco.escolhadecreto == 1) {
            minhaalteza = subjects;
            semprincipe = !contains(subjects, palco.jogador);
        } else if (palco.escolhadecreto == 2) {
            minhaalteza = without(minhaalteza, subjects);
            semprincipe = contains(subjects, palco.jogador);
        }
        holder().get<Card>("icone").showMember(nameAt(minhaalteza, 0));
        palco.loop(sounds::musicaresultado);
    }

    PrinceRoulette& roleta() const { return holder().get<PrinceRoulette>("roleta"); }
    Names heirs() const { return without(minhaalteza, {palco.principe}); }

    bool playerSitsOut() const {
        return semprincipe || !palco.inGame() || palco.isPlayer(palco.berlinda[1]) ||
               palco.isPlayer(palco.rei) || palco.simulado > 1;
    }

    /// Whether the player competes, or why not, as the presenter's pages are labelled.
    const char* playersStanding() const {
        if (!palco.inGame()) return "fora";
        if (palco.isPlayer(palco.rei)) return "rei";
        if (playerInDungeon(palco)) return "calabouco";
        if (semprincipe) return "decreto";
        return playerSitsOut() ? "simulado" : "dentro";
    }

    void irjogo() {
        if (playerSitsOut()) return crown(palco.random.pick(minhaalteza));
        if (est == cards) return go(11);
        go(2);
        roleta().start(minhaalteza, {.won = [this](const std::string& name) { crown(name); },
                                     .playerFell = [this] { go("eliminado"); }});
    }

    void crown(const std::string& name) {
        palco.principe = name;
        palco.etapa = Etapa::torre;
        go(3);
    }

    void decideHandOver() {
        const bool handsOn = palco.random.oneIn(3);
        const bool won = palco.isPlayer(palco.principe);
        judgeInPublic(
            palco, kDislikedOnOne,
            won ? "que você venceu a Prova do Príncipe" : "que você não venceu a Prova do Príncipe");
        if (won) return go("escolha");
        if (!handsOn || heirs().empty()) return go("principe");
        ultimo = palco.principe;
        palco.principe = palco.random.pick(heirs());
        next();
    }

    void mostrarAlteza() {
        CastGrid::open(palco, Grid::successor, heirs(), [this](const std::string& heir) {
            palco.principe = heir;
            goodStep(palco, heir);
            go("principe");
        });
    }

    void close() {
        talkToPlayer(palco);
        int etapa = Etapa::torre;
        if (palco.random.oneIn(2) && palco.modocorte == 2) etapa = Etapa::arauto;
        if (palco.random.draw(15) == 4 && hornMaySound()) palco.temcorneta = true;
        if (palco.agentes == 1 && palco.ncala == 2) etapa = Etapa::vinganca;
        leaveFor(etapa);
    }

    /// The horn skips the dungeon vote, and with it the return of a member who is due back this week.
    bool hornMaySound() const {
        const bool returnDue = palco.edicao == 1 && palco.semana == palco.nedicao + 1;
        return palco.edicao < 3 && palco.ncala == 0 && palco.semana > 4 && !returnDue;
    }

    Names minhaalteza;         ///< All the week's candidates, whoever has fallen out of the roulette.
    bool semprincipe = false;  ///< The decree keeps the player out.
    int est = roulette;        ///< The variant; then, in the card draw, the prize face.
    std::string ultimo;        ///< The prince who handed the title on.
};

template Maker make<PrinceTrial>;

}  // namespace vorlane
