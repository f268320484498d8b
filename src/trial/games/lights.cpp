/*
 * Showing and answering work on one sequence. Pages 2 and 25 of `inteligencia` form a loop that
 * shows a light per pass until the sequence runs out, when the clip stops and the display invites
 * the player. Taps are compared with the sequence one by one; a full match lengthens it, and a
 * wrong tap shows it again unchanged.
 */
#include "trial/minigame.h"

namespace vorlane {

/// Josefino's trial: repeat a sequence of lights that grows by one each time, and pays its length.
class LightMemory : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 15, .reigningKingStep = true});
        for (int k = 1; k <= 3; ++k) onTap("bt" + std::to_string(k), [this, k] { chutou(k); });
        Clip& inteligencia = clip("inteligencia");
        inteligencia.onPage(2, [this] { showNextLight(); });
        inteligencia.onPage(25, [&inteligencia] { inteligencia.play(2); });
    }

    void onStart() override {
        novoRitmo();
        clip("inteligencia").play(1);
    }

    void novoRitmo() { ritmo.push_back(palco.random.draw(3)); }

    void showNextLight() {
        if (++pontosluz < std::ssize(ritmo)) return light(ritmo[pontosluz]);
        clip("inteligencia").stop();
        showProgress();
    }

    void light(int k) {
        static constexpr Sound kNotes[] = {sounds::bop, sounds::pop1, sounds::pop3};
        palco.effect(kNotes[k - 1]);
        clip("luz" + std::to_string(k)).replay(2);
    }

    void chutou(int k) {
        light(k);
        // The sequence is empty until onStart(), so an earlier tap lights up without being
        // checked, and `ritmo[0]` is not read.
        if (!ritmo.empty()) checarGe(k);
    }

    void checarGe(int jescolheu) {
        if (jescolheu != ritmo[acertado]) {
            showMiss();
            clip("errado").replay(2);
            showFromTheStart();
        } else if (++acertado == std::ssize(ritmo)) {
            // Matching three lights pays 3. This comes before showFromTheStart(), which sets the
            // count back to 0.
            score(acertado);
            novoRitmo();
            showFromTheStart();
        } else {
            showProgress();
        }
    }

    void showFromTheStart() {
        // showNextLight() increments before it reads, so -1 makes index 0 the first one shown.
        pontosluz = -1;
        acertado = 0;
        clip("inteligencia").play(3);
        setText("visor", "OBSERVE...");
    }

    void showProgress() {
        setText("visor", "SUA VEZ: " + std::to_string(acertado) + " DE " + std::to_string(ritmo.size()));
    }

    std::vector<int> ritmo;  ///< The sequence, as lights 1 to 3.
    int pontosluz = -1;      ///< The index of the light being shown.
    int acertado = 0;        ///< How many lights the player has matched.
};

template Maker make<LightMemory>;

}  // namespace vorlane
