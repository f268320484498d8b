/*
 * Follows the jester from the trial to its consequences. On the screen bobodacorte a card is
 * played, a defence is shown and, unless the player is the jester, the player gives a verdict;
 * resultadovotacao then counts the votes and settles the next stage. The last test starts at that
 * second screen with bobo and cartabobo set by hand, so it does not depend on the first.
 */
#include "court_test.h"

namespace vorlane {
namespace {

void openTrial(Court& court, const std::string& jester, std::vector<int> draws) {
    // The assignment yields the name it has just stored, so the jester is recorded and taken out
    // of jogadores in one step.
    removeName(court.p.jogadores, court.p.bobo = jester);
    court.open("bobodacorte", std::move(draws));
    // The cards must not react until the notice has been tapped away.
    EXPECT_FALSE(court.canTap("cartasbobo.bt1"));
    court.tap("avisobobo.bt");
    court.tapOn();
}

// A computer jester plays the card without the player's help, so the buttons stay shut, and the
// drawn 5 is the page of the defence. The verdict is stored as 1 for honour and 2 for shame and
// moves the affinity from 5 to 7 or 3.
TEST(Jester, ThePlayerHonoursOrShamesAnother) {
    for (const bool honour : {true, false}) {
        Court court;
        openTrial(court, "Itinho", {2, 5, 1, 2});
        EXPECT_FALSE(court.canTap("cartasbobo.bt1"));
        EXPECT_EQ(court.clip("avisobobo.defesa").page(), 5);
        court.tapOn();
        EXPECT_EQ(court.text("avisobobo.destino"), "DECIDA O DESTINO DO BOBO DA CORTE");
        court.tap(honour ? "avisobobo.bthonra" : "avisobobo.btvergonha");
        EXPECT_EQ(court.screen(), "resultadovotacao");
        EXPECT_EQ(court.p.cartabobo, 2);
        EXPECT_EQ(court.p.votojogador, honour ? 1 : 2);
        EXPECT_EQ(court.affinity("Itinho"), honour ? 7 : 3);
        EXPECT_EQ(court.p.atitude, Names{honour ? "6 Público não gostou que você honrou Itinho"
                                                : "6 Público não gostou que você envergonhou Itinho"});
    }
}

// The drawn 3 is the card turned up, and the fourth defence button leads to page 4. As the player
// casts no vote, nothing is written to atitude.
TEST_F(CourtTest, APlayerJesterPlaysTheCardsAndCastsNoVote) {
    openTrial(*this, "Beni", {3});
    tap("cartasbobo.bt1");
    EXPECT_EQ(clip("cartasbobo.carta1").page(), 3);
    tap("cartasbobo.bt");
    tap("cartasbobo.bt4");
    EXPECT_EQ(clip("avisobobo.defesa").page(), 4);
    tapOn();
    EXPECT_EQ(screen(), "resultadovotacao");
    EXPECT_EQ(p.cartabobo, 3);
    EXPECT_EQ(p.eubobo, 1);
    EXPECT_TRUE(p.atitude.empty());
}

// Honour with card 1 makes the jester prince and goes to the tower; with card 2 it makes him the
// troll. Shame with card 2 leaves dinamica at 2, and with agentes at 1 the revenge follows at once
// instead of the prince's trial.
TEST(Jester, TheVerdictAndTheCardSetTheNextStage) {
    const struct {
        bool shamed;
        int card, agentes, etapa, dinamica;
        const char* prince;
        const char* troll;
    } cases[] = {{false, 1, 2, Etapa::torre, 1, "Itinho", ""},
                 {false, 2, 2, Etapa::principe, 1, kNinguem, "Itinho"},
                 {true, 1, 2, Etapa::principe, 1, kNinguem, ""},
                 {true, 2, 2, Etapa::principe, 2, kNinguem, ""},
                 {true, 2, 1, Etapa::vinganca, 2, kNinguem, ""}};
    for (const auto& each : cases) {
        Court court;
        Palco& p = court.p;
        court.crown("Beni");
        p.bobo = "Itinho";
        p.cartabobo = each.card;
        p.agentes = each.agentes;
        if (each.agentes == 1) court.imprison({"Ruth"});
        removeName(p.jogadores, p.bobo);
        // One scripted vote for each remaining player but one, all alike: 1 honours and 2 shames.
        // The jester has to be removed before the size is taken; twelve players then give ten
        // votes.
        court.open("resultadovotacao", std::vector<int>(p.jogadores.size() - 1, each.shamed ? 2 : 1));
        court.tickUntil([&] { return court.canTap("btContinuar"); });
        court.tap("btContinuar");
        court.tap("btContinuar");
        if (each.etapa == Etapa::torre) {
            court.tapOn(2);
            EXPECT_EQ(court.text("fundo.texto2"), "É a princesa e está imune nesta semana");
        }
        court.playOut();
        EXPECT_EQ(p.troll, each.troll);
        EXPECT_EQ(court.stored().etapa, each.etapa);
        EXPECT_EQ(p.dinamica, each.dinamica);
        EXPECT_EQ(p.principe, each.prince);
    }
}

}  // namespace
}  // namespace vorlane
