/*
 * Covers the prince's trial on the screen alteza and the herald's trial that may follow it. A
 * trial is set up through escolhadecreto and sudito, fixed draws steer it, the clip avisoroleta
 * ends on its prize page, and closing it saves the next stage. Draws come in two batches where a
 * helper is used: those given to open are spent on the opening, and those scripted afterwards are
 * meant for the turns or for the close. Scripting everything at once would mix the two.
 */
#include "court_test.h"

namespace vorlane {
namespace {

/// Starts a roulette among three subjects, with the results of its first turns fixed.
void startRoulette(Court& court, const Family<std::string, 3>& subjects, std::vector<int> results) {
    court.p.escolhadecreto = 1;
    court.p.sudito = subjects;
    court.open("alteza", {1});
    // Scripted after the opening has used its own draw and before the tap that starts the first
    // turn.
    court.p.random.script(std::move(results));
    court.tap("avisoroleta.bt");
}

/// Closes a trial that the player watched, with the herald's and the horn's draws fixed.
void closeTrial(Court& court, int herald, int horn) {
    court.p.escolhadecreto = 3;
    // The trial is not played out: go jumps straight to the prize page, and the next tap spends
    // the two draws, the herald's first.
    court.p.simulado = 2;
    court.open("alteza");
    court.tap("avisoroleta.bt");
    court.go("avisoroleta", "principe");
    court.p.random.script({herald, horn});
    court.tapOn();
}

// The 1 takes out Ana. Ruth stands next in the list, yet it is the player who is asked to spin,
// because a removal skips a turn.
TEST_F(CourtTest, TheRouletteTakesOutByPositionAndSkipsATurnAfterARemoval) {
    startRoulette(*this, {{"Ana", "Ruth", "Beni"}}, {1, 3});
    tick(60);
    EXPECT_EQ(text("texto"), "Ana CAI FORA!");
    tick(150);
    EXPECT_EQ(offered("titulares"), (Names{"Ruth", "Beni"}));
    EXPECT_EQ(text("texto"), "GIRE A ROLETA");
    // A tap on a subject counts for nothing while the wheel has yet to be spun, so both must still
    // be on offer.
    tap("titulares.Ruth");
    EXPECT_EQ(offered("titulares").size(), 2u);
    tap("btgirar");
    waitFor("avisoroleta", 3);
    EXPECT_EQ(p.principe, "Ruth");
    EXPECT_FALSE(find("titulares"));
}

// A 4 lets whoever has the turn choose who leaves. Ana is tapped before the wheel is spun, which
// has to remove the spin button too, or the same turn could be played twice. Being chosen costs
// her two points, from 5 to 3.
TEST_F(CourtTest, AnEarlyPickLeavesNoSpinButtonBehind) {
    startRoulette(*this, {{"Beni", "Ana", "Ruth"}}, {4, 2, 2});
    tap("titulares.Ana");
    EXPECT_EQ(affinity("Ana"), 3);
    EXPECT_FALSE(node("btgirar").visible());
    waitFor("avisoroleta", 3);
    EXPECT_EQ(p.principe, "Beni");
}

// However long the player hesitates, the wheel must not choose for them. Players may also take
// themselves out, which costs no affinity and makes nobody angry.
TEST_F(CourtTest, TheWheelWaitsForThePlayersChoice) {
    startRoulette(*this, {{"Beni", "Ana", "Ruth"}}, {4});
    tap("btgirar");
    tick(600);
    EXPECT_EQ(text("texto"), "ESCOLHA UM PARTICIPANTE");
    tap("titulares.Beni");
    EXPECT_EQ(affinity("Beni"), 5);
    EXPECT_TRUE(sendersOf("odiou").empty());
    waitFor("avisoroleta", 3);
    EXPECT_NE(p.principe, "Beni");
}

// These results throw Beni out. Watching returns to page 2 and plays on until Ruth wins, while
// skipping jumps to page 3 at once, where either of the other two may be prince.
TEST(Prince, APlayerWhoFellOutWatchesOrSkips) {
    for (const bool watch : {true, false}) {
        Court court;
        startRoulette(court, {{"Ana", "Ruth", "Beni"}}, {2, 1});
        court.waitFor("avisoroleta", "eliminado");
        court.tick(600);
        court.tap(watch ? "avisoroleta.btcontinuar" : "avisoroleta.btpular");
        EXPECT_EQ(court.clip("avisoroleta").page(), watch ? 2 : 3);
        court.waitFor("avisoroleta", 3);
        EXPECT_TRUE(court.p.principe == "Ruth" || (!watch && court.p.principe == "Ana"));
    }
}

// The second draw sets the card to match, page 3. It may only be shown when the player wins;
// otherwise page 1 appears.
TEST(Prince, TheTurnedCardMatchesOnlyForAWinner) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Court court(seed);
        court.p.escolhadecreto = 1;
        court.p.sudito = {{"Ana", "Beni", "Ruth"}};
        court.open("alteza", {2, 3});
        for (const char* control : {"bt", "bt", "carta"}) court.tap(std::string("avisoroleta.") + control);
        const bool won = court.p.principe == "Beni";
        EXPECT_EQ(court.clip("avisoroleta.carta").page(), won ? 3 : 1);
        wins += won;
    }
    // Both outcomes have to occur among the seeds, or one half of the check above would never have
    // run.
    EXPECT_TRUE(wins > 0 && wins < 12);
}

