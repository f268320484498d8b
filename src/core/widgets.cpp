#include "core/widgets.h"

#include <algorithm>
#include <cmath>

#include "core/view.h"
#include "platform/stage.h"

namespace vorlane {

/// Waits for two taps, then moves its holder to the next page (`TOQUETELA_233`).
class TapToContinue : public Clip {
    void setUp() override {
        onPage(1, [this] { child("bt").onTap([this] { go(2); }); });
        onPage(2, [this] {
            child("bt2").onTap([this] {
                go(1);
                holder().next();
            });
        });
    }
};

/// Takes a second off its holder's `relogio` every 30 ticks, and below 1 moves the holder on: to the next
/// page, to the label in its attribute `then`, or, for "random", to one of the first `kRandomPages`. It
/// counts only while nothing covers its holder, so that what closes by itself is seen for all its time.
class Countdown : public View {
    using View::View;

    void setUp() override {
        onPage(1, [this] { showSeconds(); });
        onTick([this] { count(); });
    }

    void count() {
        // Each page gets its 30 ticks afresh, also when the countdown stays from one page to the next.
        if (std::exchange(visit_, holder().visits()) != visit_) ticks_ = 0;
        if (holder().covered()) return;
        std::optional<int>& seconds = secondsLeft();
        if (++ticks_ % kTicksPerSecond == 0 && seconds && --*seconds < 1) moveHolderOn();
        showSeconds();
    }

    void moveHolderOn() {
        const std::string& then = element()["then"];
        if (then.empty()) return holder().next();
        holder().go(then == "random" ? Page(palco.random.draw(kRandomPages)) : Page(then));
    }

    void showSeconds() {
        const auto seconds = secondsLeft();
        child("mostrador").setVisible(seconds.has_value()).setText(std::max(0, seconds.value_or(0)));
    }

    std::optional<int>& secondsLeft() { return dynamic_cast<View&>(holder()).relogio; }

    int visit_ = -1;
    int ticks_ = 0;
};

/// An animation that rests unseen on page 1, and returns there after it has been played from page 2.
class OneShot : public Clip {
    void setUp() override {
        onPage(1, [this] { stop(); });
    }
};

void Meter::fill(double share) {
    Node& bar = child("barra");
    const double height = bar.size().height;
    const double room = size().width - (size().height - height);
    const double width = std::max(height, room * std::clamp(share, 0.0, 1.0));
    bar.setSize({width, height}).setX((width - room) / 2).setVisible(share > 0);
}

void ScrollList::setUp() {
    onPress([this] {
        pressedAt_ = stage().finger().y;
        ptY = rows().y() - pressedAt_;
        drag = true;
    });
    onRelease([this] {
        follow();
        drag = false;
    });
    onTick([this] { follow(); });
}

Node& ScrollList::addRow(const std::string& part, double height, const Attributes& attributes) {
    contentHeight_ += height;
    child("trilho").setVisible(contentHeight_ > size().height);
    return rows().add(part, {0, contentHeight_ - (height + size().height) / 2}, attributes);
}

void ScrollList::follow() {
    constexpr double kEase = 6;
    constexpr double kTapSlack = 8;
    const double minY = std::min(0.0, size().height - contentHeight_);
    if (drag) {
        targY = std::clamp(stage().finger().y + ptY, minY, 0.0);
        if (std::abs(stage().finger().y - pressedAt_) > kTapSlack) stage().cancelTap();
    }
    const double gap = targY - rows().y();
    rows().setY(std::abs(gap) < 0.5 ? targY : rows().y() + gap / kEase);
    if (minY < 0) child("trilho.cursor").setY((rows().y() / minY - 0.5) * (size().height - 56));
}

template Maker make<Countdown>;
template Maker make<Meter>;
template Maker make<OneShot>;
template Maker make<ScrollList>;
template Maker make<TapToContinue>;

}  // namespace vorlane
