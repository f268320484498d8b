/*
 * Enters the weekly hub at chosen weeks and stages, then checks the portraits' marks, the pop-ups
 * and which buttons can be tapped. arrive() sets the week and stage first, because entering the
 * hub is what chooses its messages and may itself move the season on. atualizar() is called
 * directly where a refresh must do the work without a new entry.
 */
#include "season/hub.h"
#include "core/card.h"
#include "season/season.h"
#include "season/stages.h"
#include "support/game_test.h"

namespace vorlane {
namespace {

class WeekHub : public GameTest {
protected:
    WeekHub() {
        midSeason();
        palco().edicao = 4;
        palco().tela = 2;
    }

    void arrive(int semana, int etapa) {
        palco().semana = semana;
        palco().etapa = etapa;
        show("inicial");
        show("principal");
    }

    Mark markOf(const std::string& name) const {
        // The page number is read as a Mark, so the enumerators and the portrait's pages must stay
        // in the same order.
        return static_cast<Mark>(clip("icone" + std::to_string(palco().seatOf(name)) + ".icone").page());
    }
};

TEST_F(WeekHub, ARefreshTakesMarksAndMarkersOffAsWellAsPuttingThemOn) {
    const std::string ally = palco().alianca;
    arrive(6, Etapa::torre);
    EXPECT_EQ(clip("ali").page(), palco().seatOf(ally));
    EXPECT_EQ(markOf(palco().rei), Mark::king);
    // The king is now in the dungeon as well, and that mark has to win over the crown.
    palco().berlinda[4] = palco().rei;
    eliminar(palco(), palco().jogador);
    atualizar(palco());
    // The marker's page is the ally's seat number. Page 22 lies past the last seat, 21, and stands
    // for no ally.
    EXPECT_EQ(clip("ali").page(), 22);
    EXPECT_EQ(markOf(palco().rei), Mark::dungeon);
    EXPECT_EQ(markOf(palco().jogador), Mark::out);

    palco().retornou = palco().jogador;
    calaboucof(palco());
    // The elimination cleared the alliance, so it has to be put back before the marker can return.
    palco().alianca = ally;
    atualizar(palco());
    EXPECT_EQ(markOf(palco().jogador), Mark::plain);
    EXPECT_EQ(clip("ali").page(), palco().seatOf(ally));
}

TEST_F(WeekHub, TheMarketComesOnceAWeekBeforeThePowerUpsAndNeitherHoldsContinueBack) {
    palco().merk = 0;
    palco().loja1 = 1;
    // The first entry shows the market on page 12 and uses up its turn, so the second, in the same
    // week, gets to the power-ups on page 8.
    for (int page : {12, 8}) {
        arrive(6, Etapa::provaDoRei);
        EXPECT_EQ(clip("abriralianca").page(), page);
        EXPECT_TRUE(canTap("novo"));
    }
}

TEST_F(WeekHub, OnlyTheOffersAndTheMarketLeaveContinueWithinReachAndNothingElse) {
    arrive(6, Etapa::torre);
    for (int page = 2; page <= 15; ++page) {
        if (page == 4 || page == 5) continue;  // The pop-up has no such pages.
        go("abriralianca", page);
        EXPECT_EQ(canTap("novo"), page >= 8) << page;
        // Here Continue can be tapped while the button beside it cannot. Pages 8, 10 and 11 make
        // no claim about bt1.
        if (page == 9 || page >= 12) {
            EXPECT_FALSE(canTap("bt1")) << page;
        }
    }
    go("msg", 2);
    EXPECT_TRUE(canTap("msg.bt"));
    EXPECT_FALSE(canTap("novo"));
}

TEST_F(WeekHub, TheVisitThatSkipsALateBanquetOffersTheTaskAndTheNextOneTheParty) {
    palco().festou = 1;
    arrive(13, Etapa::banquete);
    EXPECT_EQ(text("explicacao"), "VÍDEO SEMANAL");
    EXPECT_EQ(std::pair(node("bttarefa").visible(), node("festamc").visible()), std::pair(true, false));
    // Passes on the stage that the first visit left, which need not be the banquet any more.
    arrive(13, palco().etapa);
    EXPECT_EQ(std::pair(node("bttarefa").visible(), node("festamc").visible()), std::pair(false, true));
}

TEST_F(WeekHub, OnlyTheKingPaysForAParty) {
    // A king pays 10: with 9 he stays in the hub and keeps them, with 10 he goes in and has 0
    // left. Anyone else enters with nothing. The row without the king must come first, since the
    // crown is not taken back between rows.
    const struct {
        bool king;
        int parceria, left;
        const char* screen;
    } cases[] = {{false, 0, 0, "festas"}, {true, 9, 9, "principal"}, {true, 10, 0, "festas"}};
    for (const auto& each : cases) {
        if (each.king) palco().rei = palco().jogador;
        palco().festou = 1;
        palco().parceria = each.parceria;
        arrive(1, Etapa::video);
        tap("festamc.btfesta");
        EXPECT_EQ(screen(), each.screen);
        EXPECT_EQ(palco().parceria, each.left);
    }
}

TEST_F(WeekHub, AnExtraLifeIsOfferedUntilItIsTakenWhateverIsSavedMeanwhile) {
    palco().vida = 2;
    palco().xp = 499;
    palco().pontos = 5;  // The star that this earns saves the game.
    eliminar(palco(), palco().jogador);
    arrive(7, Etapa::provaDoRei);
    // The offer must still stand when the game is loaded again.
    restart();
    show("principal");
    tap("msg.reviver");
    const std::string character = palco().jogador;
    restart();
    // Being back in play is 1 in jogando, and a life already taken is 3 in vida, so it cannot be
    // offered twice.
    EXPECT_EQ(std::tie(palco().jogador, palco().jogando, palco().vida), std::tuple(character, 1, 3));
}

TEST_F(WeekHub, AFalseEliminationIsUndoneEvenWhenTheHornCancelsTheNextVote) {
    palco().edicao = 1;
    palco().nedicao = 6;
    eliminar(palco(), palco().jogador);
    arrive(7, Etapa::provaDoRei);
    palco().temcorneta = true;
    arrive(7, Etapa::torre);
    // The horn jumped from week 7 to week 8, so week 7's dungeon, where the return is otherwise
    // due, is never visited. The next dungeon has to bring the player back.
    ASSERT_EQ(palco().semana, 8);
    arrive(8, Etapa::calabouco);
    EXPECT_TRUE(palco().inGame());
}

}  // namespace
}  // namespace vorlane
