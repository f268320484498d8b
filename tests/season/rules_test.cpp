/*
 * Checks the season's rules mostly by calling them on the game's state, and goes through the hub
 * where entering a screen is what sets a rule off. The fixture starts each test in mid-season with
 * 15 members, an ally, a second ally, a partner and a rival. Names are copied out before a rule
 * runs, because the rule may clear or move the very field that held them.
 */
#include <algorithm>
#include <set>

#include "core/cast.h"
#include "season/affinity.h"
#include "season/hub.h"
#include "season/season.h"
#include "season/stages.h"
#include "support/game_test.h"

namespace vorlane {
namespace {

class SeasonRules : public GameTest {
protected:
    SeasonRules() { midSeason(); }

    // Still used after midSeason() builds the season again, but the test that restarts the game
    // reads palco() anew from then on.
    Palco& game = palco();
};

TEST_F(SeasonRules, EveryStartSeatsTwentyDifferentMembersInOrder) {
    for (const std::string player : {"Beni", "Otávio", "Android", "Avatar", kNinguem}) {
        game.apagarTemporada();
        game.jogador = player;
        // With nobody as the player the season has to start in the boat's mode, 2.
        game.modobarco = isSomeone(player) ? 1 : 2;
        game.diaevento = 3;
        iniciar(game);
        // A set drops repeats and sorts, so its size proves twenty different names and its order
        // is the one expected of the seats.
        const std::set<std::string> cast(game.jogadores.begin(), game.jogadores.end());
        EXPECT_EQ(cast.size(), 20u);
        EXPECT_EQ(cast.contains(player), isSomeone(player));
        // Leaves out the last seat, which is kept for the boat's guest.
        EXPECT_EQ(Names(game.p.begin(), game.p.end() - 1), Names(cast.begin(), cast.end()));
        EXPECT_EQ(game.provas.size(), 24u);
        EXPECT_EQ(game.provas.front(), "trivia");
    }
}

TEST_F(SeasonRules, ThresholdsBreakAlliancesAndEndRivalries) {
    const std::string first = game.alianca, second = game.alianca2, rival = game.rival;
    trocarAfinidade(game, game.alianca, -3);
    // Three points up are not enough to end the rivalry, but the 20 below are. Affinity stops at
    // 10 however much is added.
    trocarAfinidade(game, rival, 3);
    EXPECT_EQ(game.rival, rival);
    trocarAfinidade(game, rival, 20);
    EXPECT_EQ(mostrarAfinidade(game, rival), 10);
    // The second ally moves up into the first place, and the place behind is left empty.
    EXPECT_EQ((Names{game.alianca, game.alianca2, game.rival}), (Names{second, kNinguem, kNinguem}));
    EXPECT_EQ(game.aliancatotal, 1);
    // The two lists run side by side: quebrou belongs to the first ally and acabou to the rival.
    EXPECT_EQ(game.notificacao, (Names{"quebrou", "acabou"}));
    EXPECT_EQ(game.notificou, (Names{first, rival}));
}

TEST_F(SeasonRules, ABadStepTurnsThePartnerIntoTheRival) {
    const std::string partner = game.romance;
    game.contexto = "brigou";
    game.random.script({1, 1});
    badStep(game, game.romance);
    EXPECT_EQ(mostrarAfinidade(game, partner), 0);
    EXPECT_EQ(game.rival, partner);
    EXPECT_EQ(game.notificacao, (Names{"namoro", "rival"}));
    // The step uses up the context, so it cannot colour a later one.
    EXPECT_EQ(game.contexto, "");
}

TEST_F(SeasonRules, NeitherThePlayerNorTheSeatlessBecomeTheRival) {
    const std::string rival = game.rival;
    game.random.script({5});
    // A fall this deep could make a rival, but the player is ruled out, and so is a name without a
    // seat.
    trocarAfinidade(game, game.jogador, -10);
    trocarAfinidade(game, "Papai Noel", -10);
    EXPECT_EQ(game.rival, rival);
}

TEST_F(SeasonRules, EliminatingThePlayerEmptiesTheAlliesAndKeepsOnlyTheSecretRolesNotices) {
    const std::string ally = game.alianca;
    game.segredo = 1;
    game.carrasco = game.jogador;
    game.paladino = game.rei;
    game.notificar("talk", ally);
    eliminar(game, game.jogador);
    // The player is already out, so losing the former ally must add no notice.
    eliminar(game, ally);
    EXPECT_EQ(game.aliancatotal, 0);
    EXPECT_EQ(game.jogando, 2);
    EXPECT_EQ(game.notificacao, (Names{"carrasco", "erapaladino"}));
    // The counter has to follow the list through both eliminations.
    EXPECT_EQ(game.pptotal, std::ssize(game.jogadores));
}

TEST_F(SeasonRules, TheReturnerComesBackOnceHoweverOftenTheHubIsEntered) {
    game.edicao = 1;
    game.nedicao = 6;
    const std::string loser = game.principe;
    eliminar(game, loser);
    game.semana = 7;
    game.etapa = Etapa::calabouco;
    // Leaving for the menu and coming back enters the hub twice at the stage where the return is
    // due.
    for (const char* label : {"principal", "menu", "principal"}) show(label);
    EXPECT_EQ(std::ranges::count(game.jogadores, loser), 1);
    // One out and one back, so 15 becomes 14 and then 15 again.
    EXPECT_EQ(game.pptotal, 15);
}

TEST_F(SeasonRules, TheHornExpelsOnceEvenAcrossARestartAndDoesNotStayArmed) {
    game.temcorneta = true;
    show("principal");
    restart();
    // The plus turns the stage into a plain int, so that both pairs have the same type.
    EXPECT_EQ(std::pair(palco().pptotal, palco().etapa), std::pair(14, +Etapa::banquete));
    // At the banquet the horn must expel nobody, and still be disarmed, so that it does not go off
    // at a later stage.
    palco().temcorneta = true;
    show("principal");
    EXPECT_EQ(palco().pptotal, 14);
    EXPECT_FALSE(palco().temcorneta);
}

TEST_F(SeasonRules, TheDispatcherShowsEachStagesScreen) {
    // The stage alone does not decide: stage 5 also looks at dinamica, and stages 7 and 13 at
    // modocorte, where 2 sends both to acorte.
    const struct {
        int etapa, dinamica, modocorte;
        const char* screen;
    } cases[] = {{3, 1, 1, "alteza"},  {4, 1, 1, "aberta"},  {5, 1, 1, "decreto"},  {5, 2, 1, "vinganca"},
                 {7, 1, 1, "publico"}, {7, 1, 2, "acorte"},  {9, 1, 1, "banquete"}, {10, 1, 1, "diario"},
                 {13, 1, 1, "salvi"},  {13, 1, 2, "acorte"}, {14, 1, 1, "fogo"},    {25, 1, 1, "sinos"}};
    for (const auto& each : cases) {
        // Builds the season again, so that nothing a previous row's screen did is carried over.
        midSeason(each.etapa == 7 || each.etapa == 13 ? 3 : 1);
        game.etapa = each.etapa;
        game.dinamica = each.dinamica;
        game.modocorte = each.modocorte;
        run([&] { novojogo2(game); });
        EXPECT_EQ(screen(), each.screen) << each.etapa;
    }
}

TEST_F(SeasonRules, EveryPossibleHostHasAMinigame) {
    for (const std::string& name : allCharacters()) EXPECT_TRUE(game.entry(minigameOf(game, name))) << name;
    // Two characters borrow the minigame of another entry instead of having one under their own
    // name.
    EXPECT_EQ(minigameOf(game, "Avatar"), "Josefino");
    EXPECT_EQ(minigameOf(game, "Android"), "Convidado");
}

TEST_F(SeasonRules, APowerUpIsSpentOnceAndNeverInTheFinale) {
    game.etapa = Etapa::provaDoRei;
    game.loja2 = 2;
    game.carta = 1;
    show("principal");
    game.poderativado = 2;
    // Taken before the tap, which then goes to the place on the stage and not to the name.
    const Point continueButton = node("novo").bounds().centre();
    tap(continueButton);
    EXPECT_FALSE(canTap("novo"));
    // One of the two is spent. The finale below must neither offer the other nor use it when
    // Continue is tapped.
    EXPECT_EQ(game.loja2, 1);

    game.semana = 16;
    run([&] { game.reshow(); });
    EXPECT_EQ(clip("abriralianca").page(), 1);
    tap("novo");
    EXPECT_EQ(game.loja2, 1);
}

TEST_F(SeasonRules, TheLeaveButtonGoesOnceThePlayerIsBackInTheGame) {
    game.jogando = 3;
    show("principal");
    EXPECT_TRUE(canTap("btdeixar"));
    game.jogando = 1;
    // A refresh has to take the button away without the hub being entered again.
    atualizar(game);
    EXPECT_FALSE(canTap("btdeixar"));
}

}  // namespace
}  // namespace vorlane
