/*
 * Starts a season in each kind of mode and reads it back after a restart. A test calls open() to
 * reach a mode with a chosen number of stars and amount of money, then pick() to press buttons on
 * the mode screen. expectStoredSeason() restarts the game before it looks, so whatever a test
 * compares after it comes from storage too. Modes with a price are tried with too little and then
 * with exactly enough.
 */
#include <set>

#include "support/game_test.h"

namespace vorlane {
namespace {

class Modes : public GameTest {
protected:
    /// Opens one of the modes, with no season running.
    void open(const std::string& mode, int stars = 0, int money = 0) {
        // Both balances are overwritten on each call, so nothing left from an earlier case can pay
        // for the next.
        palco().tutorial = 9;
        palco().estrela = stars;
        palco().cache = money;
        palco().salvar();
        palco().apagarTemporada();
        show("inicial");
        // With the season erased, this tap leads straight to the modes, without the warning shown
        // in mid-season.
        tap("novabt");
        pick(mode);
    }

    void pick(const std::string& button) { tap("modosjogo." + button); }

    /// Restarts the game, and checks that the stored season has twenty different members.
    void expectStoredSeason(const std::string& player, int etapa) {
        restart();
        // The set drops duplicates, so twenty entries in both the set and the list mean that no
        // member appears twice. The player must be among them unless the name stands for nobody,
        // as in the boat season.
        const std::set<std::string> cast(palco().jogadores.begin(), palco().jogadores.end());
        EXPECT_EQ(cast.size(), 20u);
        EXPECT_EQ(palco().jogadores.size(), 20u);
        EXPECT_EQ(cast.contains(player), isSomeone(player));
        EXPECT_EQ(std::tie(palco().jogador, palco().semana, palco().etapa), std::tuple(player, 1, etapa));
    }
};

TEST_F(Modes, ClassicAsksAboutTheCastAndForgetsTheLastAnswer) {
    open("btclassico");
    tap("avisoper.btsim");
    EXPECT_EQ(std::tie(screen(), palco().personali), std::tuple("selecao", 2));
    // The second round answers no after a yes: personali must go from 2 back to 1, not keep the
    // earlier choice.
    open("btclassico");
    tap("avisoper.btnao");
    EXPECT_EQ(std::tie(screen(), palco().personali), std::tuple("selecao", 1));
}

TEST_F(Modes, AnAdventureCostsOneStarAndItsRulesOutlastARestart) {
    open("btaventura");
    pick("btbloqueio1");
    EXPECT_TRUE(clip("explosao").playing());
    EXPECT_FALSE(canTap("modosjogo.btjogar1"));

    // In the three rule fields 2 marks the rule that the adventure turns on and 1 leaves it off.
    // Serena's has none of them, only an affinity of 10, which is kept in af[20].
    const struct {
        const char* player;
        int affinity, jogandomirelda, mordomo, hafonso;
    } cases[] = {
        {"Mirelda", 0, 2, 1, 1}, {"Serena", 10, 1, 1, 1}, {"Armando", 5, 1, 2, 1}, {"Afonso", 5, 1, 1, 2}};
    for (int n = 1; const auto& each : cases) {
        open("btaventura", 1);
        pick("btbloqueio" + std::to_string(n));
        EXPECT_EQ(text("textoestrela"), "0");
        // The number advances only here, so the lock and the play button of one round share it.
        pick("btjogar" + std::to_string(n++));
        EXPECT_EQ(screen(), "principal");
        expectStoredSeason(each.player, 11);
        EXPECT_EQ(std::tie(palco().af[20], palco().jogandomirelda, palco().mordomo, palco().hafonso),
                  std::tie(each.affinity, each.jogandomirelda, each.mordomo, each.hafonso));
    }

    // With dafonso at 2, the fourth adventure can be played with no stars and without touching its
    // lock.
    palco().dafonso = 2;
    open("btaventura");
    pick("btjogar4");
    expectStoredSeason("Afonso", 11);
}

TEST_F(Modes, AGuestIsPaidOnceAndOnlyInFull) {
    const std::pair<std::string, int> guests[] = {{"Hector", 250}, {"Android", 250}, {"Monsenhor", 100},
                                                  {"Lenny", 150},  {"Old Maids", 0}, {"Tobias", 0}};
    for (int n = 1; const auto& [guest, price] : guests) {
        const std::string button = "bt" + std::to_string(n++);
        // Free guests skip the refusal, since a price of 0 would give a balance of -1. Hector is
        // first tried with 249, which must stay untouched, and then with 250, which must end at 0.
        if (price > 0) {
            open("btespecial", 0, price - 1);
            EXPECT_EQ(node("modosjogo." + button + ".preco").text(), std::to_string(price));
            pick(button);
            EXPECT_EQ(palco().cache, price - 1);
            EXPECT_TRUE(clip("modosjogo.explosao").playing());
        }
        open("btespecial", 0, price);
        pick(button);
        pick("btselecionar");
        EXPECT_EQ(screen(), "modinhos");
        expectStoredSeason(guest, 11);
        EXPECT_EQ(palco().cache, 0);
        EXPECT_EQ(palco().modocorte, guest == "Android" ? 2 : 1);
    }
}

TEST_F(Modes, TheBoatSeasonStartsWithoutThePlayerAndWithItsRolesDrawn) {
    // The suffixes skip 2 and 4, while meubarco counts on without gaps: "" gives 0, "1" gives 1,
    // "3" gives 2, "5" gives 3 and "6" gives 4.
    for (int newcomer = 0; const std::string suffix : {"", "1", "3", "5", "6"}) {
        open("btbarco");
        pick("btselecionar" + suffix);
        EXPECT_EQ(screen(), "principal");
        expectStoredSeason(kNinguem, 1);
        EXPECT_EQ(std::tie(palco().meubarco, palco().jogando, palco().edicao), std::tuple(newcomer++, 10, 2));
        // The roles are drawn at random, so the test fixes no names: they must be two different
        // members who both have a seat after the restart.
        EXPECT_NE(palco().paladino, palco().carrasco);
        EXPECT_TRUE(palco().seatOf(palco().paladino) && palco().seatOf(palco().carrasco));
    }
}

}  // namespace
}  // namespace vorlane
