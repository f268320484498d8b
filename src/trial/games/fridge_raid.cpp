/*
 * Two page callbacks on `edu` raise and lower one flag, and a tap on the fridge reads it to choose
 * between paying and ending the trial.
 */
#include "trial/minigame.h"

namespace vorlane {

/// Eduardo's trial: raid his fridge while he dozes. A tap while he looks ends the trial.
class FridgeRaid : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 10, .reigningKingStep = true});
        Clip& edu = clip("edu");
        edu.onPage(9, [this] { olhando = true; });
        edu.onPage(48, [this] { olhando = false; });
        edu.onPage(92, [&edu] { edu.play(1); });
        onTap("geladeira", [this] { tocap(); });
        gelar();
    }

    void tocap() {
        if (olhando) {
            endEarly();
            clip("edu").go("flagra");
            return showMiss();
        }
        score();
        playAt("lanche", child("geladeira").position());
        gelar();
    }

    void gelar() {
        static constexpr int kPlaces[] = {111, 253, 400, 565, 703};
        // Draws count from 1, so a draw of 5 takes index 4 and puts the fridge at x 703; the same
        // place may come up twice running.
        child("geladeira").setX(kPlaces[palco.random.draw(5) - 1]).animate("hop");
    }

    bool olhando = false;
};

template Maker make<FridgeRaid>;

}  // namespace vorlane
