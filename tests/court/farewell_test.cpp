// What becomes of the eliminated: their curse, and the exile.

#include "core/card.h"
#include "court_test.h"

namespace vorlane {
namespace {

// Beni is the player, and the cast starts with twelve names, so eliminating him leaves eleven to
// choose from. The name tapped must reach the saved state as amaldicoado.
TEST_F(CourtTest, AnEliminatedPlayerPicksWhomToCurse) {
    eliminar(p, "Beni");
    // Names the screen that the curse leads on to once its last taps are done.
    p.ironde = "historia";
    open("amaldicao");
    EXPECT_EQ(offered("quadradoma").size(), 11u);
    tap("quadradoma.Ruth");
    tapOn(2);
    EXPECT_EQ(screen(), "historia");
    EXPECT_EQ(stored().amaldicoado, "Ruth");
}

// With jogandomirelda at 2 the curse goes to Beni as long as he is in jogadores. Once he is out,
// the victim may be anyone, but must still be playing.
TEST(Curse, FallsOnMireldaOnlyWhileSheIsInTheGame) {
    for (const bool inGame : {true, false}) {
        Court court;
        if (!inGame) eliminar(court.p, "Beni");
        eliminar(court.p, "Ruth");
        court.p.jogandomirelda = 2;
        court.open("amaldicao");
        EXPECT_EQ(court.p.amaldicoado == "Beni", inGame);
        EXPECT_TRUE(contains(court.p.jogadores, court.p.amaldicoado));
    }
}

// The newcomer is listed in jogadores and is the cursed one, but must be missing from concorrentes
// while the result is shown. Continuing has to put the name back at the end of the list.
TEST_F(CourtTest, ACursedNewcomerWithoutASeatComesBackAfterTheTrial) {
    p.jogadores.push_back(p.amaldicoado = "Android");
    p.temmaldicao = 2;
    show("resultadoprova");
    EXPECT_FALSE(contains(p.concorrentes, "Android"));
    tap("btContinuar");
    EXPECT_EQ(p.jogadores.back(), "Android");
}

// Calls add up: a second call eliminates further names on top of the first ones, as the test with
// nine exiles does.
void exile(Court& court, const Names& names) {
    court.p.edicao = 3;
    for (const std::string& name : names) eliminar(court.p, name);
    court.p.jogando = 4;
}

/// The button that hides an exile, if it is still there.
std::string buttonOf(Court& court, const std::string& name) {
    for (int k = 1; k <= 8; ++k) {
        // Icon and button share a number, so a card at icone3 that bears the name gives botao3.
        if (court.p.screen().get<Card>("icone" + std::to_string(k)).nome() == name)
            return "botao" + std::to_string(k);
    }
    return "";
}

// Ruth's button is the last one to press, and pressing it makes Beni the victor. A late tap where
// his own button lies must not undo that.
TEST(Exile, TheLastButtonCannotKnockTheVictorOut) {
    int played = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Court court(seed);
        exile(court, {"Beni", "Ruth"});
        court.open("provadoexilio");
        court.tap(buttonOf(court, "Ruth"));
        EXPECT_TRUE(court.node(buttonOf(court, "Ruth")).visible()) << "pressed before the start";
        court.tap("comecarexilio.bt");
        // Seeds that do not bring the player to a turn are passed over. The count checked after
        // the loop keeps the test from succeeding without a single game played.
        if (!court.clip("comecarexilio").isOn("jogando")) continue;
        ++played;
        court.tap(buttonOf(court, "Ruth"));
        ASSERT_TRUE(court.clip("comecarexilio").isOn("venceu"));
        // Taps a point on the stage instead of a named control, so it reaches whatever lies there.
        court.tap(court.node(buttonOf(court, "Beni")).toStage().origin);
        court.tick(60);
        EXPECT_EQ(court.screen(), "principal");
        EXPECT_EQ(court.stored().jogando, 1);
        EXPECT_EQ(court.p.jogadores.back(), "Beni");
    }
    EXPECT_GT(played, 0);
}

// The screen has eight places and they are taken before Beni is exiled, so he only watches. Eight
// exiles need seven presses to leave one, who joins the three players never eliminated.
TEST_F(CourtTest, ANinthExileWatchesSevenPressesAndOneReturn) {
    const Names eight = {"Caio", "Ana", "Chefe", "Fran", "Karen", "Nick", "Ruth", "Haike"};
    exile(*this, eight);
    exile(*this, {"Beni"});
    open("provadoexilio");
    tap("comecarexilio.bt");
    // Eight spans of 180 ticks and 60 to spare, 1500 in all.
    tick(6 * 8 * 30 + 2 * 30);
    ASSERT_TRUE(clip("comecarexilio").isOn("venceu"));
    EXPECT_EQ(std::ranges::count(audio.played, sounds::someliminado.library), 7);
    const std::string victor = text("comecarexilio.texto1");
    tick(6 * 30);
    EXPECT_EQ(stored().jogadores, (Names{"Aline", "Clayton", "Itinho", victor}));
    // The list keeps its eight names in order of elimination, the victor's included, and Beni is
    // never added to it.
    EXPECT_EQ(p.exilio, eight);
    EXPECT_TRUE(p.edicao == 4 && p.nedicao == 0 && p.etapa == Etapa::provaDoRei && !p.inGame());
}

TEST_F(CourtTest, TheIslandOpensTheProfilesOfThoseOnIt) {
    exile(*this, {"Beni", "Ruth"});
    open("oexilio");
    // Two exiles fill icone1 and icone2 in order of elimination, so the third place must not
    // react.
    EXPECT_FALSE(canTap("icone3"));
    tap("icone2");
    EXPECT_TRUE(clip("perfil").isOn("Ruth"));
    go("perfil", 1);
    tap("btveracorte");
    EXPECT_EQ(screen(), "principal");
}

}  // namespace
}  // namespace vorlane
