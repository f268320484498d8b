/*
 * Gives the minigames their shared scoring, effects, dragging and early end, through palco and the
 * named parts of the screen. beginTrial sets the goal that showScore compares with; points change
 * in palco first and on the screen after. Ticks and new drags ask running(), so setting the time
 * to 0 in endEarly stops both.
 */
#include "trial/minigame.h"

#include <algorithm>

#include "platform/assets.h"
#include "platform/stage.h"
#include "trial/trial_clock.h"

namespace vorlane {

/// The points that fly up from a hit (`pontosok_374`). At its end the score text catches up.
class PointsPop : public View {
    using View::View;

    void setUp() override {
        // The text is written from the total at this moment, so it also takes in points that were
        // added after the pop began.
        onPage(17, [this] {
            stop();
            holder().child("pontostexto").setText(palco.pontos);
        });
    }
};

namespace {

/// Keeps a pop under the bar and inside the stage.
Point inSight(Point point) {
    // A hit at (20, 500) shows its pop at (50, 450).
    return {std::clamp(point.x, 50.0, 750.0), std::clamp(point.y, 130.0, 450.0)};
}

}  // namespace

void Minigame::beginTrial(const Rules& rules) {
    palco.pontos = 0;
    palco.limitepontos = rules.limitepontos;
    palco.pausa = rules.moving;
    setText("meta", "/ " + std::to_string(rules.limitepontos));
    if (rules.reigningKingStep && palco.isPlayer(palco.rei)) clock().go("provadorei");
}

void Minigame::score(int points, std::optional<Point> where, Sound sound) {
    palco.pontos += points;
    palco.effect(sound);
    showScore();
    playAt("anipontos", inSight(where.value_or(finger())));
    setText("anipontos.valor", "+" + std::to_string(points));
}

void Minigame::perderPontos(std::optional<Point> where) {
    // The floor keeps a miss at 0 from leaving a debt that later hits would have to repay.
    palco.pontos = std::max(0, palco.pontos - 1);
    showScore();
    showMiss(where);
    child("placar").animate("shake");
}

void Minigame::showMiss(std::optional<Point> where) {
    playAt("erro", inSight(where.value_or(finger())));
}

// An effect is a single clip, so a second hit moves it and starts it over instead of adding
// another.
void Minigame::playAt(std::string_view effect, Point where) {
    clip(effect).moveTo(where);
    clip(effect).replay(2);
}

void Minigame::showScore() {
    setText("pontostexto", palco.pontos).animate("bump");
    child("metabatida").setVisible(palco.pontos >= palco.limitepontos);
}

void Minigame::endEarly() {
    palco.tempo = 0;
    // Only the first call records its tick; later ones leave that moment as it was.
    if (!endedEarlyAt_) endedEarlyAt_ = stage().now();
}

void Minigame::whileRunning(Action step) {
    onTick([this, step = std::move(step)] {
        if (running() && !palco.pausa) step();
    });
}

void Minigame::makeDraggable(Node& object) {
    object.onPress([this, &object] {
        if (running()) object.startDrag();
    });
}

void Minigame::keepInReach(Node& object) {
    constexpr double kBarBottom = 56;
    const Rect box = object.bounds();
    // On each axis the first term pushes in from the near edge and the second from the far one. A
    // box with its top at 20 moves down 36, to the bar's edge at 56; one wholly in reach moves by
    // 0.
    object.moveBy({std::max(0.0, -box.left) + std::min(0.0, kStageSize.width - box.right),
                   std::max(0.0, kBarBottom - box.top) + std::min(0.0, kStageSize.height - box.bottom)});
}

void Minigame::sendHome(Node& object, Point home) {
    // Let go first, or the finger could carry the object away from its home again.
    object.stopDrag();
    object.moveTo(home);
}

const Element& Minigame::drawEntry(const std::string& list) {
    const auto& entries = texts("trial/" + list).children;
    // Draws count from 1 and entries from 0, hence the step back.
    return entries.at(palco.random.draw(static_cast<int>(entries.size())) - 1);
}

Point Minigame::finger() const {
    return stage().finger();
}

TrialClock& Minigame::clock() const {
    return get<TrialClock>("temporizador");
}

template Maker make<PointsPop>;

}  // namespace vorlane
