/*
 * Drives the hub's history list, the range of the public's opinion and the poll campaign through a
 * running game. Cases set the season's fields directly, then call revisit() or show() so that the
 * page is built from them, and read the result back from nodes or fields.
 */
#include "social_test.h"

namespace vorlane {
namespace {

using SocialFeed = SocialTest;

TEST_F(SocialFeed, ShowsTheNewestLineFirstAndScrollsFromTheEighth) {
    for (const auto& [lines, reach] : {std::pair{7, 0}, {10, -180}}) {
        game.atitude.resize(lines, "2 Público gostou da sua conversa com Ana");
        game.atitude.back() = "3 Público não gostou da sua briga com Ruth";
        revisit();
        show("pc");
        const Node& rows = *node("historico").children().front();
        EXPECT_EQ(rows.children().front()->text(), "Semana 3 Público não gostou da sua briga com Ruth");
        EXPECT_EQ(rows.children().back()->text(), "Semana 1 Começa a torcida de Caio");
        // The finger travels 390 upwards, more than either list allows, so the final y is the
        // limit itself: 0 for seven lines and -180 for ten, which is 60 for each line past the
        // seventh.
        press({550, 460});
        move({550, 70});
        tick(60);
        release();
        EXPECT_EQ(rows.y(), reach);
    }
}

TEST_F(SocialFeed, BringsTheOpinionIntoRangeAndShowsEveryMissionAndAgent) {
    for (int number = 0; number <= 10; ++number) {
        // Odd passes start at -3 and even ones at 104, beyond both ends; after carregar() they
        // read 1 and 100.
        game.afpublico = number % 2 ? -3 : 104;
        game.missao = std::max(1, number);
        game.agente = std::min(8, number);
        show("pc");
        EXPECT_EQ(blemishes(), Names{});
        EXPECT_EQ(text("admnome") == "Sem ADM", number == 0);
        game.carregar();
        EXPECT_EQ(game.afpublico, number % 2 ? 1 : 100);
        tap("btmenu");
    }
}

TEST_F(SocialFeed, TheCampaignComesOnceAPollAndNeedsLuckOrFavour) {
    game.modovoto = 2;
    game.etapa = 7;
    game.berlinda.items = {"Ana", "Caio", "Ruth", "Nick"};
    // At an opinion of 69 a draw of 2 leaves the choice at 0, while a draw of 1 lets be2 set it to
    // 2. At 70 a draw of 3 succeeds as well.
    for (const auto& [ncala, opinion, luck, slot] : {std::tuple{2, 69, 2, 0}, {3, 69, 1, 2}, {4, 70, 3, 2}}) {
        game.mutirao = 1;
        game.escolhamutirao = 0;
        game.ncala = ncala;
        game.afpublico = opinion;
        revisit();
        tapDrawing("btrede", {luck});
        EXPECT_EQ(std::ssize(showing("abrirmutirao", {"be1", "be2", "be3", "be4"})), ncala);
        tap("abrirmutirao.be2");
        EXPECT_EQ(game.escolhamutirao, slot);
        tap("abrirmutirao.continuar");
        tap("btrede");
        EXPECT_EQ(clip("abrirmutirao").page(), 1);
    }
}

TEST_F(SocialFeed, ACampaignDecidesThePollThatFollows) {
    const Names dungeon = {"Ana", "Nick", "Ruth", "Beni"};
    for (const auto& [stage, count, poll] : {std::tuple{7, 3, "publico"}, {13, 4, "salvi"}}) {
        for (int slot = 1; slot <= count; ++slot) {
            SCOPED_TRACE(poll + std::to_string(slot));
            reset();
            game.modovoto = game.segredo = 2;
            game.mutirao = 1;
            game.afpublico = 70;
            game.etapa = stage;
            game.ncala = count;
            // Moves the name out of jogadores into its slot, counted from 1, so the last check can
            // tell who came back.
            for (int k = 1; k <= count; ++k) removeName(game.jogadores, game.berlinda[k] = dungeon[k - 1]);
            revisit();
            tap("btrede");
            tap("abrirmutirao.be" + std::to_string(slot));
            tap("abrirmutirao.continuar");
            tap("novo");
            ASSERT_EQ(screen(), poll);
            tickUntil([&] { return canTap("btContinuar"); });
            // After stage 7 the chosen name is still out of jogadores; after stage 13 it is in
            // again.
            EXPECT_EQ(contains(game.jogadores, dungeon[slot - 1]), stage == 13);
        }
    }
}

}  // namespace
}  // namespace vorlane
