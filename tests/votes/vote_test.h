#pragma once

#include <algorithm>

#include "core/card.h"
#include "platform/typesetter.h"
#include "support/game_test.h"

namespace vorlane {

/// A week 6 in which nobody is anything to the player, Beni, until a test says so.
class VoteTest : public GameTest {
protected:
    VoteTest() {
        midSeason();
        game.alianca = game.alianca2 = game.romance = game.rival = game.principe = kNinguem;
        game.aliancatotal = 0;
        game.nuromance = game.agentes = 1;
        game.af.items.fill(5);
        game.notificacao = game.notificou = {};
        game.salvar();
        for (const std::string& name : game.jogadores) {
            if (name != me && name != king) others.push_back(name);
        }
    }

    /// Sends members to the dungeon, slot by slot.
    void jail(const Names& names) {
        game.ncala = static_cast<int>(names.size());
        for (int k = 1; k <= 4; ++k) game.berlinda[k] = nameAt(names, k - 1);
        game.jogadores = without(game.jogadores, names);
    }

    /// Shows a screen afresh, with the coming draws fixed.
    void open(const std::string& label, std::vector<int> draws = {}) {
        game.random.script(std::move(draws));
        screen() == label ? run([this] { game.reshow(); }) : show(label);
    }

    /// Goes back to a remembered season, for the next row of a table.
    void restore(const SeasonFields& season) { static_cast<SeasonFields&>(game) = season; }

    /// Starts the game again from its stores. Unlike `restart`, it leaves `game` valid.
    void relaunch() {
        run([this] { game.reiniciar(); });
    }

    void waitFor(const std::string& control) {
        tickUntil([&] { return canTap(control); });
    }

    /// Each share on show keeps all its digits on one line that reads well, inside its own pill, and the
    /// pills keep clear of each other.
    void expectSharesOnOneLine() {
        std::vector<Rect> pills;
        for (int k = 1; k <= 4; ++k) {
            const std::string badge = "be" + std::to_string(k) + ".status";
            if (!find(badge) || !node(badge + ".texto").showing()) continue;
            const Node& words = node(badge + ".texto");
            const TextBlock block = typeset(std::get<Text>(words.appearance().look), words.size());
            EXPECT_EQ(block.lines, Names{words.text()}) << badge;
            EXPECT_GE(block.size, kSmallestReadable) << badge;
            const Rect pill = node(badge + ".pilula").bounds();
            EXPECT_TRUE(pill.contains(words.bounds().centre()) && pill.width() > words.size().width) << badge;
            for (const Rect& other : pills) EXPECT_FALSE(pill.overlaps(other)) << badge;
            pills.push_back(pill);
        }
        EXPECT_GE(pills.size(), 2u);
    }

    const std::string& member(const std::string& card) const {
        return dynamic_cast<Card&>(node(card)).nome();
    }
    bool isOut(const std::string& name) const { return game.situacao[game.seatOf(name)] == 2; }
    long copiesOf(const std::string& name) const { return std::ranges::count(game.jogadores, name); }

    Palco& game = palco();
    const std::string me = "Beni";
    const std::string& king = game.rei;
    Names others;  ///< The court without the player and the king.
};

}  // namespace vorlane
