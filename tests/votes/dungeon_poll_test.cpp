/*
 * Plays the public poll publico and the salvation poll salvi with scripted draws, then checks
 * shares, farewells, who leaves and which screen follows. A typical test fills the dungeon, lets
 * play run the reveal up to the way on, and reads the cards and the game's state. Table tests copy
 * the season fields first and restore them before a row, so that one row's elimination does not
 * thin the next row's court. Some tests relaunch the game to see that the outcome was stored.
 */
#include "season/season.h"
#include "vote_test.h"

namespace vorlane {
namespace {

/// The draws of a public poll are the audience, the loser's share, with three nominees the order of the other
/// shares, and the losing slot. Those of a salvation poll are the audience, the top share, the pattern of the
/// others and the outcome.
class DungeonPollTest : public VoteTest {
protected:
    // The tap starts the reveal for a spectator too, who would otherwise wait on the poll. It goes
    // to be2 when slot 1 is empty, as in {kNinguem, a}.
    void play(const std::string& label, std::vector<int> draws) {
        open(label, std::move(draws));
        tap(node("be1").visible() ? "be1" : "be2");
        waitFor("btContinuar");
    }

    std::string result(int slot) const {
        const std::string card = "be" + std::to_string(slot);
        return text(card + ".status.texto") + " " + text(card + ".texto");
    }

