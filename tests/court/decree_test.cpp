/*
 * Plays the decree screen, where the king, or a counsellor holding card 4, names three subjects
 * and takes a card from the deck. nameSubjects() leads to the choice of card when the player
 * decrees; otherwise the tests tap through or call playOut(). The card decides the next stage: in
 * these tests 3 makes a jester and 4 fills the dungeon. Results are mostly read after stored(), so
 * they are what was saved, and random draws are scripted just before the tap that uses them.
 */
#include "court_test.h"

namespace vorlane {
namespace {

using Deck = std::vector<int>;

// The player must be the one who decrees, or there is no grid to tap. The order of the names
// matters: sudito keeps it, and tela.be2 later stands for the second.
void nameSubjects(Court& court, const Names& subjects) {
    court.open("escolhareino");
    court.tapOn();
    for (const std::string& name : subjects) court.tap("quadrados11." + name);
}

// Two cards leave the third button dead. Once one is picked the other closes as well, so a decree
// takes a single card: the 2 goes and the 1 stays.
TEST_F(CourtTest, ThePlayersDecreeComesFromTheTopOfTheDeck) {
    crown("Beni");
    p.decretos = {1, 2};
    nameSubjects(*this, {"Ruth", "Ana", "Nick"});
    EXPECT_FALSE(canTap("dec3.bt"));
    tap("dec2.bt");
    EXPECT_FALSE(canTap("dec1.bt"));
    tap("tela.btContinuar");
    EXPECT_EQ(stored().etapa, Etapa::principe);
    EXPECT_EQ(p.escolhadecreto, 2);
    EXPECT_EQ(p.decretos, Deck{1});
    EXPECT_EQ(Names(p.sudito.begin(), p.sudito.end()), (Names{"Ruth", "Ana", "Nick"}));
}

// The deck is empty here, and the decree falls back to card 1 without adding anything to the deck.
TEST_F(CourtTest, ACounsellorWithCardFourDecreesInThePlayerKingsStead) {
    crown("Beni");
    p.agentes = 4;
    p.decretos.clear();
    open("escolhareino");
    EXPECT_EQ(text("tela.texto"), "O CONSELHEIRO DEVE FAZER UM DECRETO");
    tapOn();
    EXPECT_TRUE(clip("tela").isOn("okey"));
    EXPECT_EQ(p.escolhadecreto, 1);
    EXPECT_TRUE(p.decretos.empty());
}

TEST_F(CourtTest, ThePlayersJesterLeavesTheCourtAndResentsIt) {
    crown("Beni");
    p.decretos = {3};
    nameSubjects(*this, {"Ruth", "Ana", "Nick"});
    tap("dec1.bt");
    tap("tela.btContinuar");
    // The first draw settles what the public thinks and the second how much affinity is lost: the
    // 2 gives "gostou", and the 3 takes Ana from 5 to 2.
    p.random.script({2, 3});
    tap("tela.be2");
    EXPECT_EQ(text("tela.texto2"), "É A BOBA DA CORTE");
    tapOn();
    EXPECT_EQ(stored().etapa, Etapa::bobo);
    EXPECT_EQ(p.bobo, "Ana");
    EXPECT_FALSE(contains(p.jogadores, "Ana"));
    EXPECT_EQ(affinity("Ana"), 2);
    EXPECT_EQ(p.atitude, Names{"6 Público gostou que você deu o chapeú do bobo para Ana"});
}

// Only the public's draw is scripted, as there is no grudge to measure: Beni's affinity stays at 5
// and no "odiou" is queued.
TEST_F(CourtTest, ACounsellorWhoTakesTheHatHoldsNoGrudgeAgainstThemselves) {
    p.conselheiro = "Beni";
    p.agentes = 4;
    p.decretos = {3};
    nameSubjects(*this, {"Ruth", "Beni", "Nick"});
    tap("dec1.bt");
    tap("tela.btContinuar");
    p.random.script({2});
    tap("tela.be2");
    tapOn();
    EXPECT_EQ(stored().bobo, "Beni");
    EXPECT_EQ(p.etapa, Etapa::bobo);
    EXPECT_EQ(affinity("Beni"), 5);
    EXPECT_TRUE(sendersOf("odiou").empty());
}

TEST(Decree, AnAlliedKingNeverMakesThePlayerJester) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Court court(seed);
        // With four members left and Aline as king, the three subjects can only be Caio, Beni and
        // Ana. The player is therefore among them for every seed, and the king has to pass him
        // over.
        court.p.jogadores.resize(4);
        court.ally("Aline");
        court.p.decretos = {3};
        court.open("escolhareino");
        court.playOut();
        EXPECT_TRUE(contains({"Caio", "Ana"}, court.p.bobo)) << court.p.bobo;
    }
}

// The decree sends three members to the dungeon, and someone nominated earlier makes four.
// imprison() puts Ruth in the first place, but she is expected in the fourth afterwards and the
// list is back at twelve. The king is Aline, so atitude holds nothing about the player.
TEST(Decree, TheDungeonDecreeSetsTheWeeksCourse) {
    const struct {
        bool nominee;
        int modocorte, etapa, ncala, calasa;
    } cases[] = {
        {false, 1, Etapa::vinganca, 3, 2},
        {true, 1, Etapa::anistia, 4, 2},
        {false, 2, Etapa::salvacao, 3, 1}};  // Left at 2, it would cost a later week a second member.
    for (const auto& each : cases) {
        Court court;
        Palco& p = court.p;
        p.decretos = {4};
        p.modocorte = each.modocorte;
        p.edicao = 1;
        p.nedicao = 6;
        if (each.nominee) court.imprison({"Ruth"});
        court.open("escolhareino");
        court.playOut();
        EXPECT_EQ(court.stored().etapa, each.etapa);
        EXPECT_EQ(p.ncala, each.ncala);
        EXPECT_EQ(std::ssize(court.dungeon()), each.ncala);
        EXPECT_EQ(p.berlinda[4], each.nominee ? "Ruth" : kNinguem);
        EXPECT_EQ(p.calasa, each.calasa);
        EXPECT_EQ(p.jogadores.size(), 12u);
        EXPECT_EQ(p.nedicao, 7);
        EXPECT_TRUE(p.atitude.empty());
    }
}

TEST_F(CourtTest, APlayerWhoDecreesTheDungeonIsBlamedByTheOthers) {
    p.conselheiro = "Beni";
    p.agentes = 4;
    p.decretos = {4};
    nameSubjects(*this, {"Ruth", "Beni", "Nick"});
    tap("dec1.bt");
    tap("tela.btContinuar");
    // Two draws go to each subject who blames the player: 1 and 1 for Ruth, who falls from 5 to 4
    // and whom the public did not want there, then 2 and 2 for Nick, who falls to 3. Beni named
    // himself and is passed over without a draw.
    p.random.script({1, 1, 2, 2});
    tapOn();
    EXPECT_EQ(stored().atitude, (Names{"6 Público não gostou que você indicou Ruth no calabouço",
                                       "6 Público gostou que você indicou Nick no calabouço"}));
    EXPECT_EQ((Deck{affinity("Ruth"), affinity("Beni"), affinity("Nick")}), (Deck{4, 5, 3}));
}

}  // namespace
}  // namespace vorlane
