/*
 * A single kitten and a single bed are reused throughout: a repeated check looks for the two
 * overlapping, pays, and resets both for the next delivery.
 */
#include "trial/minigame.h"

namespace vorlane {

/// Cátia's trial: carry kitten after kitten to a bed that keeps moving.
class KittensToBed : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 30});
        makeDraggable(kitten());
        kitten().onRelease([this] { keepInReach(kitten()); });
        whileRunning([this] { escolhergatinho(); });
        novogatinho();
    }

    void novogatinho() {
        static constexpr Point kBeds[] = {{151, 204}, {649, 204}, {396, 70}, {527, 266}, {156, 369}};
        sendHome(kitten(), {437, 405});
        kitten().animate("pop");
        bed().moveTo(kBeds[palco.random.draw(5) - 1]).animate("pop");
    }

    void escolhergatinho() {
        if (!kitten().overlaps(bed())) return;
        playAt("dormindo", bed().position());
        score(1, bed().position());
        // Last, because it moves the bed, and the effect and the points above are placed where the
        // kitten was delivered.
        novogatinho();
    }

    Node& kitten() const { return child("gatinho"); }
    Node& bed() const { return child("hitgato"); }
};

template Maker make<KittensToBed>;

}  // namespace vorlane
