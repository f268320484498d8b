/*
 * One clip plays both characters, and its pages drive the round: page 10 makes a tap count as the
 * boy, page 66 as the robot, and pages 55 and 116 bring up the next head.
 */
#include "trial/minigame.h"

namespace vorlane {

/// Socorro's trial: heads pop out of three barrels. Tap the boy, and leave the robot alone.
class PopUpHeads : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 15});
        head().onPage(10, [this] { onTap("boneco.bt", [this] { bernardo(); }); });
        head().onPage(55, [this] { animarboneco(); });
        head().onPage(66, [this] { onTap("boneco.bt", [this] { ca(); }); });
        head().onPage(116, [this] {
            // A robot left untapped to this page pays a point, though only while the trial runs
            // and `palco.tempo` is under 45.
            if (running() && palco.tempo < 45) score(1, head().position());
            animarboneco();
        });
        animarboneco();
    }

    void animarboneco() {
        static constexpr double kBarrelX[] = {333, 482, 672};
        head().setX(kBarrelX[palco.random.draw(3) - 1]);
        head().replay(palco.random.oneIn(2) ? Page(1) : Page("captcha"));
    }

    void bernardo() {
        score();
        head().play("finalbernardo");
        child("boneco.rosto").setDrawing("trial/heads/friend_glad");
    }

    void ca() {
        perderPontos();
        palco.effect(sounds::somexplosao);
        // Both effects take the head's position before animarboneco() moves it to a newly drawn
        // barrel.
        playAt("anipontos", head().position() - Point{0, 70});
        setText("anipontos.valor", "-1");
        playAt("estouro", head().position());
        animarboneco();
    }

    Clip& head() const { return clip("boneco"); }
};

template Maker make<PopUpHeads>;

}  // namespace vorlane
