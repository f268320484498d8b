/*
 * Exercises what the player can do to another member from the profile card: talk, praise, quarrel,
 * scare, flirt, ally and give gifts. Tests set affinity and points, open a card, and tap with
 * scripted draws that decide the reaction. They then compare the card's text with affinity,
 * alliances and queued notifications, often after carregar() has reloaded the save. The last test
 * replaces the script with a long random walk and checks rules that must hold after whatever was
 * tapped.
 */
#include <set>

#include "social_test.h"

namespace vorlane {
namespace {

class SocialActions : public SocialTest {
protected:
    SocialActions() {
        // These two values bring out the praise, quarrel and scare buttons, which the card
        // otherwise hides.
        game.dbotao = 2;
        game.mes = 9;
    }
};

TEST_F(SocialActions, EachCostsItsPointsAndIsJudgedByThePublic) {
    for (const auto& [button, cost, moves, act] : {std::tuple{"btaliar", 1, 0, "aliança com Ana"},
                                                   {"btfalar", 1, 0, "conversa com Ana"},
                                                   {"btelogiar", 1, 1, "elogio para Ana"},
                                                   {"btbrigar", 1, 1, "briga com Ana"},
                                                   {"btassustar", 1, 1, "assustou Ana"},
                                                   {"btamar", 2, 1, "romance com Ana"}}) {
        SCOPED_TRACE(button);
        reset();
        // One point short, the tap must leave the card where it was and add no line to the record,
        // which holds just its opening entry.
        game.parceria = cost - 1;
        open("Ana");
        tap(std::string("perfil.") + button);
        EXPECT_TRUE(clip("perfil").isOn("Ana") && game.atitude.size() == 1);

        game.parceria = cost;
        tap(std::string("perfil.") + button);
        EXPECT_EQ(text("parceriatexto"), "0");
        const std::string& line = game.atitude.back();
        EXPECT_TRUE(line.starts_with("1 Público ") && line.ends_with(act)) << line;
        // The draws are free here, so either verdict is accepted, but the text and the number must
        // agree: a line with "não" lowers 50 by `moves`, another raises it. Alliances and talks
        // have 0 and leave 50 alone.
        EXPECT_EQ(game.afpublico, line.starts_with("1 Público não") ? 50 - moves : 50 + moves);
    }
}

TEST_F(SocialActions, TheDrawDecidesTheReactionAndTheAffinity) {
    // The affinity column is the value after the action, starting from 5. Praise with draws 1, 1
    // ends at 6, while the quarrel drawn 10, 1, 5 drops to 0 and queues the rival notice.
    struct Case {
        std::string button;
        std::vector<int> draws;
        const char* reaction;
        int affinity;
        Names queued = {};
    };
    const Case cases[] = {
        {"bt3", {3}, "Ana NÃO GOSTOU", 5},
        {"bt4", {14}, "Ana GOSTOU DA CONVERSA", 5},
        {"bt5", {15, 1}, "Ana ADOROU A CONVERSA", 8, {"gostou"}},
        {"btelogiar", {1, 1}, "Ana ACEITOU SEU ELOGIO", 6},
        {"btelogiar", {2}, "NÃO MEREÇO...", 5},
        {"btbrigar", {1, 3}, "Ana NÃO GOSTOU", 4},
        {"btbrigar", {10, 1, 5}, "Ana NÃO GOSTOU", 0, {"rival"}},
        {"btassustar", {8}, "Ana CAIU NO CHORO", 4},
        {"btassustar", {9}, "Ana SE CUROU DE UM SOLUÇO!", 6},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reaction);
        reset();
        open("Ana");
        // Names of three letters are the talk choices, which exist just after btfalar has been
        // tapped; the longer ones sit on the card itself.
        if (each.button.size() == 3) tap("perfil.btfalar");
        tapDrawing("perfil." + each.button, each.draws);
        EXPECT_EQ(text(each.button == "btassustar" ? "perfil.texto" : "perfil.texto2"), each.reaction);
        tap("perfil.btok");
        // Page 1 stands for affinity 0, so the page is one above the number.
        EXPECT_EQ(clip("perfil.afinidade").page(), each.affinity + 1);
        game.carregar();
        EXPECT_EQ(affinity("Ana"), each.affinity);
        EXPECT_EQ(game.notificacao, each.queued);
    }
}

TEST_F(SocialActions, TalkingNeverWinsOverSomeoneWhoDislikesThePlayer) {
    affinity("Ana") = 3;
    game.berlinda[1] = "Ana";
    game.parceria = 100;
    open("Ana");
    // Each talk costs a point, so the loop ends after a hundred of them. The draws are unscripted,
    // to let luck try its best against the dislike.
    while (game.parceria > 0) {
        tap("perfil.btfalar");
        ASSERT_EQ(clip("perfil.cenario").page(), 5);
        tap("perfil.bt6");
        tap("perfil.btok");
    }
    EXPECT_EQ(affinity("Ana"), 3);
}

TEST_F(SocialActions, AnAllianceNeedsAffinityOrLuckAndNoRivalry) {
    // A draw of 1 wins Ana from affinity 4, while a draw of 2 needs 7. A rival refuses even at 10
    // with the lucky draw.
    for (const auto& [liking, rival, draws, accepted] : {std::tuple{3, false, std::vector{1}, false},
                                                         {6, false, {2}, false},
                                                         {4, false, {1}, true},
                                                         {7, false, {2}, true},
                                                         {10, true, {1}, false}}) {
        SCOPED_TRACE(liking);
        game.c[9] = game.c[13] = 1;
        // Both counts start one short, at 49 and 29, so a single answer is enough to tell the two
        // expected pairs apart.
        game.numalianca = 49;
        game.realianca = 29;
        reset();
        affinity("Ana") = liking;
        if (rival) game.rival = "Ana";
        open("Ana");
        tapDrawing("perfil.btaliar", draws);
        EXPECT_EQ(text("perfil.texto"), accepted ? "Ana ACEITOU SUA ALIANÇA" : "Ana NÃO QUER SUA ALIANÇA");
        EXPECT_EQ(game.ealiado("Ana"), accepted);
        EXPECT_EQ(std::pair(game.c[9], game.c[13]), accepted ? std::pair(2, 1) : std::pair(1, 2));
    }
}

TEST_F(SocialActions, AFourthAllianceAsksWhomToDrop) {
    ally({"Nick", "Ruth", "Beni"});
    // At 8 she accepts without a lucky draw, so the first tap needs no script.
    affinity("Ana") = 8;
    open("Ana");
    tap("perfil.btaliar");
    tap("perfil.btok");
    tapDrawing("abriralianca.icone2", {2});
    game.carregar();
    // The newcomer takes the very slot of the ally dropped, so the order of the others doesn't
    // change.
    EXPECT_EQ(allies(), (Names{"Nick", "Ana", "Beni"}));
    EXPECT_EQ(std::tuple(game.aliancatotal, game.numalianca, affinity("Ruth")), std::tuple(3, 1, 7));
}

TEST_F(SocialActions, LeavingAnAllianceFreesItsSlotOnce) {
    for (const int liking : {10, 6}) {
        reset();
        ally({"Ana", "Ruth", "Beni"});
        affinity("Ana") = liking;
        open("Ana");
        tap("perfil.btaliarno");
        // Only an ally who falls below 6 has something to say.
        EXPECT_EQ(canTap("nota.btok"), liking == 6);
        game.carregar();
        // Those behind move up and the empty slot goes last, unlike a replacement, which keeps its
        // place.
        EXPECT_EQ(allies(), (Names{"Ruth", "Beni", kNinguem}));
        EXPECT_EQ(game.aliancatotal, 2);
    }
}

TEST_F(SocialActions, AGiftWinsEvenTheRivalWhileGiftsLast) {
    game.rival = "Ana";
    affinity("Ana") = 0;
    game.presente = game.presente2 = 1;
    revisit();
    open("Ana");
    tap("perfil.btpresente");
    EXPECT_TRUE(clip("coracao").playing());
    // A gift costs no parceria: it is still 20 while affinity jumps from 0 to 10.
    EXPECT_EQ(std::tuple(affinity("Ana"), game.presente2, game.parceria), std::tuple(10, 0, 20));
    EXPECT_EQ(game.notificacao, Names{"acabou"});
    EXPECT_EQ(clip("riv").page(), 22);
    open("Nick");
    tap("perfil.btpresente");
    // Nick's tap comes after the gifts have run out, so his affinity stays at 5.
    EXPECT_EQ(std::pair(affinity("Nick"), game.presente), std::pair(5, 0));
}

TEST_F(SocialActions, AFlirtLeadsToAProposalFromNineUnlessRebuffed) {
    // Luck matters on both sides of nine: 9 with reaction 1 brings no proposal, while 8 with
    // reaction 2 does.
    for (const auto& [liking, reaction, proposes] :
         {std::tuple{9, 3, true}, {9, 1, false}, {8, 2, true}, {8, 4, false}}) {
        affinity("Ana") = liking;
        open("Ana");
        tapDrawing("perfil.btamar", {1, reaction});
        // The position is kept because the answer buttons appear after the first tap, and the
        // second must land on the same spot without pressing one.
        const Point ok = reach("perfil.btok").value();
        tap(ok);
        if (proposes) tap(ok);  // A double tap gives no answer.
        ASSERT_EQ(canTap("perfil.btaceitar"), proposes) << liking << " " << reaction;
        if (proposes) tap("perfil.btrecusar");
        EXPECT_TRUE(clip("perfil").isOn("Ana") && game.nuromance == 1);
    }
}

TEST_F(SocialActions, AnAllyBecomesThePartnerAndThenTheRival) {
    ally({"Nick", "Ana", "Beni"});
    open("Ana");
    tapDrawing("perfil.btamar", {1, 3});
    tap("perfil.btok");
    tap("perfil.btaceitar");
    // A partner stops being an ally, so Ana leaves the list and Beni moves up.
    EXPECT_EQ(allies(), (Names{"Nick", "Beni", kNinguem}));
    EXPECT_EQ(clip("ali4").page(), game.seatOf("Ana"));
    tapDrawing("perfil.bt", {5});
    EXPECT_EQ(text("perfil.texto"), " VOCÊ DISCUTIU A RELAÇÃO");
    tap("perfil.btok");

    tap("perfil.btamar");
    tapDrawing("perfil.bt2", {1, 1});
    // Of the 20 points, the first flirt took 2 and the steps with the partner the other 2, leaving
    // 16.
    EXPECT_EQ(std::tuple(game.rival, game.nuromance, affinity("Ana"), game.parceria),
              std::tuple("Ana", 3, 0, 16));
    EXPECT_EQ(game.notificacao, (Names{"namoro", "rival", "odiou"}));
    EXPECT_FALSE(canTap("perfil.btamar"));
}

TEST_F(SocialActions, NoRunOfTapsLeavesThePlayerStuckOrTheAlliesMiscounted) {
    game.semana = game.fanfic = 2;
    game.presente = 30;
    game.af.items.fill(8);
    // The fixed seed makes the same walk on each run, so a failing step number can be reproduced.
    Random finger(3);
    for (int step = 0; step < 500; ++step) {
        game.parceria = 20;
        auto reachable = controls();
        // These two controls are left out so that the walk stays among the social ones.
        std::erase_if(reachable, [](const Control& each) { return contains({"novo", "btmenu"}, each.path); });
        ASSERT_FALSE(reachable.empty()) << step;
        tap(reachable[finger.draw(static_cast<int>(reachable.size())) - 1].point);
        // On this page the alliance checks are put off until a later step.
        if (clip("perfil").isOn("parceria")) continue;
        const Names held = without(allies(), {kNinguem});
        // Filled slots must match the stored total, and no name may fill two of them.
        ASSERT_EQ(std::ssize(held), game.aliancatotal) << step;
        ASSERT_EQ(std::set(held.begin(), held.end()).size(), held.size()) << step;
        ASSERT_EQ(game.notificacao.size(), game.notificou.size());
        if (step % 100 == 99) revisit();
    }
    // Guards against a walk that passes because it hardly made an alliance.
    EXPECT_GT(game.numalianca, 2);
}

}  // namespace
}  // namespace vorlane