// Aline is king and three others are the subjects, so only Nick and Fran can win.
TEST_F(CourtTest, BarredSubjectsNeitherWinNorInheritTheTitle) {
    p.jogadores = {"Aline", "Beni", "Ana", "Ruth", "Nick", "Fran"};
    p.escolhadecreto = 2;
    p.sudito = {{"Ana", "Beni", "Ruth"}};
    open("alteza", {1, 1, 2});
    tap("avisoroleta.bt");
    const std::string winner = p.principe;
    tapOn();
    // Holds only if one of the two won and the title then passed to the other. With any other
    // winner two names would be left to compare with one.
    EXPECT_EQ(without({"Nick", "Fran"}, {winner}), Names{p.principe});
    EXPECT_EQ(p.atitude, Names{"6 Público gostou que você não venceu a Prova do Príncipe"});
}

// The player wins and gives the title away. The choice must include Ana and Ruth although both
// were knocked out.
TEST_F(CourtTest, ThePlayerHandsTheTitleToAnyoneWhoCompeted) {
    startRoulette(*this, {{"Ana", "Ruth", "Beni"}}, {1, 1});
    tickUntil([&] { return canTap("btgirar"); });
    tap("btgirar");
    waitFor("avisoroleta", 3);
    tapOn();
    tap("avisoroleta.bt2");
    EXPECT_EQ(offered("altezavisor"), (Names{"Ana", "Ruth"}));
    tap("altezavisor.Ana");
    EXPECT_EQ(sender("gostou"), "Ana");
    tapOn();
    EXPECT_EQ(stored().principe, "Ana");
}

// The herald comes only with modocorte at 2 and a draw of 1; otherwise the tower is next. With
// agentes at 1 the revenge takes precedence even over a herald's draw. The nominees must come
// through unchanged.
TEST(Prince, TheCloseSavesTheStageThatItPicks) {
    const struct {
        int modocorte, herald, agentes;
        Names dungeon;
        int etapa;
    } cases[] = {{1, 1, 2, {}, Etapa::torre},
                 {2, 1, 2, {"Ana"}, Etapa::arauto},
                 {2, 2, 2, {}, Etapa::torre},
                 {2, 1, 1, {"Ana", "Ruth"}, Etapa::vinganca}};
    for (const auto& each : cases) {
        Court court;
        court.p.modocorte = each.modocorte;
        court.p.agentes = each.agentes;
        court.imprison(each.dungeon);
        closeTrial(court, each.herald, 1);
        EXPECT_EQ(court.stored().etapa, each.etapa);
        EXPECT_EQ(court.dungeon(), each.dungeon);
    }
}

