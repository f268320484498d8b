#pragma once

#include "core/cast.h"
#include "season/season.h"
#include "social/relations.h"
#include "support/game_test.h"

namespace vorlane {

/// The hub in week 1, which makes no offers of its own. Caio plays, among the first twenty of the base cast.
class SocialTest : public GameTest {
protected:
    SocialTest() { reset(); }

    void reset() {
        beginSeason("Caio");
        game.participantes.assign(baseCast().begin(), baseCast().begin() + 20);
        sentarElenco(game);
        game.etapa = 4;
        game.afpublico = 50;
        game.contexto.clear();
        game.salvar();
        revisit();
    }

    void revisit() {
        run([this] { screen() == "principal" ? game.reshow() : game.show("principal"); });
    }

    int& affinity(const std::string& name) { return game.af[game.seatOf(name)]; }
    Names allies() const { return {game.alianca, game.alianca2, game.alianca3}; }

    void ally(const Names& names) {
        for (const std::string& name : names) {
            allySlot(game, ++game.aliancatotal) = name;
            affinity(name) = 9;
        }
    }

    void date(const std::string& name) {
        game.romance = name;
        game.nuromance = 2;
        affinity(name) = 10;
    }

    /// Opens a member's card from their seat.
    void open(const std::string& name) {
        go("perfil", 1);
        tap("bt" + std::to_string(game.seatOf(name)));
    }

    /// Taps with the coming draws fixed.
    void tapDrawing(const std::string& path, std::vector<int> draws) {
        game.random.script(std::move(draws));
        tap(path);
        game.random.script({});
    }

    /// Those of a panel's children that show.
    Names showing(const std::string& panel, Names names) const {
        std::erase_if(names, [&](const std::string& name) { return !node(panel + "." + name).showing(); });
        return names;
    }

    Palco& game = palco();
};

}  // namespace vorlane
