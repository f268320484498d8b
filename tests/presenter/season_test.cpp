/*
 * Follows the presenter's seasons from the casting to the champion, including leaving and taking
 * up a season again. Restarts show which state was saved, since what is read afterwards has to
 * come from storage. The helpers pool the name lists into a multiset: moving a member between
 * lists leaves it equal, while losing or doubling one changes it. The last test uses that as an
 * invariant, checked after every tap of a randomly played season.
 */
#include <set>

#include "studio.h"

namespace vorlane {
namespace {

using PresenterSeason = Studio;

// A multiset ignores the order of the lists but keeps duplicates, which a plain set would hide.
std::multiset<std::string> together(std::initializer_list<Names> lists) {
    std::multiset<std::string> all;
    for (const Names& list : lists) all.insert(list.begin(), list.end());
    return all;
}

/// Everyone in the season. After the vote the dungeon still lists those who are back in the house.
std::multiset<std::string> everyone(const Palco& p) {
    // Subtracting the house from the dungeon counts such members once: a house of A and B with a
    // dungeon of B and C gives A, B and C.
    return together({p.a_jogadores, without(p.a_calabouco, p.a_jogadores), p.a_eliminados, p.a_novos});
}

TEST_F(PresenterSeason, ARandomCastGoesOnAirAfterTheLesson) {
    show("apresentador");
    EXPECT_EQ(audio.tune, "menumusica");
    EXPECT_FALSE(canTap("btcontinuartemporada"));
    tap("btnovatemporada");
    EXPECT_FALSE(canTap("btmenu"));
    tap("ahistoria.bt2");
    tap("ahistoria.bt");

    EXPECT_EQ(clip("ajuda").page(), 35);
    while (canTap("ajuda.btok")) tap("ajuda.btok");
    EXPECT_TRUE(canTap("btavancar"));
    restart();
    EXPECT_EQ(palco().a_pontos, 4);
    EXPECT_EQ(palco().a_jogadores.size(), 20u);
    // None of the ten in reserve may already be in the house, or the difference would be smaller
    // than 10.
    EXPECT_EQ(without(palco().a_novos, palco().a_jogadores).size(), 10u);
    EXPECT_EQ(palco().a_provas.size(), 54u);
    // 54 entries but 53 different ones: exactly one title stands in the list twice.
    EXPECT_EQ(std::set(palco().a_provas.begin(), palco().a_provas.end()).size(), 53u);
}

TEST_F(PresenterSeason, AHandPickedCastLeavesTheRestInReserve) {
    show("apresentador");
    tap("btnovatemporada");
    tap("ahistoria.bt1");
    const Names wanted(presenterPool().begin() + 30, presenterPool().end());
    for (int picked = 0; const std::string& name : wanted) {
        // The count is read before the tap, so the text runs from 0 to 19.
        EXPECT_EQ(text("ahistoria.texto"), " " + std::to_string(picked++) + " DE 20 PARTICIPANTES");
        EXPECT_TRUE(saysWhatToTap());
        tap("indicoA." + name);
        EXPECT_FALSE(find("indicoA." + name));
    }
    // The cards go away by themselves once the last place is filled.
    EXPECT_FALSE(find("indicoA"));
    tap("ahistoria.bt");
    // Names compare in order, so the house must list the members as they were tapped.
    EXPECT_EQ(palco().a_jogadores, wanted);
    // The reserve is not a fixed ten here: whoever was not picked must be in it.
    EXPECT_EQ(everyone(palco()), together({presenterPool()}));
}

TEST_F(PresenterSeason, TheSizeOfTheHouseChoosesTheWeek) {
    const struct {
        int inHouse;
        std::size_t stages;
        const char* trial;
        // The sizes sit on both sides of each limit: 11 gets the long week, 10 down to 4 the short
        // one, and 3 the grand final.
        int finaleira;
    } weeks[] = {{11, 18, "rei", 0}, {10, 10, "vergonha", 0}, {4, 10, "vergonha", 0}, {3, 5, "vorlane", 1}};
    for (const auto& week : weeks) {
        onAir(week.inHouse, {"final"});
        palco().a_rei = palco().a_principe = palco().a_bobo = "Vinícius";
        palco().a_calabouco = {"Itinho"};
        // Set to 1 beforehand, so that the 0 expected for the larger houses has to come from the
        // new week.
        palco().a_finaleira = 1;
        advance();
        // A new week adds 2 points to the 20 at the start.
        EXPECT_EQ(palco().a_pontos, 22);
        // The advance that starts the week also plays its first stage, so a week of 18 leaves 17
        // in the queue.
        EXPECT_EQ(palco().a_etapa.size(), week.stages - 1);
        EXPECT_EQ(palco().a_etapa[2], week.trial);
        EXPECT_EQ(palco().a_finaleira, week.finaleira);
        // The joined string is empty only if all three titles were cleared.
        EXPECT_EQ(palco().a_rei + palco().a_principe + palco().a_bobo, "");
        EXPECT_TRUE(palco().a_calabouco.empty());
    }
}

TEST_F(PresenterSeason, ContinueTakesUpTheStageAfterTheLastAdvance) {
    onAir(12, {"história", "torre", "final"});
    advance();
    // Done after the last advance, so it is not in the save that the season continues from.
    manipulate("m1");
    tap("btmenu");
    EXPECT_EQ(screen(), "inicial");
    restartAtMenu();
    tap("btcontinuartemporada");
    EXPECT_TRUE(clip("atemporada").isOn("torre"));
    EXPECT_EQ(palco().a_pontos, 20);
    // The torre takes one of the 12. The newcomer of m1 would have made it 12 again, and its price
    // would have left 16 points.
    EXPECT_EQ(palco().a_jogadores.size(), 11u);
}

TEST_F(PresenterSeason, ASeasonThatWasNeverCastCannotBeContinued) {
    onAir(12);
    show("apresentador");
    // Starting a new season and leaving before the casting gives up the one on air, and the
    // explicit save and restart below must not bring it back.
    tap("btnovatemporada");
    show("inicial");
    show("apresentador");
    EXPECT_FALSE(canTap("btcontinuartemporada"));
    palco().salvar2();
    restartAtMenu();
    EXPECT_FALSE(canTap("btcontinuartemporada"));
}

TEST_F(PresenterSeason, AChampionReachedByContinueEndsTheSeasonForGood) {
    onAir(3, {"vorlane", "vorlane2"});
    advance();
    // The champion is crowned by the continued game, so the end of the season must be saved from
    // there too.
    restartAtMenu();
    tap("btcontinuartemporada");
    EXPECT_EQ(headline(), "É VORLANE!");
    restartAtMenu();
    EXPECT_EQ(palco().a_ativo, 1);
    EXPECT_FALSE(canTap("btcontinuartemporada"));
}

TEST_F(PresenterSeason, ADamagedQueueDoesNotStopTheShow) {
    // Two advances with nothing but these entries in the queue must end at the start of a new
    // week.
    onAir(12, {"mudar", "intervalo"});
    advance();
    advance();
    EXPECT_TRUE(clip("atemporada").isOn("inicio"));
}

// A presenter who taps at random, rich on odd seeds, and whose game is now and then closed.
TEST(PresenterSeasons, ReachAChampionWithNobodyLostOrDoubled) {
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        CheckedGame game(seed);
        // Game and finger share the seed, so a failing seed plays the same season again.
        Random finger(seed);
        game.palco().tutorial2 = 1;
        game.palco().salvar();
        game.show("apresentador");
        for (const char* path : {"btnovatemporada", "ahistoria.bt2", "ahistoria.bt"}) game.tap(path);
        const auto cast = everyone(game.palco());
        // 300 points pay for at least 60 manipulations at the highest price of 5, so odd seeds
        // rarely meet a refusal for lack of points.
        if (seed % 2) game.palco().a_pontos = 300;

        for (int taps = 0; game.palco().a_ativo == 2; ++taps) {
            // A season that stops making progress fails here instead of looping forever.
            ASSERT_LT(taps, 5000);
            if (finger.oneIn(150)) {
                game.restart();
                game.show("apresentador");
                game.tap("btcontinuartemporada");
            } else if (game.canTap("btavancar")) {
                game.tap(finger.oneIn(4) ? "btmanipular" : "btavancar");
            } else {
                // When the desk is covered, a random control among those on offer is tapped. An
                // empty list makes at() throw, so a screen without a way out fails the test.
                game.tap(finger.shuffled(game.controls()).at(0).point);
            }
            ASSERT_EQ(everyone(game.palco()), cast);
        }
        // The cast to a reference throws if the node is not a Card. The champion shown must still
        // be a member of the house.
        EXPECT_TRUE(
            contains(game.palco().a_jogadores, dynamic_cast<Card&>(game.node("atemporada.icone1")).nome()));
        game.tap("btavancar");
        EXPECT_EQ(game.screen(), "apresentador");
        EXPECT_FALSE(game.canTap("btcontinuartemporada"));
    }
}

}  // namespace
}  // namespace vorlane