// A 4 sounds the horn and a 5 does not. In edition 1 nedicao must have reached 6, since 5 is too
// few, while edition 2 accepts 5. Week 4, edition 3 or a nominee already in the dungeon keeps it
// silent.
TEST(Prince, TheHornSparesTheWeekOfAReturn) {
    const struct {
        int semana, edicao, nedicao, ncala, draw;
        bool sounds;
    } cases[] = {{6, 1, 6, 0, 4, true},  {6, 2, 5, 0, 4, true},  {6, 1, 5, 0, 4, false},
                 {4, 2, 0, 0, 4, false}, {6, 3, 0, 0, 4, false}, {6, 1, 9, 1, 4, false},
                 {6, 1, 9, 0, 5, false}};
    for (const auto& each : cases) {
        Court court;
        court.p.semana = each.semana;
        court.p.edicao = each.edicao;
        court.p.nedicao = each.nedicao;
        court.p.ncala = each.ncala;
        closeTrial(court, 2, each.draw);
        // The pointer difference prints the index of the failing case, counted from 0.
        EXPECT_EQ(court.p.cornetasim == 2, each.sounds) << &each - cases;
    }
}

// With a king and a prince among three players, Beni is the one the fate strikes. Fate 1 is a
// prize, here one that cuts 40 points to 10; 2 sends him to the dungeon, 3 makes him king and 4
// prince. Each check is written to fail as well if a fate has the effect of another.
TEST(Herald, EachFateStrikesItsHolder) {
    for (int fate = 1; fate <= 4; ++fate) {
        Court court;
        Palco& p = court.p;
        p.jogadores = {"Aline", "Ana", "Beni"};
        p.principe = "Ana";
        p.pontos = 40;
        court.open("provadoarauto", fate == 1 ? std::vector{1, 1, 19} : std::vector{fate, 1});
        court.tapOn();
        EXPECT_EQ(court.audio.tune, "");
        EXPECT_EQ(p.pontos, fate == 1 ? 10 : 40);
        if (fate == 1) {
            EXPECT_TRUE(court.clip("imagem.info").isOn("pontos"));
        }
        court.tapOn();
        EXPECT_EQ(court.stored().etapa, Etapa::torre);
        EXPECT_EQ(p.berlinda[1] == "Beni" && !contains(p.jogadores, "Beni"), fate == 2);
        EXPECT_EQ(p.rei, fate == 3 ? "Beni" : "Aline");
        EXPECT_EQ(p.principe, fate == 4 ? "Beni" : "Ana");
    }
}

// The holder is Nick or Beni, and whoever holds the fate sends the other to join Ruth. If the
// player does it, Nick's affinity falls from 5 to 2.
TEST(Herald, AHandedOnDungeonSkipsTheTowerWhenTheJesterIsThere) {
    bool playerChose = false;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Court court(seed);
        court.p.jogadores = {"Aline", "Nick", "Beni"};
        court.imprison({"Ruth"});
        court.open("provadoarauto", {2, 2, 3});
        const bool player = court.text("imagem.nome") == "Beni";
        court.playOut();
        EXPECT_EQ(court.stored().etapa, Etapa::vinganca);
        EXPECT_EQ(court.dungeon(), (Names{"Ruth", player ? "Nick" : "Beni"}));
        EXPECT_EQ(court.affinity("Nick"), player ? 2 : 5);
        playerChose |= player;
    }
    // Makes sure that at least one seed gave the choice to the player.
    EXPECT_TRUE(playerChose);
}

// A first draw of 2 would mean the dungeon, but with dinamica at 2 it has to end in a prize, with
// ncala still at 0.
TEST_F(CourtTest, APendingRevengeLeavesTheHeraldOnlyAPrize) {
    p.dinamica = 2;
    open("provadoarauto", {2, 1, 30});
    tapOn();
    EXPECT_EQ(text("imagem.texto2"), "UM TROFÉU DE PENÚLTIMO LUGAR");
    EXPECT_EQ(p.ncala, 0);
}

}  // namespace
}  // namespace vorlane
