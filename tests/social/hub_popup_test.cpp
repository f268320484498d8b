/*
 * Checks the pop-ups that the hub lays over itself: alliance offers, the held card, power-ups and
 * the market. A test either jumps to a page of abriralianca or starts a week that makes the hub
 * choose one on revisit. It then taps through and looks at three things: what was gained or spent,
 * which hub controls stay live beneath, and where "novo" leads.
 */
#include "social_test.h"

namespace vorlane {
namespace {

class HubOffers : public SocialTest {
protected:
    void offerFrom(const std::string& name) {
        game.possivel = name;
        // Tests compare against this 8: accepting leaves it, while the scripted refusal lowers it
        // to 5.
        affinity(name) = 8;
        go("abriralianca", 2);
    }

    void startWeek(int week) {
        game.semana = week;
        // The pop-up is chosen as the hub opens, so these fields must be set before revisit().
        game.etapa = 1;
        game.merk = 0;
        revisit();
    }
};

TEST_F(HubOffers, AcceptingIsFreeAndLeavesTheAffinityAlone) {
    offerFrom("Ana");
    tapDrawing("abriralianca.btaliar", {1});
    EXPECT_EQ(audio.tune, "menumusica");
    tap(Point{400, 240});
    EXPECT_EQ(clip("abriralianca").page(), 1);
    game.carregar();
    EXPECT_EQ(std::tuple(game.alianca, game.numalianca, affinity("Ana"), game.afpublico, game.parceria),
              std::tuple("Ana", 1, 8, 49, 20));
    EXPECT_EQ(game.atitude.back(), "1 Público não gostou que aceitou aliança com Ana");
}

TEST_F(HubOffers, EitherAnswerRunsItsRibbonWithABubble) {
    // The two answers start the ribbon clip on different pages, 2 and 62. After 59 ticks either
    // one must be back on page 1 and at rest, or it would stay over the hub.
    for (const auto& [button, first] : {std::pair{"btaliar", 2}, {"btrecusa", 62}}) {
        reset();
        offerFrom("Ana");
        audio.played.clear();
        tap(std::string("abriralianca.") + button);
        EXPECT_EQ(clip("faixar").page(), first);
        EXPECT_TRUE(node("faixar.icone").showing() && contains(audio.played, sounds::bolha.library));
        tick(59);
        EXPECT_TRUE(clip("faixar").page() == 1 && !clip("faixar").playing());
    }
}

TEST_F(HubOffers, WithThreeAlliesNothingChangesUntilOneIsDroppedOrTheOfferRefused) {
    ally({"Nick", "Ruth", "Beni"});
    offerFrom("Ana");
    tap("abriralianca.btaliar");
    // Tapping accept just asks whom to drop. Nothing is recorded yet, which is why a refusal is
    // still possible afterwards.
    EXPECT_EQ(std::tuple(game.aliancatotal, game.atitude.size()), std::tuple(3, 1u));
    tapDrawing("abriralianca.btrecusa", {2, 3});
    EXPECT_EQ(allies(), (Names{"Nick", "Ruth", "Beni"}));
    EXPECT_EQ(std::pair(affinity("Ana"), game.afpublico), std::pair(5, 51));

    offerFrom("Karen");
    tap("abriralianca.btaliar");
    tap("abriralianca.icone3");
    EXPECT_EQ(allies(), (Names{"Nick", "Ruth", "Karen"}));
    // A replacement made through an offer leaves numalianca at 0, whereas an offer accepted into a
    // free slot counts 1.
    EXPECT_EQ(std::tuple(game.numalianca, audio.tune), std::tuple(0, "menumusica"));
}

TEST_F(HubOffers, TheHeldCardAlwaysLeadsToTheNextTrial) {
    game.carta = game.modorei = 1;
    // Keeping the card comes first, so that it's still there to be used in the second pass.
    for (const auto& [button, host, trial, used] :
         {std::tuple{"btguarda", "Tobias", "Convidado", false}, {"btusa", "Chorona", "Chorona", true}}) {
        game.provas = {host};
        startWeek(1);
        tap("novo");
        EXPECT_FALSE(canTap("novo"));
        tap(std::string("abriralianca.") + button);
        EXPECT_EQ(std::tuple(screen(), game.usoucarta), std::tuple(trial, used));
    }
}

TEST_F(HubOffers, AnArmedPowerUpCanBeUndoneOrTakenIntoTheTrial) {
    game.loja2 = 2;
    game.provas = {"Chorona"};
    startWeek(1);
    EXPECT_TRUE(canTap("novo"));
    tap("abriralianca.btusar");
    EXPECT_FALSE(canTap("abriralianca.bt1"));
    tap("abriralianca.bt2");
    tap("abriralianca.btfechar");
    // Closing takes back the choice without spending anything. The later choice goes into the
    // trial and brings loja2 from 2 to 1, although the item was tapped twice.
    EXPECT_EQ(game.poderativado, 0);
    tap("abriralianca.bt2");
    tap("novo");
    EXPECT_EQ(std::tuple(screen(), game.poderativado, game.loja2), std::tuple("Chorona", 2, 1));
}

TEST_F(HubOffers, WhilePowerUpsAreOnOfferOnlyContinueIsLiveBeneath) {
    game.loja1 = game.loja2 = 1;
    startWeek(1);
    for (int page : {8, 9, 10, 11}) {
        go("abriralianca", page);
        Names beneath;
        for (const Control& control : controls()) {
            if (!control.path.starts_with("abriralianca.")) beneath.push_back(control.path);
        }
        EXPECT_EQ(beneath, Names{"novo"}) << page;
    }
}

TEST_F(HubOffers, TheMarketSellsEachItemOnceAtItsPrice) {
    game.harmonia = 8;
    const int followers = game.seguidores;
    startWeek(2);
    for (const auto& [item, price] :
         {std::pair{"abriralianca.bt1", 20}, {"abriralianca.bt2", 30}, {"abriralianca.bt3", 40}}) {
        // One rubi short, the item stays on sale; the exact price then leaves 0 and takes the item
        // off.
        game.rubi = price - 1;
        tap(item);
        EXPECT_EQ(clip("abriralianca").page(), 12);
        game.rubi = price;
        tap(item);
        tapDrawing("abriralianca.bt", {4321});
        EXPECT_TRUE(game.rubi == 0 && !canTap(item));
    }
    tap("abriralianca.bt4");
    EXPECT_EQ(game.harmonia, 10);
    game.carregar();
    // The draw of 4321 is scripted for all three purchases, but the total shows it added a single
    // time.
    EXPECT_EQ(std::pair(game.parceria, game.seguidores), std::pair(30, followers + 4321));
}

TEST_F(HubOffers, LeavingTheMarketWithLowHarmonyBringsDiscord) {
    // Discord depends on the harmony left after leaving: 4 falls to 3 and Ana stays at 5, while 3
    // falls to 2 and costs her a point. Harmony doesn't go below 1, and the purchase that lifts 1
    // to 2 isn't enough to prevent the loss.
    for (const auto& [before, buys, after, liking] :
         {std::tuple{4, false, 3, 5}, {3, false, 2, 4}, {1, false, 1, 4}, {1, true, 2, 4}}) {
        game.harmonia = before;
        game.rubi = 20;
        affinity("Ana") = 5;
        startWeek(2);
        EXPECT_TRUE(canTap("novo") && !canTap("bt1"));
        if (buys) {
            tap("abriralianca.bt1");
            tap("abriralianca.bt");
        }
        tap("abriralianca.bt4");
        EXPECT_EQ(std::pair(game.harmonia, affinity("Ana")), std::pair(after, liking));
    }
}

}  // namespace
}  // namespace vorlane
