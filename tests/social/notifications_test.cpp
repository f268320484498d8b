/*
 * Checks the notes that greet the player on the hub, one for each queued notification. A kind and
 * its sender are stored side by side in notificacao and notificou; the hub shows the first it can,
 * and a dismissal or reaction removes it and saves. Talk notes also offer reactions that move
 * affinity, the public record and mission counts. Most tests go through receive(), which puts a
 * single note on a newly opened hub.
 */
#include <set>

#include "core/card.h"
#include "social_test.h"

namespace vorlane {
namespace {

class Notifications : public SocialTest {
protected:
    /// Shows a notification on a fresh hub, with the page's draws fixed.
    void receive(const std::string& kind, const std::string& sender, std::vector<int> draws = {}) {
        // Takes off the note left by an earlier call, which would otherwise be shown first. The
        // script follows just before revisit(), because opening the hub makes the draws.
        removerN(game);
        game.notificar(kind, sender);
        game.random.script(std::move(draws));
        revisit();
    }

    const std::string& portrait() const { return game.screen().get<Card>("nota.imagem").nome(); }
    Names replies() const { return showing("nota", {"btgostei", "btnaogostei", "btrir", "btok", "btdeixa"}); }
};

TEST_F(Notifications, EveryLineOfEveryKindFits) {
    game.c[14] = 2;
    for (const Element& kind : texts("social/notifications").children) {
        const int lines = static_cast<int>(kind.children.size());
        for (int line = 1; line <= lines; ++line) {
            // A draw is scripted only where there is a choice of lines. The long name tests the
            // width, and a brace left in the text would mean a placeholder wasn't filled.
            receive(kind["name"], "Homem-Pipoca", lines > 1 ? std::vector{line} : std::vector<int>{});
            EXPECT_EQ(blemishes(), Names{});
            EXPECT_EQ(text("nota.texto").find('{'), std::string::npos);
            EXPECT_TRUE(canTap("nota.btok")) << kind["name"];
        }
    }
}

TEST_F(Notifications, TheQueueShowsInTurnAndEachDismissalIsSaved) {
    game.notificar("trapaca");
    game.notificar("no such kind", "Nick");
    game.notificar("rival", "Ana");
    game.notificar("quebrou", "Ruth");
    revisit();
    tap("nota.btok");
    // The unknown kind is passed over, so a single tap leads from the first note to Ana's.
    EXPECT_EQ(text("nota.rivaltexto"), "Ana DECLAROU RIVALIDADE");
    game.carregar();
    // Ana's note is on screen yet still in the save: an entry goes when it is dismissed, not when
    // it is shown, so closing the game loses none.
    EXPECT_EQ(game.notificou, (Names{"Ana", "Ruth"}));
    tap("nota.btok");
    EXPECT_EQ(std::tuple(portrait(), game.c[14]), std::tuple("Ruth", 2));
    tap("nota.btok");
    EXPECT_TRUE(canTap("novo") && game.notificacao.empty());
}

TEST_F(Notifications, OnlyTheFirstCongratulationKnowsOfThePlayedCard) {
    const std::string cheat = "TRAPACEANDO, ATÉ EU CONSEGUIRIA...";
    game.usoucarta = true;
    game.notificar("parabens", "Ana");
    game.notificar("parabens", "Ruth");
    revisit();
    EXPECT_EQ(text("nota.texto"), cheat);
    tap("nota.btok");
    EXPECT_NE(text("nota.texto"), cheat);
}

TEST_F(Notifications, UndoneChoresWearTheHarmonyDownToDiscord) {
    game.harmonia = 4;
    // Harmony falls from 4 and stops at 1, but discord goes on: from 2 downward each note costs
    // Nick a point. He isn't the sender, so the loss reaches beyond Ana.
    for (const auto& [harmony, liking] : {std::pair{3, 5}, {2, 4}, {1, 3}, {1, 2}}) {
        receive("tarefa", "Ana");
        EXPECT_EQ(std::pair(clip("nota.medidor").page(), affinity("Nick")), std::pair(harmony, liking));
    }
}

TEST_F(Notifications, ATalkScenesNumberSaysWhomItNamesAndWhomLikingItOffends) {
    const auto among = [](int scene, std::set<int> scenes) { return scenes.contains(scene); };
    // With this cast the second person in a scene can only be the long name.
    game.jogadores = {"Ana", "Homem-Pipoca"};
    for (int scene = 1; scene <= 26; ++scene) {
        SCOPED_TRACE(scene);
        affinity("Ana") = affinity("Homem-Pipoca") = 5;
        receive("talk", "Ana", {scene});
        EXPECT_EQ(blemishes(), Names{});
        // Each reads as a sentence, as the other notifications do.
        EXPECT_TRUE(text("nota.texto").starts_with("Ana ") && text("nota.texto").ends_with("."));
        // Scenes 1 to 9 and four later ones end with the other person. Of these, liking 1, 2, 4 or
        // 8 costs that person a point, from 5 to 4.
        EXPECT_EQ(text("nota.texto").ends_with("Homem-Pipoca."),
                  scene <= 9 || among(scene, {16, 17, 22, 23}));
        ASSERT_EQ(canTap("nota.btgostei"), !among(scene, {10, 13, 14}));
        if (!canTap("nota.btgostei")) continue;
        tapDrawing("nota.btgostei", {1, 1});
        EXPECT_GT(affinity("Ana"), 5);
        EXPECT_EQ(affinity("Homem-Pipoca"), among(scene, {1, 2, 4, 8}) ? 4 : 5);
    }
    // When the one offended would be the player, no affinity changes.
    game.jogadores = {"Ana", "Caio"};
    receive("talk", "Ana", {4});
    tapDrawing("nota.btgostei", {1, 1});
    EXPECT_EQ(affinity("Caio"), 5);
}

TEST_F(Notifications, AReactionMovesTheActorAndCountsForItsMissionAlone) {
    for (const auto& [button, draws, mission, liking, line] :
         {std::tuple{"btgostei", std::vector{2, 5}, 8, 6, "1 Público gostou que você aprovou Ana"},
          {"btnaogostei", {1, 2}, 9, 3, "1 Público não gostou que você reprovou Ana"},
          {"btrir", {1, 2, 1}, 10, 4, "1 Público gostou que você riu de Ana"},
          {"btrir", {2, 1, 5}, 10, 6, "1 Público não gostou que você riu de Ana"},
          {"btok", {}, 0, 5, "1 Começa a torcida de Caio"}}) {
        // Each reaction is tried under all three missions, and varmissao must become 1 under its
        // own alone. For btok the mission is 0, which matches none.
        for (game.missao = 8; game.missao <= 10; ++game.missao) {
            game.varmissao = 0;
            // Cuts the record back to its opening line, so that back() shows what this reaction
            // added, or that btok added nothing.
            game.atitude.resize(1);
            affinity("Ana") = 5;
            receive("talk", "Ana", {21});
            // The mission that counts a reaction names its button by the button's own caption.
            const std::string& caption = text(std::string("nota.") + button);
            // Missions are numbered from 1 and the texts from 0.
            if (game.missao == mission) {
                EXPECT_NE(texts("season/missions").children.at(mission - 1).text.find(caption),
                          std::string::npos)
                    << caption;
            }
            tapDrawing(std::string("nota.") + button, draws);
            EXPECT_EQ(std::tuple(affinity("Ana"), game.atitude.back(), game.afpublico),
                      std::tuple(liking, line, 50));
            EXPECT_EQ(game.varmissao, game.missao == mission);
            EXPECT_TRUE(game.notificacao.empty());
        }
    }
}

TEST_F(Notifications, ThePlayerNeverActsInATalkHoweverShortTheCast) {
    // Caio stands first and pop_back() takes from the end, so he stays while the cast shrinks from
    // four to two. The free draws are repeated to give him many chances to be picked.
    for (Names cast = {"Caio", "Ana", "Ruth", "Nick"}; cast.size() > 1; cast.pop_back()) {
        game.jogadores = cast;
        for (int shuffle = 0; shuffle < 12; ++shuffle) {
            receive("talk", "Caio");
            EXPECT_TRUE(portrait() != "Caio" && contains(cast, portrait()));
        }
    }
    game.jogadores = {"Caio"};
    receive("talk", "Caio");
    // With nobody else to act, the note is skipped and the hub is free to continue.
    EXPECT_TRUE(canTap("novo"));
}

TEST_F(Notifications, TheMonsenhorCanOnlyLeaveIt) {
    game.jogador = "Monsenhor";
    receive("talk", "Ana");
    EXPECT_EQ(replies(), Names{"btdeixa"});
    tap("nota.btdeixa");
    // Leaving it is recorded as a laugh.
    EXPECT_TRUE(game.atitude.back().ends_with("riu de Ana"));
}

}  // namespace
}  // namespace vorlane
