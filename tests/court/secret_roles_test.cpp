/*
 * Follows the secret roles from the card shop, through the trial that hands them out, to the
 * executioner's attack on the dungeon. A card bought in the shop is kept in carta and influences
 * the role drawn on the screen revelar; carrasco and paladino then decide who can strike and who
 * can turn the blow. Each test enters at one of these steps with the fields of the earlier ones
 * set by hand. Many checks read the stored state, because a role or a loss has to survive leaving
 * the game.
 */
#include "court_test.h"

namespace vorlane {
namespace {

// The first four cards cost 500 and the fifth 600, so 499 and 599 are each one short and must
// leave the money untouched. The second card also brings a gift and the third five points of
// parceria.
TEST(CardShop, SellsOneCardToWhoeverCanPay) {
    const struct {
        const char* button;
        int cache, carta, left, gifts, points;
    } cases[] = {{"bt1", 500, 1, 0, 0, 0},   {"bt2", 700, 2, 200, 1, 0},        {"bt3", 500, 3, 0, 0, 5},
                 {"bt4", 500, 8, 0, 0, 0},   {"bt5", 600, 5, 0, 0, 0},          {"bt5", 599, 0, 599, 0, 0},
                 {"bt1", 499, 0, 499, 0, 0}, {"btContinuar", 900, 0, 900, 0, 0}};
    for (const auto& each : cases) {
        Court court;
        Palco& p = court.p;
        // A copy from before the purchase, so that gifts and points can be checked as differences
        // whatever their starting values.
        const SeasonFields before = p;
        p.cache = each.cache;
        court.open("vantagem");
        court.tap(each.button);
        // Having no card is not enough to tell a refusal, because leaving with 900 unspent buys
        // nothing either.
        const bool refused = each.carta == 0 && each.cache < 600;
        EXPECT_EQ(court.screen(), refused ? "vantagem" : "principal");
        EXPECT_EQ(p.etapa == Etapa::segredo, !refused);
        EXPECT_EQ(p.cache, each.left);
        EXPECT_EQ(court.stored().carta, each.carta);
        EXPECT_EQ(p.presente - before.presente, each.gifts);
        EXPECT_EQ(p.parceria - before.parceria, each.points);
    }
}

// With 120 every offer is too dear, and each tap sets off a burst that must not cover other words
// on the screen.
TEST(CardShop, SaysWhatIsShortWithoutHidingTheCardsName) {
    Court court;
    court.p.cache = 120;
    court.open("vantagem");
    court.tick(20);
    for (const char* offer : {"bt1", "bt2", "bt5"}) {
        court.tap(offer);
        // The step also moves the clock, so the burst is looked at after 0, 3, 6, 9, 12 and 15
        // ticks.
        for (int tick = 0; tick < 18; tick += 3, court.tick(3)) {
            Node& burst = court.node("explosao");
            for (Node* words : court.visibleTexts()) {
                // The burst's own words lie inside it and do not count as hidden.
                if (words->path().starts_with("explosao")) continue;
                EXPECT_FALSE(court.hides(burst, *words)) << words->path() << ", " << tick << " ticks after";
            }
        }
    }
}

// Card 8 secures a role, and the draws settle which one. Without it, mordomo at 2 can still lead
// to the executioner, and the last case leaves the player a commoner.
TEST(SecretTrial, ShowsThePlayerTheRoleThatWasDrawn) {
    const struct {
        int carta, mordomo;
        std::vector<int> draws;
        const char* role;
        const char* line;
    } cases[] = {{8, 1, {1, 1}, "paladino", "6 Público gostou que você é Paladino"},
                 {8, 1, {2, 2}, "carrasco", "6 Público não gostou que é Carrasco "},
                 {0, 2, {1, 1}, "carrasco", "6 Público gostou que você é Carrasco"},
                 {0, 1, {2}, "plebeu", "6 Público não gostou que é plebeu"}};
    for (const auto& each : cases) {
        Court court(2);  // A seed on which the plain draw passes the player over.
        Palco& p = court.p;
        p.carta = each.carta;
        p.mordomo = each.mordomo;
        court.open("revelar", each.draws);
        court.tap("provadosegredo.bt");
        court.tick(9 * 30);
        court.tap("provadosegredo.bt");
        court.waitFor("provadosegredo", 5);
        EXPECT_TRUE(court.clip("provadosegredo.simbolo").isOn(each.role));
        court.playOut();
        EXPECT_EQ(court.stored().etapa, Etapa::provaDoRei);
        // Twelve players less two gives ten only if both roles are held, and by different people.
        EXPECT_EQ(without(p.jogadores, {p.carrasco, p.paladino}).size(), 10u);
        EXPECT_EQ(p.atitude, Names{each.line});
    }
}

// The first visit already saves the paladin, then the trial is left and entered again with other
// draws. The line about the abandoned role must not stay in atitude beside the final one.
TEST_F(CourtTest, ARestartedSecretTrialLogsOnlyTheRoleThatStays) {
    p.etapa = Etapa::segredo;
    p.carta = 8;
    open("revelar", {1, 1});
    EXPECT_EQ(stored().paladino, "Beni");
    open("principal");
    open("revelar", {2, 1});
    playOut();
    EXPECT_EQ(stored().atitude, Names{"6 Público gostou que você é Carrasco"});
}

// Starting the game clears the king but must keep the agent chosen before it, also in the saved
// state.
TEST_F(CourtTest, TheAgentHiredAtTheOpeningStaysForTheSeason) {
    p.agente = 5;
    p.etapa = Etapa::provaDoRei;
    run([&] { novojogo2(p); });
    EXPECT_EQ(p.rei, kNinguem);
    EXPECT_EQ(stored().agente, 5);
}

// Puts the court at the dungeon stage with both roles assigned, then opens the attack with its
// draws fixed.
void openAttack(Court& court, const Names& nominees, const char* executioner, const char* paladin,
                std::vector<int> draws) {
    court.imprison(nominees);
    court.p.carrasco = executioner;
    court.p.paladino = paladin;
    court.p.etapa = Etapa::calabouco;
    court.open("atacar", std::move(draws));
}

// The first draw names the victim by position: 2 is Ruth, 3 is Nick. The player's ties override
// it. An alliance with Nick shifts the blow to Ana, an affinity of 7 or an alliance with the
// executioner spares the player, and an affinity of 3 brings the player down despite the alliance.
TEST(Attack, AComputerExecutionerPicksByItsRules) {
    const struct {
        Names nominees;
        int draw, affinity;
        const char* ally;
        const char* loser;
    } cases[] = {
        {{"Ana", "Ruth"}, 2, 5, kNinguem, "Ruth"},      {{"Ana", "Ruth", "Nick"}, 3, 5, kNinguem, "Nick"},
        {{"Ana", "Ruth", "Nick"}, 2, 5, "Nick", "Ana"}, {{"Beni", "Ruth", "Nick"}, 1, 7, kNinguem, "Ruth"},
        {{"Ana", "Beni"}, 2, 5, "Chefe", "Ana"},        {{"Ana", "Beni"}, 1, 3, "Chefe", "Beni"}};
    for (const auto& each : cases) {
        Court court;
        Palco& p = court.p;
        court.ally(each.ally);
        court.affinity("Chefe") = each.affinity;
        openAttack(court, each.nominees, "Chefe", "Fran", {each.draw, 2});
        court.tapOn(2);
        court.waitFor("carra", "eliminar");
        EXPECT_EQ(court.sender("erapaladino"), "Fran");
        court.tapOn();
        EXPECT_EQ(court.stored().eliminados.back(), each.loser);
        EXPECT_EQ(p.jogadores.size(), 11u);
        // The surviving nominees go back to the game, so the dungeon is empty, and segredo at 2
        // marks the secret as out.
        EXPECT_TRUE(court.dungeon().empty() && p.ncala == 0 && p.segredo == 2);
    }
}

// The second button strikes Ruth, and the attack raises the followers from 1000 to 4000. The new
// number must be in the saved state, not just on the court.
TEST_F(CourtTest, TheAttacksFollowersAreSavedWithIt) {
    p.npaladino = 2;
    p.seguidores = 1000;
    openAttack(*this, {"Ana", "Ruth"}, "Beni", "Fran", {});
    tap("carra.btrevelar");
    tapOn(2);
    tap("carra.be2");
    playOut();
    EXPECT_EQ(stored().seguidores, 4000);
    EXPECT_EQ(p.etapa, Etapa::banquete);
    EXPECT_EQ(p.eliminados.back(), "Ruth");
    EXPECT_EQ(p.c[22], 2);
}

// The blow is aimed at Ruth, yet with the paladin among the nominees it falls back on the
// executioner. That is the player here, so the game ends at historia and p.c[22] stays at 1.
TEST_F(CourtTest, APaladinInTheDungeonAlwaysTurnsTheAttack) {
    openAttack(*this, {"Ana", "Ruth"}, "Beni", "Ana", {2});
    tap("carra.btrevelar");
    tapOn(2);
    tap("carra.be2");
    playOut();
    EXPECT_EQ(screen(), "historia");
    EXPECT_EQ(stored().semana, 7);
    EXPECT_EQ(p.eliminados.back(), "Beni");
    EXPECT_EQ(p.jogadores.size(), 11u);
    EXPECT_EQ(p.c[22], 1);
}

// Waiting leads to the public vote with the dungeon's tune playing, and segredo stays at 1 so the
// attack remains undisclosed.
TEST_F(CourtTest, AnExecutionerWhoWaitsKeepsTheSecret) {
    p.modocorte = 2;
    openAttack(*this, {"Ana", "Ruth"}, "Beni", "Fran", {});
    tap("carra.btmais");
    EXPECT_EQ(screen(), "publico");
    EXPECT_TRUE(heard(sounds::musicaberlinda));
    EXPECT_EQ(stored().segredo, 1);
}

// The player is nominee and paladin at once and may accept elimination or send the executioner out
// instead. Only the rescue sets p.c[23] to 2.
TEST(Attack, ThePlayerPaladinHasTheLastWord) {
    for (const bool rescue : {true, false}) {
        Court court;
        openAttack(court, {"Beni", "Ruth"}, "Chefe", "Beni", {1});
        court.tapOn(2);
        court.waitFor("carra", "escolher");
        EXPECT_EQ(court.text("carra.bt2"), "ELIMINAR Chefe E SALVAR Beni");
        // Gives the buttons time to appear before their colour is measured; both have to look
        // usable, not greyed out.
        court.tick(30);
        for (const char* choice : {"carra.bt1", "carra.bt2"})
            EXPECT_GT(court.colourfulness(choice), kGreyControl);
        court.tap(rescue ? "carra.bt2" : "carra.bt1");
        EXPECT_TRUE(court.sendersOf("gostou").empty());
        court.playOut();
        EXPECT_EQ(court.stored().eliminados.back(), rescue ? "Chefe" : "Beni");
        EXPECT_EQ(court.p.c[23], rescue ? 2 : 1);
    }
}

}  // namespace
}  // namespace vorlane
