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

// Along the top a trial shows its clock and its name, and along the foot its words: an achievement won in
// play is told in the toast's usual place, wherever the last one had to stand.
TEST(TrialLooks, AnAchievementWonInPlayHidesNoWordOfTheGame) {
    CheckedGame game;
    game.beginSeason();
    game.show("principal");
    game.run([&game] { game.palco().conquistar(3); });
    game.tick(130);  // Told along the foot, clear of the week's ribbon.
    game.palco().provadorei = "Itinho";
    game.show("Itinho");
    game.tap("temporizador.bt");
    game.tick(40);
    game.run([&game] { game.palco().conquistar(4); });
    const Clip& toast = game.palco().overlay("ativar");
    for (int ticks = 0; ticks < 100; ++ticks) {
        game.tick();
        ASSERT_TRUE(toast.showing());
        ASSERT_FALSE(toast.overlaps(game.node("texto"))) << "after " << ticks << " ticks";
    }
}

}  // namespace
}  // namespace vorlane
