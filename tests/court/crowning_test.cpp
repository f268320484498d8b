/*
 * Follows the crowning from a trial's result to the decree and checks its wording, the
 * counsellor's card and what is saved. Tests set roles, week or deck on a Court, call hail() to
 * reach the ceremony, then tap on by hand or let playOut() take the first choices. Where the
 * outcome must be what a restart would find, they read it through stored(), which loads the season
 * again. Tests with several cases or seeds build a new Court for each, so that no case inherits
 * another's season.
 */
#include "court/court.h"
#include "court_test.h"

namespace vorlane {
namespace {

/// Opens the crowning over a trial's result, with the roles and the list as they were before that screen.
void hail(Court& court, int card = 2) {
    Palco& p = court.p;
    // Only the season's part of Palco is copied, and it is put back once the result is on screen,
    // so whatever showing that screen did to the roles or the list is undone. The rest of Palco
    // keeps its changes.
    const SeasonFields before = p;
    court.show("resultadoprova");
    static_cast<SeasonFields&>(p) = before;
    // The card is scripted after the result has been shown, so that no draw made by that screen
    // can use it up.
    p.random.script({card});
    court.tap("btContinuar");
}

// Week 13 still has the ordinary hail, while week 15 has one for the first finalist that is the
// same for any gender. "Avatar" is a key and not the name on show: the title reads "Rei Ilvano".
TEST(Crowning, HailsByGenderAndWeek) {
    const struct {
        const char* king;
        int week;
        const char* hail;
        const char* title;
    } cases[] = {{"Aline", 6, "SAÚDAM A NOVA RAINHA", "Rainha Aline"},
                 {"Itinho", 13, "SAÚDAM O NOVO REI", "Rei Itinho"},
                 {"Ana", 15, "SAÚDAM A PRIMEIRA FINALISTA!", "Rainha Ana"},
                 {"Avatar", 6, "SAÚDAM O NOVO REI", "Rei Ilvano"}};
    for (const auto& each : cases) {
        Court court;
        court.crown(each.king);
        court.p.semana = each.week;
        hail(court);
        EXPECT_EQ(court.text("alerta.texto1"), each.hail);
        EXPECT_EQ(court.text("alerta.texto2"), each.title);
    }
}

// The lists disagree on purpose, so one cannot stand in for another: "Clebin" is only in the one
// used by default, and "Vinícius" only in the herald's.
TEST(Crowning, EachCeremonyKeepsItsOwnListOfMasculineNames) {
    const struct {
        const char* name;
        bool court, prince, herald;
    } cases[] = {{"Hector", true, true, true},     {"Clebin", true, false, false},
                 {"Vinícius", false, false, true}, {"Itinho", true, false, true},
                 {"Aline", false, false, false},   {"Avatar", true, true, true}};
    for (const auto& each : cases) {
        EXPECT_EQ(isMasculine(each.name), each.court) << each.name;
        EXPECT_EQ(isMasculine(each.name, Masculinos::jesterPrince), each.prince) << each.name;
        EXPECT_EQ(isMasculine(each.name, Masculinos::herald), each.herald) << each.name;
    }
}

TEST(Crowning, TheLastWeeksSkipTheCardAndTheDecree) {
    // The agentes of 3 set here must survive, although hail() scripts a card of 2. It is read
    // after stored() has loaded the season again, so the saved value is checked too.
    for (const auto& [week, stage] : {std::pair{13, Etapa::decisaoReal}, {15, Etapa::salvacao}}) {
        Court court;
        court.p.semana = week;
        court.p.agentes = 3;
        court.imprison(week == 15 ? Names{"Caio", "Ana", "Fran", "Nick"} : Names{"Ruth"});
        hail(court);
        court.tapOn(2);
        EXPECT_EQ(court.screen(), "principal");
        EXPECT_EQ(court.stored().etapa, stage);
        EXPECT_EQ(court.p.agentes, 3);
    }
}

// With modocorte at 2 a drawn 2 becomes card 3. That card brings 150 rubies when the player is the
// counsellor and none when it is Caio.
TEST(Crowning, RubiesGoOnlyToThePlayerAndCourtModeShiftsTheDeck) {
    for (const char* counsellor : {"Beni", "Caio"}) {
        Court court;
        court.p.conselheiro = counsellor;
        court.p.modocorte = 2;
        court.p.rubi = 0;
        hail(court, 2);
        court.playOut();
        EXPECT_EQ(court.screen(), "escolhareino");
        EXPECT_EQ(court.p.agentes, 3);
        EXPECT_EQ(court.p.rubi, court.p.isPlayer(counsellor) ? 150 : 0);
    }
}

// Card 1 has the counsellor nominate. Caio is made a rival for seeds 4, 8 and 12 and must then
// choose the player; the other nine seeds show that he otherwise does not. The nominee leaves the
// list and is never the king.
TEST(Crowning, OnlyARivalCounsellorNominatesThePlayer) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Court court(seed);
        const bool rival = seed % 4 == 0;
        if (rival) court.p.rival = "Caio";
        hail(court, 1);
        court.playOut();
        EXPECT_EQ(court.p.berlinda[1] == "Beni", rival);
        EXPECT_NE(court.p.berlinda[1], "Aline");
        EXPECT_FALSE(contains(court.p.jogadores, court.p.berlinda[1]));
        EXPECT_EQ(court.p.ncala, 1);
    }
}

TEST_F(CourtTest, TheCounsellorsNomineeIsNotSavedBeforeTheDecree) {
    p.conselheiro = "Beni";
    p.decretos = {1};
    hail(*this, 1);
    // Copied once the crowning is on screen, so a save made anywhere between there and the decree
    // would show as a difference. Ruth reaches the record only after playOut(), and she is counted
    // once.
    const Record before = memory.records["vorlanejogo"];
    tapOn(2);
    tap("alerta.bt3");
    tapOn();
    EXPECT_EQ(offered("quadrados14"), without(p.jogadores, {"Beni", "Aline"}));
    EXPECT_TRUE(saysWhatToTap());
    tap("quadrados14.Ruth");
    tapOn();
    ASSERT_EQ(screen(), "escolhareino");
    EXPECT_TRUE(memory.records["vorlanejogo"] == before);

    playOut();
    EXPECT_EQ(stored().etapa, Etapa::principe);
    EXPECT_EQ(dungeon(), Names{"Ruth"});
    EXPECT_EQ(p.ncala, 1);
}

// The closed ranking must also leave btContinuar open to taps, since hail() goes on from this
// screen through it.
TEST_F(CourtTest, ClosingTheRankingTakesItsGridAway) {
    show("resultadoprova");
    tap("btResultado");
    tap("alerta.btfechar");
    EXPECT_FALSE(find("quadrados"));
    EXPECT_TRUE(canTap("btContinuar"));
}

}  // namespace
}  // namespace vorlane
