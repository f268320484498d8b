/*
 * Writes a drawn sentence over five strips, sets them in a drawn layout and lets them be dragged
 * until every strip k overlaps target k. Letting go only tidies the strip up and may show a miss.
 * The verdict comes from a check on each running tick, which wins once all five overlap at the
 * same moment, even if a strip is still held.
 */
#include "platform/assets.h"
#include "trial/minigame.h"

namespace vorlane {

/// Aline's trial: drag five strips of paper onto the blackboard so that they read as a sentence.
class SentenceOrder : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 30, .reigningKingStep = true});
        const auto& places = kScatters[palco.random.draw(5) - 1];
        const Element& frase = drawEntry("sentences");
        for (int k = 1; k <= kStrips; ++k) {
            papel(k).moveTo(places[k - 1]).setText(frase.children.at(k - 1).text);
            papel(k).onPress([this, k] { arra(k); }).onRelease([this, k] { drop(k); });
        }
        whileRunning([this] { colisao(); });
    }

    void arra(int k) {
        if (!running()) return;
        papel(k).bringToFront();
        papel(k).startDrag();
    }

    void drop(int k) {
        if (!running()) return;
        keepInReach(papel(k));
        // A strip on the board but off its own target is a miss; one let go elsewhere gets no
        // mark.
        if (!inPlace(k) && papel(k).overlaps(child("lousa"))) showMiss();
    }

    void colisao() {
        bool complete = true;
        for (int k = 1; k <= kStrips; ++k) {
            child("ponto" + std::to_string(k)).setVisible(inPlace(k));
            complete = complete && inPlace(k);
        }
        if (complete) win();
    }

    // Ending the trial first makes running() false, so the tick check cannot win twice. Clearing
    // the score before adding 30 makes the total exactly the goal.
    void win() {
        endEarly();
        palco.pontos = 0;
        score(30);
        child("parabens").show();
        for (int k = 1; k <= kStrips; ++k) {
            papel(k).stopDrag();
            // The parent's stage transform is undone here, to give the target's position in the
            // parent's own coordinates.
            papel(k).glideTo(papel(k).parent()->toStage().unapply(hit(k).position()), 6);
        }
    }

    bool inPlace(int k) const { return papel(k).overlaps(hit(k)); }
    Node& papel(int k) const { return child("papel" + std::to_string(k)); }
    Node& hit(int k) const { return child("hit" + std::to_string(k)); }

    static constexpr int kStrips = 5;
    /// Where the strips start, in reading order, for each draw.
    static constexpr Point kScatters[][kStrips] = {
        {{478, 253}, {227, 357}, {404, 357}, {320, 253}, {159, 253}},
        {{159, 253}, {404, 357}, {227, 357}, {478, 253}, {320, 253}},
        {{404, 357}, {159, 253}, {320, 253}, {227, 357}, {478, 253}},
        {{478, 253}, {227, 357}, {404, 357}, {320, 253}, {159, 253}},
        {{404, 357}, {320, 253}, {227, 357}, {478, 253}, {159, 253}}};
};

template Maker make<SentenceOrder>;

}  // namespace vorlane
