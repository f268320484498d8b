#include "game.h"
#include "trial/minigame_play.h"

namespace vorlane {
namespace {

/// Every minigame's label.
Names minigames() {
    Names labels;
    for (const CatalogEntry& entry : gameCatalog()) {
        if (entry.kind == CatalogEntry::minigame) labels.push_back(entry.name);
    }
    return labels;
}

/// True for what the minigame itself places, not its clock.
bool ofTheGame(const Node& node) {
    return !node.path().starts_with("temporizador");
}

TEST(TrialLooks, TheExplanationHidesTheGameUntilTheStart) {
    for (const std::string& label : minigames()) {
        CheckedGame game;
        game.beginSeason();
        game.palco().provadorei = label;
        game.show(label);
        game.tick(20);
        if (game.clip("temporizador").page() != 2) continue;  // A game without a start screen.
        for (Node* control : game.listeners()) {
            if (!ofTheGame(*control)) continue;
            EXPECT_FALSE(game.shows(*control)) << label << ": " << control->path() << " shows";
        }
    }
}

TEST(TrialLooks, TheStartBannerCoversNoWordOfTheGame) {
    for (const std::string& label : minigames()) {
        CheckedGame game;
        startMinigame(game, label);
        game.tick(8);
        Node& banner = game.node("temporizador.valendo");
        ASSERT_TRUE(game.shows(banner)) << label;
        for (Node* words : game.visibleTexts()) {
            if (!ofTheGame(*words)) continue;
            EXPECT_FALSE(game.hides(banner, *words)) << label << ": " << words->path() << " is covered";
        }
    }
}

TEST(TrialLooks, WhatEndsATrialEarlyIsSeenForASecondBeforeTheEndBanner) {
    CheckedGame game;
    game.beginSeason();
    game.palco().random.script({5, 2, 1});  // The obstacle comes down the lane where the car waits.
    game.show("Caio");
    game.tap("temporizador.bt");
    game.tickUntil([&] { return game.node("batida").visible(); });
    bool bannerShown = false;
    for (int since = 0; game.screen() == "Caio"; ++since, game.tick()) {
        Node* banner = game.find("temporizador.fimdaprova");
        if (!banner) continue;
        if (since < 30) {
            EXPECT_FALSE(game.hides(*banner, game.node("batida"))) << since << " ticks after the crash";
        } else {
            bannerShown = bannerShown || game.shows(*banner);
        }
    }
    EXPECT_TRUE(bannerShown);
    EXPECT_EQ(game.screen(), "resultadoprova");
}

// An achievement won on a trial's explanation is told beside the way on; once the trial is in play, its clock
// and name fill the top and its words the foot, so the toast waits unseen, its run held, and is told whole
// after the trial.
TEST(TrialLooks, AnAchievementWonOnATrialWaitsForRoomToBeToldWhole) {
    CheckedGame game;
    game.beginSeason();
    game.show("principal");
    game.run([&game] { game.palco().conquistar(3); });
    game.tick(130);
    game.palco().provadorei = "Itinho";
    game.show("Itinho");
    game.tick(20);
    game.run([&game] { game.palco().conquistar(4); });
    game.tick(20);
    const Clip& toast = game.palco().overlay("ativar");
    ASSERT_TRUE(toast.showing());
    EXPECT_EQ(game.overlayBlemishes(), Names{});
    EXPECT_FALSE(toast.overlaps(game.node("temporizador.bt")));
    game.tap("temporizador.bt");
    game.tick(2);
    const int held = toast.page();
    for (Hand hand(game); hand.playing(); hand.wait(1)) {
        ASSERT_FALSE(toast.showing()) << "at " << game.clip("temporizador").page();
        ASSERT_EQ(toast.page(), held);
    }
    game.tickUntil([&] { return game.screen() == "resultadoprova"; });
    int seen = 0;
    for (; toast.page() != 1; game.tick()) seen += toast.showing();
    EXPECT_GE(seen, 119 - held);
    EXPECT_EQ(std::ranges::count(game.audio.played, "sompalmas"), 2);
}

}  // namespace
}  // namespace vorlane
