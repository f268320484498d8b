#include "trial/minigame.h"

namespace vorlane {

/// Malena's trial: thread the needle in the moment that its eye is marked.
class NeedleThreading : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 11});
        // The window is a third of a second, so it is the finger's landing that counts.
        target().onPress([this] { agulhar(); });
        child("fundo").onPress([this] { showMiss(); });
        needle().onPage(9, [this] { target().show(); });
        needle().onPage(19, [this] { target().hide(); });
        needle().onPage(41, [this] { needle().play(1); });
        needle().onPage(60, [this] { testarAgulha(); });
        testarAgulha();
    }

    void testarAgulha() {
        static constexpr int kEntries[] = {1, 10, 20, 28, 33};
        target().hide();
        needle().play(kEntries[palco.random.draw(5) - 1]);
    }

    void agulhar() {
        score();
        needle().play(51);
        target().hide();
    }

    Clip& needle() const { return clip("agulha"); }
    Node& target() const { return child("toqueagulha"); }
};

template Maker make<NeedleThreading>;

}  // namespace vorlane
