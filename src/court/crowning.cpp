/*
 * Presents the new king and then takes one of two roads. Up to week 12 the counsellor's card is
 * drawn into `palco.agentes`, shown, and either leads to a nomination or goes straight on to the
 * decree panel. From week 13 no card is drawn and the panel shows who is in the dungeon. The
 * nominee travels in `palco.berlinda[1]`, and `palco.ncala` tells the decree that somebody is
 * already there.
 */
#include "core/cast.h"
#include "core/cast_grid.h"
#include "core/navigation.h"
#include "court/ceremony.h"
#include "court/court.h"
#include "season/season.h"
#include "season/stages.h"

namespace vorlane {

/// The panel `alerta` on the trial's result. It hails the new king; then the counsellor draws a card, or, in
/// the last weeks, the trial's losers go to the dungeon. It also frames the ranking.
class Crowning : public Ceremony {
    using Ceremony::Ceremony;
    using enum Relation;

    // The values double as pages of the clip `carta`. The decree must stay 4, because KingsDecree
    // compares `palco.agentes` with that number to learn that the counsellor decides.
    enum Agentes { nomination = 1, doubleVote, rubies, decree };

    void setUp() override {
        onPage(2, [this] { hailKing(); });
        onPage(3, [this] { announceCounsellor(); });
        onPage(4, [this] { go("cartinha"); });
        onPage("resultado", [this] { onTap("btfechar", [this] { closeRanking(); }); });
        onPage("cala", [this] {
            showRow(dungeonSlots(palco, 4), {ally, rival, player}, Mark::dungeon);
            palco.effect(sounds::someliminado);
        });
        onPage(8, [this] {
            talkToPlayer(palco);
            leaveFor(Etapa::salvacao);
        });
        onPage("cartinha", [this] { drawCard(); });
        onPage(10, [this] { showCard(); });
        onPage(11, [this] { palco.agentes == nomination ? go("calabouco") : onToDecree(); });
        onPage("calabouco", [this] { nominate(); });
        onPage("cala2", [this] {
            palco.effect(sounds::someliminado);
            present("personagem", "texto1", palco.berlinda[1]).mark(Mark::dungeon);
            tell(lastWeeks() ? "ultimo" : "carta");
        });
        onPage(14, [this] { closeNomination(); });
    }

    bool lastWeeks() const { return palco.semana > 12; }

    void hailKing() {
        palco.jingle(sounds::vitoria);
        const bool king = isMasculine(palco.rei);
        const std::string crowned = king ? "O NOVO REI" : "A NOVA RAINHA";
        const std::string finalist = king ? "O PRIMEIRO FINALISTA!" : "A PRIMEIRA FINALISTA!";
        card("personagem").showMember(palco.rei);
        setText("texto1", "SAÚDAM " + (palco.semana == 15 ? finalist : crowned));
        setText("texto2", (king ? "Rei " : "Rainha ") + shownName(palco.rei));
        // Week 15 gives page 3, weeks 13 and 14 give page 2, and week 12 or earlier gives page 1.
        // The test for 15 has to come first, since lastWeeks() is true then too.
        tell(palco.semana == 15 ? 3 : lastWeeks() ? 2 : 1);
    }

    void announceCounsellor() {
        // Week 15 shows the row of four on "cala", the other late weeks a single member on
        // "cala2". That page reads `palco.berlinda[1]`, which nothing on this road fills, so it
        // must be set before the panel opens.
        if (lastWeeks()) return go(palco.semana == 15 ? "cala" : "cala2");
        present("personagem", "texto1", palco.conselheiro);
        setText("texto2", isMasculine(palco.conselheiro) ? "É O CONSELHEIRO E DEVERÁ ESCOLHER UMA CARTA"
                                                         : "É A CONSELHEIRA E DEVERÁ ESCOLHER UMA CARTA");
        palco.effect(sounds::palmas);
    }

    void closeRanking() {
        go(1);
        CastGrid::close(palco, Grid::ranking);
    }

    void drawCard() {
        // The draw gives 1 to 3. With `modocorte` 2 it is shifted to 2 to 4, so a nomination
        // cannot come up there, and the decree card can come up in that mode alone.
        palco.agentes = palco.random.draw(3) + (palco.modocorte == 2 ? 1 : 0);
        if (!palco.isPlayer(palco.conselheiro)) return next();
        // The card is already drawn, so all three face-down buttons do the same: they turn the
        // page to reveal it.
        for (const char* faceDown : {"bt1", "bt2", "bt3"}) onTap(faceDown, [this] { next(); });
    }

    void showCard() {
        card("personagem").showMember(palco.conselheiro);
        clip("carta").go(palco.agentes);
        fillIn("legenda", {palco.conselheiro});
        if (palco.agentes == rubies && palco.isPlayer(palco.conselheiro)) palco.rubi += 150;
    }

    void nominate() {
        palco.choices = without(palco.jogadores, {palco.jogador, palco.rei});
        if (palco.isPlayer(palco.conselheiro)) {
            // The choices grid applies the pick and turns this panel's page.
            palco.textochoices = "INDICAR PARA O CALABOUÇO";
            palco.contextotela = "conselheiro";
            return palco.panel("cho").go(2);
        }
        // A counsellor who is the player's rival names the player outright, unless the player is
        // out of the game or wears the crown. The random pick cannot hit the player, who is left
        // out of `choices`.
        const bool grudge = palco.conselheiro == palco.rival && palco.inGame() && !palco.isPlayer(palco.rei);
        palco.berlinda[1] = grudge ? palco.jogador : palco.random.pick(palco.choices);
        // The nominee leaves `jogadores` here, so the decree that follows cannot find them among
        // the possible subjects.
        removeName(palco.jogadores, palco.berlinda[1]);
        next();
    }

    void closeNomination() {
        // A count of 1 makes a dungeon decree put this nominee back into `jogadores` and move them
        // to slot 4.
        palco.ncala = 1;
        palco.etapa = lastWeeks() ? Etapa::decisaoReal : Etapa::principe;
        lastWeeks() ? closeCeremony(palco) : onToDecree();
    }

    /// Nothing is saved until the decree is made: a restart must not find half a week.
    void onToDecree() {
        talkToPlayer(palco);
        showInSilence(palco, "escolhareino");
    }
};

template Maker make<Crowning>;

}  // namespace vorlane
