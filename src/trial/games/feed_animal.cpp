#include "trial/minigame.h"

namespace vorlane {

/// Vanessa's trial: the dog gets the bone, and the capybara is carried to the pond.
class FeedAnimal : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 10});
        animal().onPress([this] { arrastaanimal(); });
        animal().onRelease([this] { sendHome(animal(), kAnimalHome); });
        makeDraggable(bone());
        bone().onRelease([this] { sendHome(bone(), kBoneHome); });
        whileRunning([this] { escolheranimal(); });
        mudarAnimal();
    }

    void mudarAnimal() {
        sendHome(bone(), kBoneHome);
        sendHome(animal(), kAnimalHome);
        animal().go(palco.random.draw(2));
        animal().animate("pop");
    }

    void arrastaanimal() {
        if (!running()) return;
        if (animal().isOn(kDog)) {
            animal().animate("shake");
        } else {
            animal().startDrag();
        }
    }

    void escolheranimal() {
        if (child("hit1").overlaps(bone())) {
            animal().isOn(kDog) ? score(1, kAnimalHome) : perderPontos(kAnimalHome);
            mudarAnimal();
        }
        if (animal().overlaps(child("hit2"))) {
            score();
            clip("tchibum").replay(2);
            mudarAnimal();
        }
    }

    Clip& animal() const { return clip("animal"); }
    Node& bone() const { return child("osso"); }

    static constexpr int kDog = 1;
    static constexpr Point kAnimalHome{379, 226};
    static constexpr Point kBoneHome{382, 414};
};

template Maker make<FeedAnimal>;

}  // namespace vorlane
