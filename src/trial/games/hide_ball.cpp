/*
 * A round loops through the cups' own pages. The buttons appear and a cup is drawn, a tap places
 * the ball and replays the drawn cup, and that cup's page 30 opens the next round.
 */
#include "trial/minigame.h"

namespace vorlane {

/// Morte's trial: hide the ball under a cup that she will not lift.
class HideBall : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 15});
        for (int k = 1; k <= kCups; ++k) {
            button(k).onTap([this, k] { copinho(k); });
            // Every cup needs this, since any of them may be the one replayed.
            cup(k).onPage(30, [this] { esconderBolinha(); });
        }
        esconderBolinha();
    }

    void esconderBolinha() {
        setChoosing(true);
        // Drawn before the player chooses, so the tap has no effect on it. With 2 drawn, hiding
        // under cup 2 is a miss and under cup 3 scores.
        hostsCup = palco.random.draw(kCups);
        setText("texto", "ESCONDA A BOLINHA");
    }

    void copinho(int k) {
        static constexpr double kBallX[] = {152, 342, 527};
        child("bolinha").setX(kBallX[k - 1]);
        setChoosing(false);
        testarBolinha(k);
    }

    void testarBolinha(int ferramenta) {
        setText("texto", "");
        cup(hostsCup).replay(2);
        const bool found = hostsCup == ferramenta;
        found ? showMiss() : score();
        child("morte").animate(found ? "hop" : "shake");
    }

    void setChoosing(bool choosing) {
        for (int k = 1; k <= kCups; ++k) button(k).setVisible(choosing);
        child("bolinha").setVisible(!choosing);
    }

    Node& button(int k) const { return child("bt" + std::to_string(k)); }
    Clip& cup(int k) const { return clip("copo" + std::to_string(k)); }

    static constexpr int kCups = 3;
    int hostsCup = 0;
};

template Maker make<HideBall>;

}  // namespace vorlane
