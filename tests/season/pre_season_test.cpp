/*
 * Walks through the screens that come before a season: the gallery, the hand-picked cast, the mode
 * tabs and the agent. Choices are made by tapping, and several tests restart afterwards to see
 * that they were saved. openGallery() and pickCast() bring the game to the two screens used most,
 * and tests that compare rows of choices start a new CheckedGame for each row so that one row's
 * answer cannot reach the next.
 */
#include <algorithm>

#include "core/card.h"
#include "core/cast.h"
#include "platform/fonts.h"
#include "platform/typesetter.h"
#include "season/character_selection.h"
#include "support/game_test.h"

namespace vorlane {
namespace {

class PreSeason : public GameTest {
protected:
    void openGallery() {
        palco().tutorial = 9;
        show("selecao");
    }

    /// Hand-picks the first nineteen names on offer.
    Names pickCast() {
        show("personalizacao");
        Names picked;
        // The last pick closes the screen by itself, and that ends the loop. The first cell is
        // read anew each time, because a name that was picked has left the grid.
        while (screen() == "personalizacao") {
            picked.push_back(node("indico3").children().front()->name());
            tap("indico3." + picked.back());
        }
        return picked;
    }
};

TEST_F(PreSeason, TheGalleryOffersEveryPlayableCharacter) {
    openGallery();
    Names offered;
    for (const Control& control : controls()) {
        // Other controls share the gallery, so only the nodes that are cards count.
        if (auto* card = dynamic_cast<Card*>(control.node)) offered.push_back(card->nome());
    }
    Names expected = baseCast();
    for (const Special& special : specials()) expected.push_back(special.name);
    expected.push_back("Avatar");
    sortNames(offered);
    sortNames(expected);
    // Both lists are sorted, so the layout does not matter, but a character offered twice or left
    // out does.
    EXPECT_EQ(offered, expected);
}

TEST_F(PreSeason, APortraitOpensItsCharactersCard) {
    openGallery();
    for (const auto& [button, name] : {std::pair{"icone1", "Eduardo"},
                                       {"icone41", "Vanessa"},
                                       {"bt44", "Carol"},
                                       {"iconeavatar", "Avatar"}}) {
        tap(button);
        EXPECT_TRUE(clip("perfil").isOn(name)) << name;
        // Closes the card so that the next portrait can be reached.
        go("perfil", 1);
    }
}

TEST_F(PreSeason, OnlyLockedCharactersWearAStarAndBringUpTheCounter) {
    // A flag at 2 means unlocked, so Kira loses the star and Morte keeps it.
    palco().dkira = 2;
    palco().estrela = 5;
    openGallery();
    EXPECT_FALSE(node("estrelakira").visible());
    EXPECT_TRUE(node("estrelamorte").visible());
    tap("icone38");
    EXPECT_FALSE(node("aviso").visible());
    go("perfil", 1);
    tap("icone27");
    EXPECT_TRUE(node("aviso").visible());
    EXPECT_EQ(text("aviso.texto"), "5");

    palco().dmorte = 2;
    palco().estrela = 3;
    atualizartela(palco());
    // Plays the counter on from page 2 with Morte now unlocked. Within 130 ticks it must drop the
    // star, show the new total of 3, sound the fanfare once and hide itself.
    run([this] { clip("aviso").play(2); });
    tick(130);
    EXPECT_FALSE(node("estrelamorte").visible());
    EXPECT_FALSE(node("aviso").visible());
    EXPECT_EQ(text("aviso.texto"), "3");
    EXPECT_EQ(std::ranges::count(audio.played, "vitoria_arcade"), 1);
}

TEST_F(PreSeason, TheFirstVisitToTheGalleryAloneEarnsAnAchievement) {
    openGallery();
    EXPECT_EQ(palco().conquista, 20);
    restart();
    openGallery();
    // The achievement is kept as 2 across the restart, and conquista at 0 means that the second
    // visit has none to announce.
    EXPECT_EQ(palco().c[20], 2);
    EXPECT_EQ(palco().conquista, 0);
}

TEST_F(PreSeason, TheCastChosenSoFarShowsEachNameWholeOnATagOfItsOwn) {
    // The widest names, as the avatar, who shows as Ilvano: the longest cast the screen can show.
    for (const Special& special : specials()) palco().*special.flag = 2;
    palco().jogador = "Avatar";
    palco().salvar();
    show("personalizacao");
    Names offered;
    for (const auto& cell : node("indico3").children()) offered.push_back(cell->name());
    // Widest first, measured in the bold font and not by the number of letters.
    std::ranges::sort(offered, std::greater{},
                      [](const std::string& name) { return fonts::width(Font::bold, name); });
    // A nineteenth pick would close the screen, so eighteen is the most that can be looked at.
    // With the avatar that makes nineteen tags.
    for (int pick = 0; pick < 18; ++pick) tap("indico3." + offered[pick]);
    ASSERT_EQ(screen(), "personalizacao");

    Names shown;
    std::vector<Rect> tags;
    const Rect strip = node("meusparticipantes").bounds();
    for (const auto& tag : node("meusparticipantes").children()) {
        tags.push_back(tag->bounds());
        for (const Node* text : visibleTexts()) {
            // Keeps only the texts that belong to this tag, so that shown follows the order of the
            // tags.
            if (text->parent() != tag.get()) continue;
            shown.push_back(text->text());
            // Sets the text again in its own box: the name must fit on one line without shrinking
            // below size 13.
            const TextBlock block = typeset(std::get<Text>(text->appearance().look), text->size());
            EXPECT_EQ(block.lines.size(), 1U) << text->text();
            EXPECT_GE(block.size, 13) << text->text();
        }
    }
    // The player comes first, then the picks in the order in which they were made.
    Names expected = {"Ilvano"};
    expected.insert(expected.end(), offered.begin(), offered.begin() + 18);
    EXPECT_EQ(shown, expected);
    // Both lines stand as clear of the foot of the screen as of the strip's gold line.
    EXPECT_GE(tags.front().top - strip.top, 5);
    EXPECT_GE(kStageRect.bottom - tags.back().bottom, 5);
    for (std::size_t one = 0; one < tags.size(); ++one) {
        // A tag that equals its own overlap with the strip and the stage lies wholly inside both.
        EXPECT_EQ(tags[one].intersection(strip.intersection(kStageRect)), tags[one]) << shown.at(one);
        // Starts after the current tag, so each pair is compared once and no tag with itself.
        for (std::size_t other = one + 1; other < tags.size(); ++other)
            EXPECT_FALSE(tags[one].overlaps(tags[other])) << shown.at(one) << " and " << shown.at(other);
    }
    // The names still on offer must end above the strip, or the two would cover each other.
    for (const auto& cell : node("indico3").children())
        EXPECT_LT(cell->bounds().bottom, strip.top) << cell->name();
    EXPECT_EQ(blemishes(), Names{});
}

TEST_F(PreSeason, ThePromptsAnswerDecidesWhereSelectLeads) {
    for (const auto& [answer, next] : {std::pair{"btnao", "modinhos"}, {"btsim", "personalizacao"}}) {
        CheckedGame game;
        game.palco().tutorial = 9;
        game.show("modos");
        // Brings up the prompt directly. The answer has to be remembered through the gallery and
        // the card, since it only takes effect at the select button.
        game.go("avisoper", 2);
        game.tap(std::string("avisoper.") + answer);
        game.tap("iconeavatar");
        game.tap("perfil.btselecionar");
        EXPECT_EQ(game.screen(), next);
        EXPECT_EQ(game.palco().jogador, "Avatar");
    }
}

TEST_F(PreSeason, AHandPickedCastReplacesTheDrawnOneAndIsSaved) {
    beginSeason("Beni");
    palco().edicao = 3;
    palco().nedicao = 0;
    palco().presente2 = 4;
    // A leftover of the drawn cast, which the new one has to clear away.
    palco().atitude = {"1 Começa a torcida de Beni"};
    palco().salvar();
    palco().random.script({3});
    Names cast = pickCast();
    ASSERT_EQ(cast.size(), 19U);
    EXPECT_EQ(screen(), "modinhos");

    restart();
    // The nineteen picks leave the player out, who makes the cast twenty.
    cast.push_back("Beni");
    sortNames(cast);
    EXPECT_EQ(palco().jogadores, cast);
    // Seats count from 1, so the last of the twenty sorted names sits in p[20].
    EXPECT_EQ(palco().p[20], cast.back());
    // The same members in whatever order, as provas need not be sorted.
    EXPECT_TRUE(std::ranges::is_permutation(palco().provas, cast));
    EXPECT_EQ(palco().presente, 5);
    EXPECT_TRUE(palco().atitude.empty());
    EXPECT_EQ(palco().edicao, 3);
    EXPECT_EQ(palco().etapa, 11);

    // The first draw decides about the edition: 3 left the third in place above, while 2 moves to
    // the first and takes the next draw, 7, as nedicao.
    palco().random.script({2, 7});
    pickCast();
    EXPECT_EQ(palco().edicao, 1);
    EXPECT_EQ(palco().nedicao, 7);
}

TEST_F(PreSeason, EachTabSetsAllThreeRulesAndStartSavesThem) {
    const struct {
        const char* tab;
        int modovoto, modocorte, mododestino;
        const char* next;
    } cases[] = {{"bt1", 1, 2, 1, "vantagem"},  // Already on show: Android's court mode stays.
                 {"bt2", 2, 1, 1, "telaagente"},
                 {"bt3", 1, 2, 1, "vantagem"},
                 {"bt4", 1, 1, 2, "vantagem"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tab);
        CheckedGame game;
        game.beginSeason();
        // Starting from 2 shows which tabs reset the court mode: bt2 and bt4 must bring it back to
        // 1.
        game.palco().modocorte = 2;
        game.show("modinhos");
        // Tapped by its place on the stage, so the tab has to be the thing that a finger would hit
        // there.
        game.tap(game.node(std::string("telamodos.") + each.tab).position());
        game.tap("btiniciar");
        EXPECT_EQ(game.screen(), each.next);
        game.restart();
        EXPECT_EQ(game.palco().modovoto, each.modovoto);
        EXPECT_EQ(game.palco().modocorte, each.modocorte);
        EXPECT_EQ(game.palco().mododestino, each.mododestino);
    }
}

TEST_F(PreSeason, TheSimulationSwitchNeedsItsUnlockOrASunday) {
    beginSeason();
    // With dsimulado and diadofa both at 1 the tap changes nothing. Either dsimulado at 2, or
    // diadofa at 2 or 3, lets the switch go to 2, and in each row the second tap ends at 1.
    for (const auto& [dsimulado, diadofa, simulado] :
         {std::tuple{1, 1, 1}, {2, 1, 2}, {1, 2, 2}, {1, 3, 2}}) {
        palco().dsimulado = dsimulado;
        palco().diadofa = diadofa;
        show("inicial");
        show("modinhos");
        tap("opcao.bt");
        EXPECT_EQ(palco().simulado, simulado);
        tap("opcao.bt");
        EXPECT_EQ(palco().simulado, 1);
    }
}

TEST_F(PreSeason, AnAgentIsHiredOnlyWithTheMoneyForIt) {
    beginSeason();
    // Exactly the price of the fifth agent and too little for the sixth, so the limit itself is
    // tested: 175 buys and leaves 0.
    palco().cache = 175;
    show("telaagente");
    tap("bt6");
    tap("btContrate");
    // A refusal stays on the screen, takes no money and plays the explosion.
    EXPECT_EQ(screen(), "telaagente");
    EXPECT_EQ(palco().cache, 175);
    EXPECT_TRUE(clip("explosao").playing());

    tap("bt5");
    tap("btContrate");
    EXPECT_EQ(screen(), "principal");
    restart();
    EXPECT_EQ(palco().cache, 0);
    EXPECT_EQ(palco().agente, 5);
    EXPECT_EQ(palco().etapa, 11);

    show("telaagente");
    // No agent is chosen on this visit, so the contract clears the earlier 5 and does not keep it.
    tap("btContrate");
    EXPECT_EQ(palco().agente, 0);
}

}  // namespace
}  // namespace vorlane
