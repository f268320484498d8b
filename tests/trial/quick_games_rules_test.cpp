// The rules of the minigames from the number hunt to the ghost photo that a winning play does not reach.

#include <variant>

#include "platform/assets.h"
#include "trial/minigame_play.h"

namespace vorlane {
namespace {

// The fixture opens a minigame with chosen draws, so each test can bring about a case that chance
// would seldom give.
class QuickGameRules : public GameTest {
protected:
    /// Opens a minigame, whose set-up gets these draws, and starts it.
    void start(const std::string& label, std::vector<int> draws = {}) {
        beginSeason();
        // Scripted after beginSeason(), so the season's set-up cannot use the draws, and before
        // show(), which does.
        script(std::move(draws));
        show(label);
        tap("temporizador.bt");
    }

    void script(std::vector<int> draws) { palco().random.script(std::move(draws)); }
    int pontos() const { return palco().pontos; }

    /// Marks a tic-tac-toe cell; the dragon's search for an empty one begins at `reply`.
    void mark(int cell, int reply = 9) {
        // The draw is one above the cell: a search from cell 4 needs a 5, and the default 9 needs
        // a 10.
        script({reply + 1});
        tap("bt" + std::to_string(cell));
    }
};

TEST_F(QuickGameRules, TheSafesCounterStaysInRangeAndIsJudgedAtItsEnd) {
    start("numero", {8, 1, 0, 1});
    EXPECT_EQ(text("perguntatexto"), "8 e 9");
    tap("btMais");
    EXPECT_EQ(text("textoresposta"), "9");

    script({12, 3, 0, 2});
    tap("btMenos");
    // The press has finished the first safe, which paid one point, and dealt the next with its
    // counter already on 12. That safe pays only after one more press.
    EXPECT_EQ(text("textoresposta"), "12");
    EXPECT_EQ(pontos(), 1) << "a counter that starts on the number waits for a press";
    tap("btMenos");
    EXPECT_EQ(pontos(), 2);
}

TEST_F(QuickGameRules, TheCoinStopsOnTheFaceDrawnAndOnlyTheCrownScores) {
    start("moeda", {1});
    for (const auto& [page, points] : {std::pair{35, 0}, {23, 1}, {23, 2}}) {
        // This draw is for the spin after the next landing. The first spin still uses the 1 given
        // to start() and lands on page 35 without a point; the later two land on page 23.
        script({2});
        tap("btGirar");
        tickUntil([this] { return canTap("btGirar"); });
        EXPECT_EQ(clip("moeda").page(), page);
        EXPECT_EQ(pontos(), points);
    }
}

TEST_F(QuickGameRules, NobodyMovesOnAFinishedBoard) {
    start("jogodavelha");
    mark(1, 4);
    mark(2, 4);  // The dragon has yet to get from the taken cell 4 to cell 5.
    mark(3);
    // Cells 1, 2 and 3 already make a line, so this mark must be ignored. The dragon's pending
    // move to cell 5 must be dropped as well.
    mark(7);
    tick(10);
    EXPECT_EQ(pontos(), 2);
    EXPECT_EQ(clip("fundo5").page(), 1);
    EXPECT_EQ(clip("fundo7").page(), 1);

    tick(10);
    mark(1);
    EXPECT_EQ(clip("fundo1").page(), 2) << "the next board is playable";
    EXPECT_EQ(clip("fundo2").page(), 1);
}

TEST_F(QuickGameRules, ABoardIsRenewedAfterTheDragonsLineAndAfterADraw) {
    start("jogodavelha");
    // The dragon answers with 7, 8 and 9 and completes the bottom row, while cells 1, 2 and 4 make
    // no line.
    for (const auto& [cell, reply] : {std::pair{1, 7}, {2, 8}, {4, 9}}) mark(cell, reply);
    EXPECT_EQ(clip("listra").page(), 4);
    tick(20);
    EXPECT_EQ(pontos(), 0);

    // The player ends with 1, 3, 4, 8 and 9 and the dragon with 2, 5, 6 and 7, so neither has a
    // line. The last reply is not used, as the board is full. A draw pays one point.
    for (const auto& [cell, reply] : {std::pair{1, 2}, {3, 5}, {4, 6}, {8, 7}, {9, 9}}) mark(cell, reply);
    tick(60);
    EXPECT_EQ(pontos(), 1);
    EXPECT_TRUE(canTap("bt5"));
}

TEST_F(QuickGameRules, TheQuizJudgesTheLastChoiceOnce) {
    const int right = texts("trial/trivia").children[0].integer("right");
    const std::string rightButton = "bt" + std::to_string(right);
    // Gives a different button for every right answer: 1 leads to 2, 2 to 3, and 3 back to 1.
    const std::string wrongButton = "bt" + std::to_string(right % 3 + 1);
    for (const bool endsRight : {true, false}) {
        show("inicial");
        start("trivia", {1});
        tap(endsRight ? wrongButton : rightButton);
        tick(50);
        // Changing the choice 50 ticks later must replace the first one, in both directions.
        tap(endsRight ? rightButton : wrongButton);
        tick(57);
        EXPECT_EQ(clip("fundo" + std::to_string(right)).page(), 3);
        // The answer has been revealed by now, so this tap must not count. In the round that ends
        // wrong it would otherwise earn the 50 points.
        tap(rightButton);
        tick(66);
        EXPECT_EQ(pontos(), endsRight ? 50 : 0);
        EXPECT_LE(palco().tempo, 0);
    }
}

TEST_F(QuickGameRules, OnATriviaDayTheTimeOutCutsTheSuspenseShort) {
    start("trivia", {1});
    palco().teste = 4;
    tickUntil([this] { return palco().tempo == 0; });
    // The right answer, but given after the clock reached 0, so it must earn nothing.
    tap("bt" + texts("trial/trivia").children[0]["right"]);
    tick(70);
    EXPECT_EQ(pontos(), 0);
}

TEST_F(QuickGameRules, EveryQuestionAndCommentFitsItsBox) {
    const auto& bank = texts("trial/trivia").children;
    ASSERT_EQ(bank.size(), 60u);
    for (int question = 1; question <= 60; ++question) {
        show("inicial");
        start("trivia", {question});
        EXPECT_EQ(blemishes(), std::vector<std::string>{});
    }
    start("Karen");
    for (int face = 1; face <= 40; ++face) {
        // The second draw alternates between 2 and 1 and the third runs from 1 to 10, changing on
        // every even face. Over 40 faces each of their 20 combinations comes up twice: face 1
        // gives 2 and 1, as does face 21.
        script({face, face % 2 + 1, face / 2 % 10 + 1});
        tap("btPositivo");
        EXPECT_EQ(blemishes(), std::vector<std::string>{});
    }
}

TEST_F(QuickGameRules, AWrongAnswerCostsAPoint) {
    struct Case {
        const char* label;
        std::vector<int> draws;
        const char* button;
    };
    for (const Case& each :
         {Case{"Haike", {1}, "btPedra"}, Case{"Huguinho", {}, "bt2"}, Case{"Karen", {1, 1, 1}, "btPositivo"},
          Case{"Rosimeri", {1, 1, 1, 1, 2}, "bt2"}}) {
        start(each.label, each.draws);
        // Starting from 3 leaves room for the loss to show.
        palco().pontos = 3;
        tap(each.button);
        EXPECT_EQ(text("pontostexto"), "2") << each.label;
    }
}

TEST_F(QuickGameRules, EveryHandOnOfferIsDrawnAsALiveButton) {
    start("Haike");
    tick(30);
    for (const char* hand : {"btPedra", "btPapel", "btTesoura"})
        EXPECT_GT(colourfulness(hand), kGreyControl) << hand;
}

TEST_F(QuickGameRules, AMissThatCostsNothingIsStillShown) {
    struct Case {
        const char* label;
        std::vector<int> draws;
        // Some misses are a tap on a named control and others a tap on a bare point; the visit
        // below picks the matching tap().
        std::variant<const char*, Point> where;
    };
    for (const Case& each :
         {Case{"moeda", {1}, "btGirar"}, Case{"Homem-Pipoca", {}, "bt3"}, Case{"Theodoro", {1}, "vazio2"},
          Case{"Horácio", {1}, Point{472, 374}}, Case{"LocaDePedra", {}, Point{150, 420}}}) {
        start(each.label, each.draws);
        std::visit([this](auto where) { tap(where); }, each.where);
        int ticks = 0;
        for (; !clip("erro").playing() && ticks < 60; ++ticks) tick();  // The coin has to land first.
        EXPECT_LT(ticks, 60) << each.label;
        EXPECT_EQ(pontos(), 0) << each.label;
    }
}

TEST_F(QuickGameRules, AThingIsJudgedOnTouchingABinAndLeavesTheFinger) {
    start("Manuela", {1});
    palco().pontos = 3;
    const Point home = node("item").position();
    press(home);
    // The finger is pressed once and never lifted. The first bin takes a point and sends the thing
    // home, so moving on to the second bin must carry nothing and cost nothing more.
    for (const char* zone : {"colisao2", "colisao1"}) {
        move(node(zone).position());
        tick(2);
        EXPECT_EQ(pontos(), 2);
        EXPECT_EQ(node("item").position(), home);
    }
}

TEST_F(QuickGameRules, AThingIsNotLostBehindTheBarAndTheLastSecondTakesItFromTheFinger) {
    start("Beni");
    press(node("item").position());
    move({388, 0});
    release();
    EXPECT_GE(node("item").bounds().top, 56);

    press(node("item").position());
    // Ends the time with the thing still held; a single tick has to be enough to take it away.
    palco().tempo = 0;
    tick();
    EXPECT_FALSE(node("item").dragged());
}

TEST_F(QuickGameRules, TheCarKeepsToTheRoadAndACrashEndsTheTrial) {
    start("Caio", {1, 1, 2});
    press(node("viatura").bounds().centre());
    // The finger goes to the bottom of the stage, far below the road, and the car must stop at y
    // 336.
    move({240, 479});
    tick(60);
    EXPECT_NEAR(node("viatura").y(), 336, 0.1);
    tickUntil([this] { return palco().tempo == 0; }, 100);
    tick();
    EXPECT_FALSE(clip("estrada").playing());
}

TEST_F(QuickGameRules, TheFourteenthHitPaysTenOnce) {
    start("Homem-Pipoca");
    for (int hit = 1; hit <= 16; ++hit) {
        tap("bt2");
        EXPECT_FALSE(canTap("bt2"));
        tap("bt4");
        // Hits 1 to 13 pay nothing, the 14th pays ten, and the 15th and 16th must not pay again.
        EXPECT_EQ(pontos(), hit < 14 ? 0 : 10);
    }
}

TEST_F(QuickGameRules, AVerbIsNotRhymedWithItself) {
    // Equal draws would give both lines the same verb, so the second has to move on from "cantar"
    // to "dançar".
    start("Huguinho", {1, 1, 1, 1, 1});
    EXPECT_EQ(text("titulot"), "Eu gosto de cantar");
    EXPECT_EQ(text("texto1"), "Eu também gosto de dançar");
}

TEST_F(QuickGameRules, TheThirtiethDeclinedCallEarnsItsAchievement) {
    start("Rosimeri", {1, 1, 1, 1, 1});
    // Two calls short of thirty: the first brings 29 and leaves the achievement at 1, the second
    // brings 30.
    palco().bernardo = 28;
    tap("celular.bt");
    EXPECT_EQ(palco().c[19], 1);
    script({1, 1, 1, 1, 1});
    tap("bt1");
    tap("celular.bt");
    EXPECT_EQ(pontos(), 26);
    // Checking after a restart shows that both the count and the achievement were saved.
    restart();
    EXPECT_EQ(palco().c[19], 2);
    EXPECT_EQ(palco().bernardo, 30);
}

TEST_F(QuickGameRules, AFreezeLosesTheCvAndTheFifteenthEarnsItsAchievement) {
    start("Ruth");
    palco().curriculo = 14;
    // Six draws of 2 let the screens pass and the 1 freezes the seventh.
    script({2, 2, 2, 2, 2, 2, 1});
    for (int screen = 1; screen <= 7; ++screen) tap("computador.bt");
    EXPECT_FALSE(canTap("computador.bt"));
    tick(60);
    EXPECT_EQ(clip("computador").page(), 1);

    // Seven draws of 2 carry this CV beyond the screen that froze above, and by the eighth tap it
    // has paid its 30 points.
    script({2, 2, 2, 2, 2, 2, 2, 1});
    for (int screen = 1; screen <= 8; ++screen) tap("computador.bt");
    EXPECT_EQ(pontos(), 30);
    restart();
    EXPECT_EQ(palco().c[18], 2);
}

TEST_F(QuickGameRules, AFoundJellyIsGoneForTwentySevenTicks) {
    start("Theodoro");
    tap("botao");
    tick(26);
    EXPECT_FALSE(canTap("botao"));
    // The 27th tick brings the jelly back, so the wait is checked on both sides of its end.
    tick();
    EXPECT_TRUE(canTap("botao"));
}

TEST_F(QuickGameRules, ARaidWhileEduardoLooksEndsTheTrialWithThePointsKept) {
    start("Eduardo");
    tick(7);
    tap("geladeira");
    tick();
    // The first raid paid a point; this one, a tick later, is seen and stops the clock at once.
    tap("geladeira");
    EXPECT_EQ(palco().tempo, 0);
    tick(45);
    // A raid after the end must not add to the one point already won.
    tap("geladeira");
    EXPECT_EQ(pontos(), 1);
}

}  // namespace
}  // namespace vorlane
