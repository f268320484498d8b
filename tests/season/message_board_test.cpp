/*
 * Opens the hub's message board in many situations, follows its buttons and checks the page, the
 * screen and the season that result. Page 1 is the board at rest, which gives the hub back to the
 * player. Most tests set the state, call openHub() so that the board picks its message, then tap.
 * Many restart before the last checks, so that these read what was saved and not what was in
 * memory.
 */
#include <algorithm>

#include "season/season.h"
#include "support/game_test.h"

namespace vorlane {
namespace {

class Board : public GameTest {
protected:
    Board() {
        midSeason();
        palco().edicao = 4;
        palco().tela = 2;
    }

    int page() const { return clip("msg").page(); }

    void openHub(int semana, int etapa) {
        palco().semana = semana;
        palco().etapa = etapa;
        show("inicial");
        show("principal");
    }

    void eliminatePlayer() {
        // Has to come before the hub opens, because the board chooses its message on entry.
        eliminar(palco(), palco().jogador);
        openHub(7, 1);
    }
};

TEST_F(Board, EveryBannerLeadsBackToTheHub) {
    palco().tela = 1;
    // Each row gives a week, a stage and the pages expected one after another. Week 1 at stage 11
    // has two in a row: the button on page 15 leads to 17, and the one on 17 to the hub.
    for (const auto& [semana, etapa, pages] :
         {std::tuple{1, 11, std::vector{15, 17}}, {5, 1, {2}}, {13, 1, {4}}, {15, 1, {6}}}) {
        openHub(semana, etapa);
        for (int expected : pages) {
            ASSERT_EQ(page(), expected);
            EXPECT_FALSE(canTap("novo"));
            tap("msg.bt");
        }
        EXPECT_EQ(page(), 1);
    }
    openHub(16, 1);
    // This banner has no tap here and leaves by itself. After 359 ticks it is still up, and the
    // 360th takes it away.
    tick(12 * 30 - 1);
    EXPECT_EQ(page(), 8);
    tick();
    EXPECT_EQ(page(), 1);
}

TEST_F(Board, TheFinalesOpeningCountsTheAudienceAndEndsOnTheTheme) {
    openHub(6, 4);
    palco().opublico = 20'000'123;
    go("msg", 10);
    tap("msg.final2");
    // The votes are shown as bare digits, without separators.
    EXPECT_EQ(text("msg.numero"), "20000123 votos");
    tick(10 * 30);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(audio.tune, "temamusica");
}

TEST_F(Board, RubiesAreBankedOnceHoweverThePlayerLeaves) {
    for (int vida : {1, 2}) {
        for (const char* button : {"msg.btcontinuar", "msg.btnovatemporada"}) {
            SCOPED_TRACE(button + std::to_string(vida));
            // A fresh game for each pair of life and button, as banked rubies would otherwise
            // carry over into the next sum.
            CheckedGame game;
            game.midSeason();
            game.palco().edicao = 4;
            game.palco().etapa = 1;
            game.palco().vida = vida;
            game.palco().temrubis = 100;
            eliminar(game.palco(), game.palco().jogador);
            game.show("principal");
            ASSERT_EQ(game.clip("msg").page(), vida == 2 ? 19 : 13);
            game.tap(button);
            game.restart();
            // The elimination is worth 64 rubies, so 100 becomes 164. Banking them twice would
            // give 228, and leaving without banking 100.
            EXPECT_EQ(game.palco().temrubis, 164);
            EXPECT_EQ(game.palco().rubi, 0);
            EXPECT_EQ(game.palco().nivel, 1);
        }
    }
}

TEST_F(Board, ANewSeasonKeepsTheExperienceJustEarned) {
    eliminatePlayer();
    // Set after the hub has opened, so that leaving by the button has to save it.
    palco().xp = 333;
    tap("msg.btnovatemporada");
    EXPECT_EQ(screen(), "modos");
    restart();
    // The season is wiped back to week 0 while the experience outlives it.
    EXPECT_EQ(palco().semana, 0);
    EXPECT_EQ(palco().xp, 333);
}

TEST_F(Board, TheExtraLifeGoesOnAsTheMemberShown) {
    palco().vida = 2;
    eliminatePlayer();
    // Read before the tap, which closes the message.
    const std::string offered = text("msg.icone.texto");
    tap("msg.reviver");
    EXPECT_EQ(palco().jogador, offered);
    EXPECT_TRUE(contains(palco().jogadores, offered));
    EXPECT_EQ(palco().jogando, 1);
    // The season goes on, so the 64 rubies stay in hand and are not banked yet.
    EXPECT_EQ(palco().rubi, 64);
    // The entry opens with the week, 7, in which the new character takes over.
    EXPECT_EQ(palco().atitude, Names{"7 Começa a torcida de " + offered});
    EXPECT_FALSE(node("btdeixar").visible());
    EXPECT_EQ(page(), 1);
}

TEST_F(Board, AFalselyEliminatedPlayerReturnsOnce) {
    palco().edicao = 1;
    palco().nedicao = 6;
    eliminatePlayer();
    ASSERT_TRUE(clip("msg").isOn("meufalso"));
    tap("msg.btcontinuar");
    // Entering twice before the message is answered must not bring the player back twice.
    openHub(7, 7);
    openHub(7, 7);
    tap("msg.btcontinuar");
    EXPECT_EQ(text("msg.texto"), "Beni");
    restart();
    openHub(7, 7);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(palco().jogando, 1);
    // Elimination took the count from 15 to 14 and the one return restores 15. The third entry,
    // after the restart, adds nobody.
    EXPECT_EQ(palco().pptotal, 15);
    EXPECT_EQ(std::ranges::count(palco().jogadores, "Beni"), 1);
}

TEST_F(Board, TheBoatsGuestIsAnnouncedThenBoardsAsThePlayer) {
    // Sets up a season that is watched without a character until the guest boards: nobody is the
    // player, and jogando is neither in play nor eliminated.
    palco().edicao = palco().modobarco = 2;
    palco().nedicao = 0;
    palco().meubarco = 3;
    palco().jogando = 10;
    palco().jogador = kNinguem;
    // Week 2 only announces the guest, and week 4 puts him on board. The second message of each
    // week closes with a different button.
    for (int semana : {2, 4}) {
        openHub(semana, 7);
        tap("msg.btcontinuar");
        tap(semana == 2 ? "msg.btcontinuar" : "msg.btcontinuar1");
        EXPECT_EQ(page(), 1);
    }
    EXPECT_TRUE(node("icone21").visible());
    restart();
    EXPECT_EQ(palco().jogador, "Etevaldo");
    EXPECT_EQ(palco().p[21], "Etevaldo");
    EXPECT_EQ(palco().jogadores.back(), "Etevaldo");
    EXPECT_EQ(palco().jogando, 1);
    // The guest comes on top of the 15 already there.
    EXPECT_EQ(palco().pptotal, 16);
    EXPECT_EQ(palco().nedicao, 2);
}

TEST_F(Board, AnEliminatedPlayerGoesIntoExile) {
    palco().edicao = 3;
    palco().nedicao = 0;
    eliminatePlayer();
    tap("msg.btcontinuar");
    EXPECT_EQ(palco().jogando, 4);
    EXPECT_TRUE(canTap("btveroexilio"));
}

TEST_F(Board, AnExileReturnsWhileThePlayerCompetes) {
    palco().edicao = 3;
    palco().nedicao = 1;
    // Fills the exile with those eliminated so far, so that there is somebody to return.
    palco().exilio = palco().eliminados;
    openHub(9, 1);
    tap("novo");
    const std::string back = text("msg.texto");
    tap("msg.btcontinuara");
    restart();
    // The returner stays on the exile list while back among the players, so that list alone does
    // not tell who is out.
    EXPECT_TRUE(contains(palco().exilio, back));
    EXPECT_EQ(palco().jogadores.back(), back);
    EXPECT_EQ(palco().situacao[palco().seatOf(back)], 1);
    EXPECT_EQ(palco().edicao, 4);
    EXPECT_EQ(palco().etapa, 1);
}

TEST_F(Board, TheHornsButtonLeadsOnWithoutMovingTheWeekAgain) {
    // Both rows hear the horn in week 6 at stage 4. A player still in the game goes on to stage 9
    // of that week, while one with jogando at 3 gets the next week's first stage and leaves the
    // hub. The button must keep the week and stage that the horn set.
    for (const auto& [jogando, semana, etapa, next] :
         {std::tuple{1, 6, 9, "principal"}, {3, 7, 1, "historia"}}) {
        palco().jogando = jogando;
        palco().cornetasim = 1;
        palco().temcorneta = true;
        openHub(6, 4);
        EXPECT_EQ(text("msg.texto"), palco().perdeu);
        tap("msg.bt");
        EXPECT_EQ(screen(), next);
        EXPECT_EQ(palco().semana, semana);
        EXPECT_EQ(palco().etapa, etapa);
    }
}

TEST_F(Board, OnlyRatingEndsTheRequests) {
    for (const auto& [button, avaliado] : {std::pair{"msg.btmais", 1}, {"msg.btavaliar", 2}}) {
        openHub(6, 4);
        go("msg", 14);
        tap(button);
        // Asking for more leads away from the hub and leaves avaliado at 1. Rating stays in the
        // hub and stores 2.
        EXPECT_EQ(screen() == "principal", avaliado == 2);
        restart();
        EXPECT_EQ(palco().avaliado, avaliado);
    }
}

}  // namespace
}  // namespace vorlane
