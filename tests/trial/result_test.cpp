#include "season/season.h"
#include "trial/minigame_play.h"

namespace vorlane {
namespace {

class TrialFlow : public GameTest {
protected:
    /// Shows the result of a fresh week 6 with a met target, after a change.
    void result(const std::function<void(Palco&)>& change) {
        show("menu");
        midSeason();
        palco().pontos = palco().limitepontos = 10;
        change(palco());
        show("resultadoprova");
    }
};

TEST_F(TrialFlow, TheClockTakes31TicksASecondAndNeverShowsLessThanZero) {
    startMinigame(*this, "Chorona");
    tick(55 + 31 * 45 - 1);
    EXPECT_EQ(text("temporizador.textotempo"), "1");
    tick(32);
    EXPECT_TRUE(clip("temporizador").isOn("acabou"));
    EXPECT_EQ(text("temporizador.textotempo"), "0");
    EXPECT_FALSE(canTap("cor1"));
}

TEST_F(TrialFlow, APracticeRunPaysItsPointsAndRanksNobody) {
    startMinigame(*this, "Chorona");
    palco().treinar = true;
    palco().pontos = 12;
    tickUntil([&] { return screen() != "Chorona"; });
    EXPECT_EQ(screen(), "principal");
    EXPECT_EQ(palco().cache, 12);
    EXPECT_EQ(palco().rei, kNinguem);
}

TEST_F(TrialFlow, ThePlayerIsFixedFirstOrLast) {
    result([](Palco& game) { game.carta = 1, game.usoucarta = true, game.pontos = 400; });
    EXPECT_EQ(std::pair(palco().rei, palco().carta), std::pair(palco().jogador, 0));
    EXPECT_EQ(palco().rubi, 64 + 20);

    for (const auto change : {+[](Palco& game) { game.pontos = 9; }, +[](Palco& game) { game.pontos = 303; },
                              +[](Palco& game) { game.derroto = 2; }}) {
        result(change);
        EXPECT_EQ(palco().jogadores.back(), palco().jogador);
        EXPECT_EQ(palco().derroto, 1);
        EXPECT_EQ(palco().notificacao.size(), palco().notificou.size());
    }
}

TEST_F(TrialFlow, AndroidWinsAndKeepsABoughtCard) {
    beginSeason("Android");
    palco().carta = 5;
    show("resultadoprova");
    EXPECT_EQ(std::pair(palco().rei, palco().carta), std::pair(palco().jogador, 5));
}

TEST_F(TrialFlow, ACursedOrEliminatedPlayerIsNeitherRankedNorDoubled) {
    result([](Palco& game) {
        game.temmaldicao = 2, game.amaldicoado = game.jogador, game.carta = 1, game.usoucarta = true;
    });
    EXPECT_FALSE(contains(palco().concorrentes, palco().jogador));
    EXPECT_EQ(palco().carta, 1);
    tap("btContinuar");
    EXPECT_EQ(palco().jogadores.size(), 15u);

    result([](Palco& game) { eliminar(game, game.jogador), game.derroto = 2, game.temmaldicao = 2; });
    tap("btContinuar");
    EXPECT_EQ(palco().jogadores.size(), 14u);
}

TEST_F(TrialFlow, TheLastWeeksFillTheDungeonFromTheRanking) {
    result([](Palco& game) { game.semana = 13, game.pontos = 0; });
    EXPECT_EQ(nominees(palco()), Names{palco().jogador});
    EXPECT_FALSE(contains(palco().jogadores, palco().jogador));

    result([](Palco& game) { game.semana = 15, game.jogadores.resize(4); });
    EXPECT_EQ(palco().ncala, 3);
    EXPECT_EQ(nominees(palco()), without(palco().jogadores, {palco().rei}));
}

}  // namespace
}  // namespace vorlane
