/*
 * Takes fates from the destiny pop-up and checks what each costs, what it pays in rubies and whom
 * it brings into the cast. The fixture prepares a season in its fourth edition, and take()
 * re-enters the hub, accepts one chosen fate and returns the change in the balance. Effects add up
 * over the calls within a test.
 */
#include <algorithm>

#include "season/season.h"
#include "support/game_test.h"

namespace vorlane {
namespace {

class Destiny : public GameTest {
protected:
    Destiny() {
        midSeason();
        palco().edicao = 4;
        palco().etapa = 1;
        palco().tela = 2;
    }

    /// Takes a fate, and returns the rubies that it paid.
    int take(int fate) {
        // Rubies pile up from call to call, so only the difference tells what this fate paid.
        const int before = palco().rubi;
        // Accepting a fate moves this on to 3, so each call has to set it back to 2 for the pop-up
        // to come again.
        palco().mododestino = 2;
        show("inicial");
        show("principal");
        EXPECT_NE(clip("abrirdestino.bt1").page(), clip("abrirdestino.bt2").page());
        EXPECT_FALSE(canTap("novo"));
        // Puts the wanted fate on the second button in place of the one drawn for it.
        go("abrirdestino.bt2", fate);
        tap("abrirdestino.bt2");
        EXPECT_EQ(clip("abrirdestino").page(), 1);
        EXPECT_EQ(palco().mododestino, 3);
        return palco().rubi - before;
    }
};

TEST_F(Destiny, EachFateTakesItsTollAndPays) {
    palco().seguidores = 3000;
    palco().cache = 5200;
    // The rows share one season, so their order matters. Fate 6 takes 5000 from the cache: 5200
    // leaves 200, and the second time 200 stops at 0 instead of going below it.
    const struct {
        int fate, rubies;
        int Palco::*field;
        int value;
    } cases[] = {{1, 10, &Palco::aliancatotal, 0}, {3, 25, &Palco::parceria, 0},
                 {5, 20, &Palco::seguidores, 0},   {6, 10, &Palco::cache, 200},
                 {6, 10, &Palco::cache, 0},        {7, 1, &Palco::derroto, 1},
                 {8, 25, &Palco::derroto, 2}};
    for (const auto& each : cases) {
        EXPECT_EQ(take(each.fate), each.rubies) << each.fate;
        EXPECT_EQ(palco().*each.field, each.value) << each.fate;
    }
    EXPECT_EQ(palco().alianca, kNinguem);
}

TEST_F(Destiny, TheNewRivalIsNeverThePlayerAndLeavesTheAlliance) {
    const std::string ally = palco().alianca;
    // With two members left and the player ruled out, the ally is the only possible rival.
    palco().jogadores = {palco().jogador, ally};
    EXPECT_EQ(take(2), 20);
    EXPECT_EQ(palco().rival, ally);
    EXPECT_EQ(palco().af[palco().seatOf(ally)], 0);
    EXPECT_FALSE(palco().ealiado(ally));
}

TEST_F(Destiny, AndroidJoinsOnceButPaysEveryTime) {
    EXPECT_EQ(take(4), 50);
    EXPECT_EQ(take(4), 50);
    EXPECT_EQ(std::ranges::count(palco().jogadores, "Android"), 1);
    // The season starts with 15 in play, so one arrival makes 16 and a second would make 17.
    EXPECT_EQ(palco().pptotal, 16);
}

TEST_F(Destiny, AndroidSitsInTheGuestSeatSoThatAPlayerWhoGoesOnAsHerIsMarked) {
    // Seat 21 waits for the boat's guest in the edition that brings one, and the extra life offers only a
    // member whom the hub can show.
    for (const auto& [edicao, seated] : {std::pair{4, true}, {2, false}}) {
        midSeason();
        palco().edicao = edicao;
        palco().nedicao = 0;
        palco().etapa = 1;
        take(4);
        EXPECT_EQ(palco().p[21] == "Android", seated) << edicao;
        EXPECT_EQ(node("icone21").visible(), seated) << edicao;

        const std::string other = palco().alianca;
        eliminar(palco(), palco().jogador);
        // Seated, she is the only one left to offer. Without a seat she stands beside a member who
        // has one, and the offer must pass her over.
        palco().jogadores = seated ? Names{"Android"} : Names{other, "Android"};
        palco().semana = 7;
        Names offered;
        // One visit could name the right member by luck. Among two, an even draw would do so six
        // times running once in 64.
        for (int visit = 0; visit < 6; ++visit) {
            palco().jogando = palco().vida = 2;
            show("inicial");
            show("principal");
            offered.push_back(text("msg.icone.texto"));
        }
        EXPECT_EQ(offered, Names(6, seated ? "Android" : other)) << edicao;
        tap("msg.reviver");
        EXPECT_EQ(clip("sinal").page(), seated ? 21 : palco().seatOf(other)) << edicao;
    }
}

}  // namespace
}  // namespace vorlane
