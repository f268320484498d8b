#pragma once

#include "core/card.h"
#include "presenter/presenter_season.h"
#include "support/game_test.h"

namespace vorlane {

/// A test at the presenter's desk.
class Studio : public GameTest {
protected:
    /// Shows a season with the pool's first `inHouse` members, plenty of points and `queue` still to come.
    void onAir(int inHouse, const Names& queue = {"história", "final"}) {
        palco().tutorial2 = 1;
        palco().a_desistir = 0;
        a_novatemporada(palco());
        palco().a_jogadores.assign(presenterPool().begin(), presenterPool().begin() + inHouse);
        palco().a_novos = {"Kira", "Morte"};
        a_novasemana(palco());
        show("inicial");
        show("temporada");
        palco().a_etapa = queue;
        palco().a_finaleira = 0;
        palco().a_pontos = 20;
    }

    /// Advances with the stage's draws fixed.
    void advance(std::vector<int> draws = {}) {
        palco().random.script(std::move(draws));
        tap("btavancar");
    }

    void manipulate(const std::string& button, std::vector<int> draws = {}) {
        tap("btmanipular");
        palco().random.script(std::move(draws));
        tap("abrirelenco." + button);
    }

    void restartAtMenu() {
        restart();
        show("apresentador");
    }

    std::string portrait(int k) const {
        return dynamic_cast<Card&>(node("atemporada.icone" + std::to_string(k))).nome();
    }
    std::string headline() const { return text("atemporada.texto"); }
    std::string secondLine() const { return text("atemporada.texto2"); }
};

}  // namespace vorlane
