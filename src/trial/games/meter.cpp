/*
 * A repeated step swings the quill between two ends, and a press tests whether it overlaps the
 * star at that moment, placing the score or the miss at the quill.
 */
#include "trial/minigame.h"

namespace vorlane {

/// Mirelda's trial: sign a book whenever the swinging quill is over the star.
class AutographMeter : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 15});
        whileRunning([this] { medidoranda(); });
        child("bts").onPress([this] { estan(); });
    }

    void medidoranda() {
        Node& medidor = child("medidor");
        medidor.setX(medidor.x() + ladome * velocidadebicho);
        if (medidor.x() >= kLeftEnd && medidor.x() <= kRightEnd) return;
        // The side decides the direction, rather than a flip, because the quill can still be
        // outside after turning. From 590 at speed 10 it reaches 600, and back at speed 5 only
        // 595, where a flip would send it outwards again.
        ladome = medidor.x() < kLeftEnd ? kRightwards : kLeftwards;
        velocidadebicho = palco.random.between(4, 13);
    }

    void estan() {
        child("bts").animate("bump");
        const bool estanele = child("medidor").overlaps(child("hit"));
        const Point quill = child("medidor").position();
        estanele ? score(1, quill) : showMiss(quill);
        clip(estanele ? "mirel" : "borrao").replay(2);
    }

    static constexpr double kLeftEnd = 207;
    static constexpr double kRightEnd = 592;
    static constexpr int kLeftwards = -1;
    static constexpr int kRightwards = 1;
    int ladome = kLeftwards;
    int velocidadebicho = 2;
};

template Maker make<AutographMeter>;

}  // namespace vorlane
