#include "trial/minigame.h"

namespace vorlane {

/// Homem-Pipoca's trial: four shuffled buttons give a point, a shot at the villain, nothing, and a new panel.
class ButtonPanel : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 20, .reigningKingStep = true});
        onButton(1, sounds::bop, [this] {
            score();
            child("heroi").animate("hop");
        });
        onButton(2, sounds::bop, [this] { shoot(); });
        onButton(3, sounds::bop, [this] { showMiss(); });
        onButton(4, sounds::somexplosao, [this] {
            clip("explodir").replay(2);
            novobotao();
        });

        clip("energia").onPage(15, [this] {
            clip("heli").play(2);
            score(10, child("heli").position());
        });
        clip("heli").onPage(2, [this] {
            vilao = false;
            palco.effect(sounds::somexplosao);
        });
        clip("heli").onPage(14, [this] { clip("heli").stop(); });
        novobotao();
    }

    /// A button works once a panel.
    void onButton(int number, Sound sound, Action action) {
        button(number).onTap([this, number, sound, action = std::move(action)] {
            palco.effect(sound);
            button(number).hide();
            action();
        });
    }

    void shoot() {
        if (!vilao) return;
        clip("tiro").replay(2);
        child("canhao").animate("bump");
        child("heli").animate("shake", 4);
        clip("energia").next();
    }

    void novobotao() {
        static constexpr Point kPlaces[] = {{350, 316}, {449, 316}, {350, 414}, {449, 414}};
        static constexpr int kDeals[][4] = {{1, 2, 3, 4}, {2, 1, 3, 4}, {2, 1, 4, 3}, {3, 1, 4, 2}};
        const auto& deal = kDeals[palco.random.draw(4) - 1];
        for (int place = 0; place < 4; ++place) button(deal[place]).moveTo(kPlaces[place]).show();
    }

    Node& button(int number) const { return child("bt" + std::to_string(number)); }

    bool vilao = true;  ///< The helicopter still flies.
};

template Maker make<ButtonPanel>;

}  // namespace vorlane
