/*
 * Follows a trial from its card and its clock to the result page, the ranking and what comes
 * after. Most tests set the fields of palco(), show a page and read the fields back, while the
 * tests of the clock let the game run for exact numbers of ticks. The ranking, the pay and the
 * notices are settled as resultadoprova is shown, so whatever shall count there must be set before
 * that call. Some effects come later: the board pays when it is opened, and btContinuar puts a
 * cursed player back into the list.
 */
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
        // Score and target are both 10, which just meets the target; a change to 9 misses it.
        palco().pontos = palco().limitepontos = 10;
        // Runs after midSeason so that its values last, and before show because the page ranks the
        // players as it opens.
        change(palco());
        show("resultadoprova");
    }
};

TEST_F(TrialFlow, TheClockTakes31TicksASecondAndNeverShowsLessThanZero) {
    startMinigame(*this, "Chorona");
    // 55 ticks pass before the clock starts, then 45 seconds of 31 ticks each. One tick short of
    // that the clock still shows 1; of the 32 that follow, one brings the zero and 31 keep it in
    // view.
    tick(55 + 31 * 45 - 1);
    EXPECT_EQ(text("temporizador.textotempo"), "1");
    tick(32);
    EXPECT_TRUE(clip("temporizador").isOn("acabou"));
    EXPECT_EQ(text("temporizador.textotempo"), "0");
    EXPECT_FALSE(canTap("cor1"));
}

TEST_F(TrialFlow, TheSkipShowsARedZeroForOneSecondAndAPlayerWhoIsOutSkipsTheTrial) {
    beginSeason();
    palco().tempo = 45;
    palco().poderativado = 2;
    show("Haike");
    tap("temporizador.bt");
    tick(55);
    EXPECT_EQ(text("temporizador.textotempo"), "0");
    EXPECT_EQ(clip("temporizador.fundotempo").page(), 2);
    tick(31);
    EXPECT_TRUE(clip("temporizador").isOn("acabou"));
    tick(51);
    EXPECT_TRUE(text("resumo").starts_with("Você ficou em")) << "a skipped trial misses no target";

    beginSeason();
    eliminar(palco(), palco().jogador);
    const auto paid = [this] { return std::pair(palco().rubi, palco().atitude.size()); };
    // Taken after the elimination, so that only what the skipped trial itself might pay would show
    // as a difference.
    const auto before = paid();
    palco().tempo = 45;
    show("Haike");
    EXPECT_FALSE(canTap("temporizador.bt"));
    EXPECT_TRUE(clip("temporizador").isOn("acabou"));
    tick(51);
    EXPECT_EQ(screen(), "resultadoprova");
    EXPECT_FALSE(contains(palco().concorrentes, palco().jogador));
    EXPECT_EQ(paid(), before) << "no rubies and no word from the public";
}

TEST_F(TrialFlow, TheCardOpensOnItsMinigamesPageAndAKingCanPractise) {
    beginSeason();
    palco().rei = palco().jogador;
    for (const auto& [label, page] :
         {std::pair{"moeda", 2}, {"Haike", 9}, {"Convidado", 46}, {"Itinho", 53}}) {
        show(label);
        EXPECT_EQ(clip("temporizador.ex").page(), page);
        EXPECT_TRUE(canTap("temporizador.bt")) << label;
    }
}

TEST_F(TrialFlow, FourCardsLinkToAStoreAndOneSilencesTheGameFirst) {
    beginSeason();
    for (const auto& [label, link] : {std::pair{"jogodavelha", "trial_app_1"},
                                      {"Haike", "trial_app_2"},
                                      {"Homem-Pipoca", "trial_app_3"},
                                      {"Chiquilina", "trial_app_5"}}) {
        const std::string address = settings.links[link] = std::string("https://example.com/") + link;
        show(label);
        audio.tune = "musicamenu";
        tap("temporizador.ex.bt");
        // The exchange empties the list, so each card answers for just the one address that it
        // opened itself.
        EXPECT_EQ(std::exchange(browser.opened, {}), Names{address});
        // The tune must be gone for Chiquilina and still be playing for the other three.
        EXPECT_EQ(audio.tune.empty(), screen() == "Chiquilina");
    }
}

TEST_F(TrialFlow, ASimulatedTrialIsWorthFifteenPointsAndMissesNoTarget) {
    beginSeason();
    palco().simulado = 2;
    palco().tempo = 0;
    show("Haike");
    tap("temporizador.bt");
    tickUntil([&] { return clip("temporizador").isOn("acabou"); }, 90);
    EXPECT_EQ(text("pontostexto"), "15");
    tick(51);
    EXPECT_TRUE(text("resumo").starts_with("Você ficou em"));
}

TEST_F(TrialFlow, APracticeRunPaysItsPointsAndRanksNobody) {
    startMinigame(*this, "Chorona");
    // Set when the trial is already under way, so it is the end of the run that heeds it: the 12
    // points go to cache and nobody becomes rei.
    palco().treinar = true;
    palco().pontos = 12;
    tickUntil([&] { return screen() != "Chorona"; });
    EXPECT_EQ(screen(), "principal");
    EXPECT_EQ(palco().cache, 12);
    EXPECT_EQ(palco().rei, kNinguem);
}

