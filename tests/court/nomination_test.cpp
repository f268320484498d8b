// The royal decision, the revenge and the amnesty: the ceremonies that settle who is in the dungeon.

#include <set>

#include "court_test.h"

namespace vorlane {
namespace {

using Picks = std::set<std::string>;

/// Whom a computer chooser names over several seeds, with only Beni, Nick and Fran to choose from.
Picks picksOf(const std::string& screen, const std::string& deal, int affinity) {
    Picks picks;
    // Twelve seeds give every permitted name a fair chance to turn up, since the caller compares
    // the whole set.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Court court(seed);
        Palco& p = court.p;
        // Aline is king and Ana prince, and the two nominees already hold the first two places,
        // which leaves three candidates.
        p.jogadores = {"Aline", "Ana", "Beni", "Nick", "Fran"};
        p.principe = "Ana";
        court.imprison({"Ruth", "Caio"});
        p.bobo = "Ruth";
        p.cartabobo = 2;
        // The king decides in the decree, the jester in the revenge. The affinity below is the
        // chooser's towards the player.
        const std::string chooser = screen == "decreto" ? p.rei : p.bobo;
        court.affinity(chooser) = affinity;
        // A deal is set up together with an alliance between the player and the chooser.
        if (!deal.empty()) {
            court.ally(chooser);
            p.combinado = deal;
            p.nucombinado = 2;
        }
        court.open(screen);
        // Opening the screen is enough for a computer's choice. Places count from 1, so the new
        // nominee is the third, and must have left jogadores by now.
        EXPECT_FALSE(contains(p.jogadores, p.berlinda[3]));
        picks.insert(p.berlinda[3]);
    }
    return picks;
}

// At 5 all three can be named, and at 7 the player is spared. A deal on Nick then narrows the
// choice to him, but one on Caio, who is already in the dungeon, changes nothing. At 3 the player
// is named even though the deal says Nick.
TEST(Nomination, KingAndAvengerWeighTheDealAndThePlayersAffinity) {
    for (const char* screen : {"decreto", "vinganca"}) {
        SCOPED_TRACE(screen);
        EXPECT_EQ(picksOf(screen, "", 5), (Picks{"Beni", "Nick", "Fran"}));
        EXPECT_EQ(picksOf(screen, "", 7), (Picks{"Nick", "Fran"}));
        EXPECT_EQ(picksOf(screen, "Nick", 7), Picks{"Nick"});
        EXPECT_EQ(picksOf(screen, "Caio", 7), (Picks{"Nick", "Fran"}));
        EXPECT_EQ(picksOf(screen, "Nick", 3), Picks{"Beni"});
    }
}

// Nick is rival and troll at once, so a single nomination can set both p.c[26] and p.c[27]. It
// also lowers his affinity from 3 to 1 and the public's from 20 to 19.
TEST_F(CourtTest, ThePlayerKingNominatesGivesAReasonAndEarnsAchievements) {
    crown("Beni");
    imprison({"Ruth"});
    p.principe = "Ana";
    p.rival = p.troll = "Nick";
    affinity("Nick") = 3;
    p.afpublico = 20;
    p.contexto = "falou";
    open("decreto", {1, 2});
    tapOn();
    // Neither the king himself nor the prince may be nominated.
    EXPECT_EQ(offered("quadrados3"), without(p.jogadores, {"Beni", "Ana"}));
    tap("quadrados3.Nick");
    EXPECT_EQ(sender("odiou"), "Nick");
    tap("decisao.bt6");
    EXPECT_EQ(text("decisao.texto"), "ESSA PESSOA NA VERDADE É UMA PLANTA!");
    tapOn(2);
    EXPECT_FALSE(node("decisao.be3").visible());
    tapOn();
    EXPECT_EQ(stored().etapa, Etapa::calabouco);
    EXPECT_EQ(dungeon(), (Names{"Ruth", "Nick"}));
    EXPECT_EQ(p.afpublico, 19);
    EXPECT_EQ(affinity("Nick"), 1);
    EXPECT_TRUE(p.c[26] == 2 && p.c[27] == 2);
}

// Beni takes his revenge from inside the dungeon, and Fran has to be added behind the two nominees
// already there.
TEST_F(CourtTest, ThePlayerAvengerNamesTheThirdNominee) {
    imprison({"Beni", "Ruth"});
    p.bobo = "Beni";
    p.cartabobo = 2;
    open("vinganca", {2, 1});
    EXPECT_EQ(text("decisao.texto1"), "Beni DEVE COLOCAR ALGUÉM NO CALABOUÇO!");
    tapOn();
    tap("quadrados10.Fran");
    tapOn(2);
    EXPECT_EQ(stored().etapa, Etapa::calabouco);
    EXPECT_EQ(dungeon(), (Names{"Beni", "Ruth", "Fran"}));
    EXPECT_EQ(p.ncala, 3);
    EXPECT_EQ(p.atitude, Names{"6 Público gostou que você se vingou de Fran"});
}

/// Opens the amnesty with four nominees, of whom the last is the only possible protector.
void openAmnesty(Court& court, const Family<std::string, 4>& four) {
    court.p.berlinda = four;
    // The whole list is replaced by the four nominees. A test that goes on to another screen must
    // save the full list first and put it back afterwards.
    court.p.jogadores.assign(four.begin(), four.end());
    court.p.ncala = 4;
    court.p.calasa = 2;
    court.open("sinos");
}

// The scripted 3 frees Nick, the third nominee, when nothing else weighs in. An affinity of 7
// frees the player instead, unless the player's ally is Nick, in which case Ana goes free. With
// affinity 0 and Aline as ally it is the player again.
TEST(Amnesty, AComputerProtectorFreesByItsRules) {
    const struct {
        int affinity;
        const char* ally;
        const char* freed;
    } cases[] = {{5, kNinguem, "Nick"}, {7, kNinguem, "Beni"}, {7, "Nick", "Ana"}, {0, "Aline", "Beni"}};
    for (const auto& each : cases) {
        Court court;
        court.affinity("Ruth") = each.affinity;
        court.ally(each.ally);
        openAmnesty(court, {{"Ana", "Beni", "Nick", "Ruth"}});
        // Scripted after the opening, so that the 3 is still there when the protector chooses.
        court.p.random.script({3});
        court.waitFor("protetor", 4);
        EXPECT_FALSE(court.canTap("protetor.be1"));
        court.playOut();
        EXPECT_EQ(court.stored().principe, each.freed);
        EXPECT_EQ(court.dungeon(), without({"Ana", "Beni", "Nick", "Ruth"}, {each.freed}));
        // The remaining names close up, so the fourth place must be empty whoever was freed.
        EXPECT_EQ(court.p.berlinda[4], kNinguem);
    }
}

// Runs the amnesty and the royal decision one after the other on the same court, because the
// second depends on the nominees that the first leaves behind.
TEST_F(CourtTest, ThePlayersAmnestyLeadsOnToASalvationDungeonOfFour) {
    ally("Nick");
    affinity("Nick") = 8;
    p.romance = "Ana";
    p.nuromance = 2;
    const Names everyone = p.jogadores;
    // The dungeon's tune is left playing on purpose: opening the bells has to clear musicaligada
    // and change to the jester's tune.
    run([&] { p.loop(sounds::musicaberlinda); });
    p.musicaligada = true;
    openAmnesty(*this, {{"Ana", "Nick", "Ruth", "Beni"}});
    EXPECT_FALSE(p.musicaligada);
    EXPECT_EQ(audio.tune, sounds::musicabobo.library);
    p.jogadores = everyone;
    tick(26 * 30);
    tap("protetor.be2");
    // The second button frees Nick, so the two nominees passed over resent it. The protector's own
    // affinity stays at 5.
    EXPECT_EQ(sendersOf("odiou"), (Names{"Ana", "Ruth"}));
    EXPECT_EQ(affinity("Beni"), 5);
    tapOn();
    EXPECT_EQ(stored().etapa, Etapa::decisaoReal);
    EXPECT_EQ(p.c[24], 2);
    EXPECT_EQ(p.troll, "Nick");
    EXPECT_EQ(p.rival, "Ana");

    // With three nominees left, the decision must bring the dungeon back to four, without the
    // freed Nick or King Aline. It also uses up the two flags, mutirao and calasa, which go from 2
    // to 1.
    p.mutirao = 2;
    open("decreto");
    playOut();
    EXPECT_EQ(p.mutirao, 1);
    EXPECT_EQ(stored().etapa, Etapa::salvacao);
    EXPECT_EQ(p.calasa, 1);
    EXPECT_EQ(without(dungeon(), {"Nick", "Aline"}).size(), 4u);
    EXPECT_EQ(p.jogadores, everyone);
}

// The king does not compete, so the three candidates differ. As king the player picks Ana by the
// third icon, and Aline and Caio join Ruth in the dungeon. Otherwise the allied king favours Beni,
// and Caio and Ana go.
TEST(TrialByFire, OneOfThreeGoesToTheFinale) {
    for (const bool playerKing : {true, false}) {
        Court court;
        playerKing ? court.crown("Beni") : court.ally("Aline");
        court.imprison({"Ruth"});
        court.open("fogo", {1});
        court.tapOn(2);
        if (playerKing) court.tap("icone3");
        court.playOut();
        EXPECT_EQ(court.stored().etapa, Etapa::salvacao);
        EXPECT_EQ(court.p.finalista[2], playerKing ? "Ana" : "Beni");
        EXPECT_EQ(court.dungeon(),
                  (playerKing ? Names{"Ruth", "Aline", "Caio"} : Names{"Ruth", "Caio", "Ana"}));
    }
}

}  // namespace
}  // namespace vorlane
