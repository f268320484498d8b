/*
 * Checks the grid of faces from which the player picks a member to discuss, gossip about, vote
 * against or, as counsellor, name. A button on the card opens the grid, its cells carry the names
 * on offer, and a tap on one returns control to the card with the outcome. Who is on offer depends
 * on cast, alliances, romance and titles, so tests set these before opening it.
 */
#include "social_test.h"

namespace vorlane {
namespace {

class ChoicesGrid : public SocialTest {
protected:
    void openTalkGrid(const std::string& button) {
        open("Ana");
        tap("perfil.btfalar");
        tap("perfil." + button);
    }

    Names cells() const {
        Names names;
        for (const auto& cell : node("quadrados14").children()) names.push_back(cell->name());
        return names;
    }
};

TEST_F(ChoicesGrid, TalkOffersEachOtherMemberOnceAndClosingClosesTheCard) {
    game.jogadores = {"Ana", "Caio", "Nick", "Ruth"};
    game.berlinda.items = {"Beni", "Nick", "Karen", "Haike"};
    // Caio is the player and is left out. With ncala at 2 Beni joins from berlinda, and Nick, who
    // is in both lists, still appears once; with 4 nobody is added.
    for (const auto& [ncala, offered] :
         {std::pair{2, Names{"Ana", "Nick", "Ruth", "Beni"}}, {4, {"Ana", "Nick", "Ruth"}}}) {
        game.ncala = ncala;
        openTalkGrid("bt1");
        EXPECT_EQ(cells(), offered);
        tap("cho.btfechar");
        EXPECT_TRUE(clip("perfil").page() == 1 && !find("quadrados14"));
    }
    openTalkGrid("bt1");
    tap("quadrados14.Ruth");
    EXPECT_EQ(text("perfil.texto"), "VOCÊ FALOU SOBRE Ruth");
    // A heading, in capitals as every other, the name too.
    EXPECT_EQ(node("perfil.texto").shownText(), "VOCÊ FALOU SOBRE RUTH");
    EXPECT_TRUE(canTap("perfil.btok"));
}

TEST_F(ChoicesGrid, GossipSometimesReachesItsSubject) {
    openTalkGrid("bt2");
    // The second draw decides whether Ruth hears of it. On 2 nothing changes; on 1 she falls from
    // 5 to 2 and both queued notices come from her.
    tapDrawing("quadrados14.Ruth", {5, 2});
    EXPECT_TRUE(affinity("Ruth") == 5 && game.notificacao.empty());

    openTalkGrid("bt2");
    tapDrawing("quadrados14.Ruth", {5, 1, 3});
    EXPECT_EQ(text("perfil.texto"), "VOCÊ FEZ FOFOCA SOBRE Ruth");
    game.carregar();
    EXPECT_EQ(affinity("Ruth"), 2);
    EXPECT_EQ(game.notificacao, (Names{"odiou", "fofoca"}));
    EXPECT_EQ(game.notificou, (Names{"Ruth", "Ruth"}));
}

TEST_F(ChoicesGrid, AVoteDealIsTriedOnceAndSparesFriendsAndTheCrown) {
    for (const auto& [draw, state, target] : {std::tuple{1, 2, "Karen"}, {2, 3, kNinguem}}) {
        reset();
        ally({"Nick", "Ruth"});
        date("Ana");
        game.rei = "Beni";
        game.principe = "Haike";
        game.jogadores = {"Beni", "Nick", "Ruth", "Karen", "Ana", "Haike", "Caio", "Aline"};
        revisit();
        tap("btcombinar");
        EXPECT_EQ(showing("perfil", {"icone1", "icone2", "icone3", "icone4", "icone5"}),
                  (Names{"icone1", "icone2", "icone4"}));
        tap("perfil.bt");
        // Of eight players, the player, two allies, the partner and both title holders drop out,
        // which leaves Karen and Aline.
        EXPECT_EQ(cells(), (Names{"Karen", "Aline"}));
        tapDrawing("quadrados14.Karen", {draw});
        EXPECT_TRUE(node("perfil.icone5").showing() && !canTap("perfil.bt"));
        tap("perfil.btfechar");
        EXPECT_FALSE(canTap("btcombinar"));
        game.carregar();
        // A refusal is saved too, as state 3 with nobody as target, so reloading doesn't give
        // another try.
        EXPECT_EQ(std::tie(game.nucombinado, game.combinado), std::tuple(state, target));
    }
}

TEST_F(ChoicesGrid, TheCounsellorMustPickAndThePickIsNotSavedYet) {
    game.screen().add("clip", {}, {{"name", "alerta"}, {"pages", "2"}});
    game.choices = {"Ana", "Ruth"};
    game.contextotela = "conselheiro";
    go("cho", 2);
    // The two candidates are the sole live controls, so the grid can't be closed without a choice.
    EXPECT_EQ(controls().size(), 2u);
    tapDrawing("quadrados14.Ruth", {2});
    EXPECT_EQ(std::tuple(game.ncala, game.berlinda[1], affinity("Ruth")), std::tuple(1, "Ruth", 3));
    EXPECT_FALSE(contains(game.jogadores, "Ruth"));
    EXPECT_EQ(std::pair(clip("alerta").page(), clip("cho").page()), std::pair(2, 1));
    // The pick so far exists in memory alone: after a restart Ruth is back in the cast and ncala
    // is 0.
    restart();
    EXPECT_TRUE(contains(palco().jogadores, "Ruth") && palco().ncala == 0);
}

}  // namespace
}  // namespace vorlane