TEST_F(TrialFlow, ThePlayerIsFixedFirstOrLast) {
    // The card beats the score: 400 points would otherwise put the player last, as 303 do below.
    // Using it sets carta back to 0.
    result([](Palco& game) { game.carta = 1, game.usoucarta = true, game.pontos = 400; });
    EXPECT_EQ(std::pair(palco().rei, palco().carta), std::pair(palco().jogador, 0));
    EXPECT_EQ(palco().rubi, 64 + 20);

    // The plus signs turn the lambdas into plain function pointers; without them the three would
    // have different types and could not share one list. They stand for a missed target, too many
    // points and a forced defeat.
    for (const auto change : {+[](Palco& game) { game.pontos = 9; }, +[](Palco& game) { game.pontos = 303; },
                              +[](Palco& game) { game.derroto = 2; }}) {
        result(change);
        EXPECT_EQ(palco().jogadores.back(), palco().jogador);
        EXPECT_EQ(palco().derroto, 1);
        EXPECT_EQ(palco().notificacao.size(), palco().notificou.size());
    }
}

TEST_F(TrialFlow, OnlyAPlayerPutLastWithOver300PointsIsCalledACheat) {
    // With derroto at 1 the score alone has to put the player last, which 302 does not and 303
    // does. With derroto at 2 the player is last anyway, so the limit of 300 shows directly: 300
    // passes and 301 is called a cheat.
    for (const auto& [pontos, derroto, cheat] :
         {std::tuple{302, 1, false}, {303, 1, true}, {300, 2, false}, {301, 2, true}}) {
        result([&](Palco& game) { game.pontos = pontos, game.derroto = derroto; });
        EXPECT_EQ(contains(palco().notificacao, "trapaca"), cheat) << pontos;
    }
}

TEST_F(TrialFlow, TheThirdAndFiftiethCrownsEarnTheirAchievementsAtOnce) {
    for (const int before : {0, 1}) {
        result([before](Palco& game) {
            // With before at 0, this win is the 2nd in a row and the 49th in all, one short of
            // both marks. With 1 it is the 3rd and the 50th.
            game.carta = 1, game.usoucarta = true, game.sequencia = 1 + before, game.coroado = 48 + before;
        });
        EXPECT_EQ(std::tuple(palco().c[6], palco().c[7], palco().c[8]),
                  std::tuple(2, 1 + before, 1 + before));
        EXPECT_EQ(palco().notificacao, Names{"parabens"});
    }
}

TEST_F(TrialFlow, TheBoardPaysEveryPlaceButTheLastOnEachOpening) {
    for (const bool first : {true, false}) {
        // No points miss the target of 10, so without the card the player comes last, in place 15.
        // With the card the same score comes first.
        result([first](Palco& game) { game.carta = 1, game.usoucarta = first, game.pontos = 0; });
        const auto before = palco().seguidores;
        for (int opening = 0; opening < 2; ++opening) {
            tap("btResultado");
            EXPECT_EQ(text("quadrados." + palco().jogador + ".numero"), first ? "1" : "15");
            tap("alerta.btfechar");
            EXPECT_EQ(find("quadrados"), nullptr);
        }
        // Two openings at 100 each for the first place, and nothing for the last.
        EXPECT_EQ(palco().seguidores - before, first ? 200 : 0);
    }
}

TEST_F(TrialFlow, AndroidWinsAndKeepsABoughtCard) {
    beginSeason("Android");
    palco().carta = 5;
    show("resultadoprova");
    // Still 5, whereas a card used by another player drops to 0 on this page.
    EXPECT_EQ(std::pair(palco().rei, palco().carta), std::pair(palco().jogador, 5));
}

TEST_F(TrialFlow, ACursedOrEliminatedPlayerIsNeitherRankedNorDoubled) {
    result([](Palco& game) {
        // The curse keeps the player out of the ranking, and the card stays unspent. After
        // btContinuar the player is back in the list once, at its end, which makes 15 again.
        game.temmaldicao = 2, game.amaldicoado = game.jogador, game.carta = 1, game.usoucarta = true;
    });
    EXPECT_FALSE(contains(palco().concorrentes, palco().jogador));
    EXPECT_EQ(palco().carta, 1);
    tap("btContinuar");
    EXPECT_EQ(palco().jogadores.size(), 15u);
    EXPECT_EQ(palco().jogadores.back(), palco().jogador);

    result([](Palco&) {});
    // Cursed after the ranking, the winner is still in the list, so btContinuar must not add the
    // name a second time.
    palco().temmaldicao = 2, palco().amaldicoado = palco().rei;
    tap("btContinuar");
    EXPECT_EQ(palco().jogadores.size(), 15u);

    // An eliminated player stays out even when the curse and the forced defeat, which both put a
    // player at the end of the list, apply as well: 14 remain.
    result([](Palco& game) { eliminar(game, game.jogador), game.derroto = 2, game.temmaldicao = 2; });
    tap("btContinuar");
    EXPECT_EQ(palco().jogadores.size(), 14u);
}

TEST_F(TrialFlow, TheLastWeeksFillTheDungeonFromTheRanking) {
    result([](Palco& game) { game.semana = 13, game.pontos = 0; });
    EXPECT_EQ(nominees(palco()), Names{palco().jogador});
    EXPECT_FALSE(contains(palco().jogadores, palco().jogador));
    EXPECT_EQ(palco().notificacao, Names{"pesames"});

    // With four players left, the winner is spared and the other three are nominated.
    result([](Palco& game) { game.semana = 15, game.jogadores.resize(4); });
    EXPECT_EQ(palco().ncala, 3);
    EXPECT_EQ(nominees(palco()), without(palco().jogadores, {palco().rei}));
}

}  // namespace
}  // namespace vorlane
