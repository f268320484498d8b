/*
 * Lays three prizes behind three asteroids, pays out the one that is tapped, and draws the order
 * again for the next tap. All three share one ready flag, so while an opened asteroid is playing,
 * taps on the others are ignored too.
 */
#include "trial/minigame.h"

namespace vorlane {

/// Itinho's trial: crack one of three asteroids at a time, for two points, ten coins or nothing.
class AsteroidPrizes : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 10});
        palco.random.sortear(asteroides);
        for (int k = 1; k <= 3; ++k) {
            asteroid(k).onTap([this, k] { abriraste(k); });
            // Returning to page 1 ends the opening: the clip stops there and taps count again.
            // Page 2 is where they cease to count.
            asteroid(k).onPage(1, [this, k] {
                asteroid(k).stop();
                aspronto = true;
            });
            asteroid(k).onPage(2, [this] { aspronto = false; });
        }
    }

    void abriraste(int k) {
        if (!aspronto) return;
        // Asteroids count from 1 and the list from 0, so asteroid 2 holds asteroides[1].
        const std::string escolhaast = asteroides[k - 1];
        asteroid(k).play(2);
        asteroid(k).clip("premio").go(escolhaast);
        novoasteroide(escolhaast);
    }

    void novoasteroide(const std::string& escolhaast) {
        if (escolhaast == "ponto") {
            // Coins do not score, so it takes five of these prizes to reach the 10 points set at
            // the start.
            score(2);
            setText("texto", "GANHOU 2 PONTOS!");
        } else if (escolhaast == "moeda") {
            palco.cache += 10;
            setText("texto", "GANHOU 10 MOEDAS!");
        } else {
            setText("texto", "NÃO GANHOU NADA!");
        }
        child("texto").animate("bump");
        palco.effect(sounds::somexplosao);
        palco.random.sortear(asteroides);
    }

    Clip& asteroid(int k) const { return clip("asteroide" + std::to_string(k)); }

    Names asteroides = {"nada", "ponto", "moeda"};
    bool aspronto = true;
};

template Maker make<AsteroidPrizes>;

}  // namespace vorlane