    // Ana is left out because her elimination has its own farewell, which would break the checks
    // on the usual text.
    const Names ordinary = without(others, {"Ana"});
    const std::string a = ordinary[0], b = ordinary[1], c = ordinary[2], d = ordinary[3];
};

TEST_F(DungeonPollTest, ThePublicEliminatesOneOnceAndTheRestReturn) {
    jail({a, b, c});
    game.principe = d;
    const int followers = game.seguidores, members = game.pptotal;
    // Draw 0 gives an audience of 20,000,000 and draw 18 a losing share of 63%, or 12,600,000
    // votes. Draw 2 splits the other 37% two to one in favour of slot 1, and draw 3 makes c the
    // loser.
    open("publico", {0, 18, 2, 3, 2});
    tick(160);
    EXPECT_EQ(text("apresentador.texto"), "E COM 63% DOS VOTOS, O PÚBLICO ELIMINOU...");
    EXPECT_FALSE(node("be3.texto").visible());
    tap("be2");
    EXPECT_GT(clip("apresentador").page(), 150) << "an impatient tap must not rewind the reveal";
    waitFor("btContinuar");
    EXPECT_EQ(result(1), "24.666666666666668% 4,933,333 VOTOS");
    EXPECT_EQ(result(2), "12.333333333333334% 2,466,666 VOTOS");
    EXPECT_EQ(result(3), "63% 12,600,000 VOTOS");
    EXPECT_EQ(text("texto"), "Já era, " + c + "!");
    EXPECT_EQ(blemishes(), Names{});
    expectSharesOnOneLine();

    tap("be1");
    EXPECT_EQ(clip("apresentador").page(), 266) << "a tap after the result must not replay it";
    tick(300);
    EXPECT_EQ(text("texto"), "Já era, " + c + "!");
    relaunch();
    EXPECT_TRUE(isOut(c));
    EXPECT_EQ(game.pptotal, members - 1);
    // The survivors come back at the end of the court, b ahead of a.
    EXPECT_EQ(Names(game.jogadores.end() - 2, game.jogadores.end()), (Names{b, a}));
    EXPECT_EQ(game.seguidores, followers + 3000);
    EXPECT_EQ(game.etapa, 9);
    EXPECT_EQ(game.principe, kNinguem);
    EXPECT_NE(game.temmaldicao, 2);
}

TEST_F(DungeonPollTest, ProtectionAndTheCampaignBendThePublicsDraw) {
    // Above 600,000 followers the player is passed over: at 600,001 draw 3 names me in {a, b, me},
    // so the next draw, 2, sends b out. A campaign against slot 3 beats both that protection and
    // the draw. Empty slots are skipped, so draw 2 in {a, kNinguem, b} means b, and a lone nominee
    // needs no draw beyond the audience.
    const struct {
        Names slots;
        int followers, campaign;
        std::vector<int> draws;
        std::string loser;
    } cases[] = {
        {{me, a, b}, 600'000, 0, {0, 1, 1, 1}, me},   {{me, a, b}, 600'001, 0, {0, 1, 1, 1}, a},
        {{a, b, me}, 600'001, 0, {0, 1, 1, 3, 2}, b}, {{a, me}, 600'001, 0, {0, 1, 2}, a},
        {{a, b, me}, 600'001, 3, {0, 1, 1, 1}, me},   {{a, b}, 0, 3, {0, 1, 2}, b},
        {{a, kNinguem, b}, 0, 2, {0, 1, 2}, b},       {{kNinguem, a}, 0, 0, {0}, a},
    };
    const SeasonFields before = game;
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // The slots are refilled after this, since restore puts back the whole season, court and
        // dungeon included.
        restore(before);
        jail(each.slots);
        game.modovoto = 1;
        game.seguidores = each.followers;
        game.escolhamutirao = each.campaign;
        play("publico", each.draws);
        EXPECT_TRUE(isOut(each.loser));
        EXPECT_EQ(game.jogadores.size(), before.jogadores.size() - 1);
        EXPECT_EQ(game.escolhamutirao, 0);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(node("be" + std::to_string(k + 1)).visible(), isSomeone(nameAt(each.slots, k)));
    }
    EXPECT_EQ(game.engajamento, 1) << "a campaign for an empty slot does not count";
    // The count adds up across the rows in spite of restore: the first five nominate me.
    EXPECT_EQ(game.fuiberlinda, 5);

    game.escolhamutirao = 2;
    novaFase(game);
    EXPECT_EQ(game.escolhamutirao, 0);
}

TEST_F(DungeonPollTest, TheCurseFollowsUntilWeekFourteen) {
    const struct {
        int week;
        std::string loser, next;
    } cases[] = {{13, a, "amaldicao"}, {14, a, "principal"}, {13, me, "historia"}};
    const SeasonFields before = game;
    for (const auto& each : cases) {
        restore(before);
        game.semana = each.week;
        jail({each.loser, b});
        // With two nominees there is no draw for the order of the other shares, so the third
        // number is already the losing slot.
        play("publico", {0, 1, 1});
        tap("btContinuar");
        EXPECT_EQ(screen(), each.next);
        EXPECT_EQ(game.temmaldicao == 2, each.next == "amaldicao");
    }
}

TEST_F(DungeonPollTest, ASpectatorMustTapAndTheSeerGetsHerOwnFarewell) {
    jail({"Ana", b});
    game.jogando = 3;
    open("publico", {0, 1, 1});
    tick(600);
    EXPECT_EQ(text("texto"), "VOTE PARA ELIMINAR");
    // The tap starts the reveal but does not choose the loser: be2 is b, yet the scripted slot 1
    // sends Ana out.
    tap("be2");
    waitFor("btContinuar");
    EXPECT_EQ(text("texto"), "Como não previu isso, Ana?");
    EXPECT_EQ(game.semana, 7);
}

TEST_F(DungeonPollTest, AnEmptyDungeonEliminatesNobodyAndLeadsOn) {
    game.jogando = 3;
    const Names court = game.jogadores;
    for (const char* label : {"publico", "salvi"}) {
        open(label);
        waitFor("btContinuar");
        EXPECT_EQ(game.jogadores, court);
        tap("btContinuar");
        EXPECT_EQ(screen(), "historia");
    }
}

TEST_F(DungeonPollTest, SalvationSavesTwoByItsOutcomeAndEliminatesTheRestOnce) {
    // Outcomes 1, 2 and 3 save slot 1 with slot 2, 3 or 4, and outcome 4 saves slots 3 and 4. Card
    // 5 keeps the player in: outcome 4 on {a, me, c, d} would drop me, but c and d leave. A
    // campaign for slot 2 outweighs the card, as the last row shows, while one for an empty slot
    // changes nothing.
    const struct {
        Names slots;
        int card, campaign, outcome;
        Names leaving;
    } cases[] = {
        {{a, b, c, d}, 0, 0, 1, {c, d}},   {{a, b, c, d}, 0, 0, 2, {b, d}},
        {{a, b, c, d}, 0, 0, 3, {b, c}},   {{a, b, c, d}, 0, 0, 4, {b, a}},
        {{a, me, c, d}, 5, 0, 4, {c, d}},  {{a, b, me, d}, 5, 0, 3, {b, d}},
        {{a, b, c}, 0, 4, 3, {c}},         {{a, b}, 0, 0, 4, {}},
        {{a, b, c, me}, 5, 2, 4, {c, me}},
    };
    const SeasonFields before = game;
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        restore(before);
        jail(each.slots);
        game.jogadores = before.jogadores;
        game.eliminados.clear();
        game.carta = each.card;
        game.escolhamutirao = each.campaign;
        play("salvi", {0, 18, 1, each.outcome, 1});
        // A further tap and a long wait after the result must not eliminate anyone again; the
        // exact lists below would show a second round.
        tap("be1");
        tick(200);
        EXPECT_EQ(game.eliminados, each.leaving);
        EXPECT_EQ(game.jogadores, without(before.jogadores, each.leaving));
        EXPECT_EQ(nominees(game), Names{});
        EXPECT_EQ(game.c[29] == 2, each.campaign == 2);
    }
    EXPECT_EQ(game.eucalabouco, 0) << "the fourth slot is not counted";
    tap("btContinuar");
    EXPECT_EQ(screen(), "historia");
}

TEST_F(DungeonPollTest, SalvationNamesTheFinalistsInWeekFifteen) {
    jail({a, b, c, d});
    game.semana = 15;
    game.principe = ordinary[4];
    // Outcome 2 saves slots 1 and 3, and in week 15 those two are the finalists. Draw 18 again
    // gives the top share of 63%, here to slot 3.
    play("salvi", {0, 18, 1, 2});
    EXPECT_EQ(text("texto"), "Vocês estão na final, " + a + " e " + c + "!");
    EXPECT_EQ(result(1), "18.5% 3,700,000 VOTOS");
    EXPECT_EQ(result(2), "6.9375% 1,387,500 VOTOS");
    EXPECT_EQ(result(3), "63% 12,600,000 VOTOS");
    EXPECT_EQ(result(4), "4.625% 925,000 VOTOS");
    relaunch();
    // Both finalists must be back in the stored court, neither missing nor doubled.
    EXPECT_EQ(copiesOf(a) + copiesOf(c), 2);
    EXPECT_EQ(game.principe, ordinary[4]);
    EXPECT_EQ(game.etapa, 9);
}

}  // namespace
}  // namespace vorlane
