#include "core/overlay.h"

#include <algorithm>

#include "platform/stage.h"

namespace vorlane {

/// What lies beneath the overlays, on the stage, from what must show the most.
struct Beneath {
    std::vector<Rect> headings;  ///< Titles, badges and other overlays.
    std::vector<Rect> controls;  ///< What a finger can reach.
    std::vector<Rect> words;     ///< Every other text.
};

namespace {

/// The ticks that an overlay at rest takes to move out of the way.
constexpr int kMoveTicks = 6;

/// True for what hides all that lies under it: a flat box, such as a page's backdrop or the foot's band, or a
/// scene's setting, which is painted edge to edge.
bool hidesWhatLiesUnder(const Node& node) {
    if (node.appearance().alpha != 1) return false;
    if (const auto* drawing = std::get_if<Drawing>(&node.appearance().look))
        return drawing->source.starts_with("backdrops/");
    const auto* shape = std::get_if<Shape>(&node.appearance().look);
    return shape && !shape->oval && shape->radius == 0 && shape->fill.a == 255 && shape->fillBottom.a == 255;
}

/// Forgets what lies wholly under `box`: nobody can read or tap it.
void hideUnder(const Rect& box, Beneath& beneath) {
    for (auto* boxes : {&beneath.headings, &beneath.controls, &beneath.words})
        std::erase_if(*boxes, [&box](const Rect& each) { return box.intersection(each) == each; });
}

/// Gathers what lies beneath, from `node` on. A control's own words are part of it, but a caption that hangs
/// below it still has to be read, and a badge on it still heads it.
void gather(const Node& node, const Overlay& self, Beneath& beneath, bool ofControl = false) {
    if (!node.visible() || &node == &self) return;
    if (const auto* overlay = dynamic_cast<const Overlay*>(&node)) {
        if (overlay->page() != 1) beneath.headings.push_back(overlay->bounds());
        return;
    }
    if (const Clip* clip = const_cast<Node&>(node).asClip()) {
        // What an open panel covers can be neither tapped nor read while it is open.
        if (clip->isOpenPanel()) beneath = {};
        if (clip->page() > 1 && node.element()["class"] == "badge") beneath.headings.push_back(node.bounds());
    }
    if (node.listens()) {
        const Rect box = node.bounds().intersection(kStageRect);
        // A catch-all such as a tap-to-continue or a panel's veil stands for no place on the screen.
        if (box != kStageRect) {
            beneath.controls.push_back(box);
            ofControl = true;
        }
    }
    // A control's own pieces hide only what the control hides already, itself not among it.
    if (!ofControl && hidesWhatLiesUnder(node)) hideUnder(node.bounds(), beneath);
    if (const auto* text = std::get_if<Text>(&node.appearance().look); text && !text->words.empty()) {
        const bool title = !ofControl && text->heads();
        (title ? beneath.headings : beneath.words).push_back(node.bounds());
    }
    for (const auto& child : node.children()) gather(*child, self, beneath, ofControl);
}

bool meets(const std::vector<Rect>& boxes, const Rect& box) {
    return std::ranges::any_of(boxes, [&box](const Rect& each) { return each.overlaps(box); });
}

}  // namespace

void Overlay::setUp() {
    for (const auto& place : child("lugares").children())
        places_.push_back(Rect::around(place->position(), place->size()));
    onPage(1, [this] {
        stop();
        cancelTimers();
        show();
    });
}

void Overlay::arrive() {
    cancelTimers();
    // Where no place is clear, a run stands in the usual place, not where the last run had to make way.
    place_ = 0;
    showAt(bestPlace(beneath()));
    onTick([this] {
        const Beneath now = beneath();
        if (visible() && !hides(now, place_, Spare::controls)) return;
        const std::optional<std::size_t> place = bestPlace(now);
        if (!place || !visible()) {
            showAt(place);
        } else if (*place != place_) {
            standAt(*place, kMoveTicks);
        }
    });
}

void Overlay::showAt(std::optional<std::size_t> place) {
    setVisible(place.has_value());
    if (holdsWhileWaiting && place.has_value() != playing()) place ? play() : stop();
    if (place) standAt(*place, 0);
}

Beneath Overlay::beneath() const {
    Beneath found;
    gather(stage().root(), *this, found);
    return found;
}

std::optional<std::size_t> Overlay::bestPlace(const Beneath& beneath) const {
    for (const Spare spare : {Spare::words, Spare::controls, Spare::headings}) {
        for (std::size_t place = 0; place < places_.size(); ++place) {
            if (!hides(beneath, place, spare)) return place;
        }
        if (spare == mustSpare) return std::nullopt;
    }
    return place_;
}

bool Overlay::hides(const Beneath& beneath, std::size_t place, Spare spare) const {
    const Rect& box = places_[place];
    return meets(beneath.headings, box) || (spare != Spare::headings && meets(beneath.controls, box)) ||
           (spare == Spare::words && meets(beneath.words, box));
}

void Overlay::standAt(std::size_t place, int ticks) {
    place_ = place;
    const Point at = places_[place].centre() - places_.front().centre();
    if (ticks == 0) {
        moveTo(at);
        return;
    }
    // The first step is taken at once, so that nothing is hidden for a tick longer than it must be.
    moveBy((at - position()) * (1.0 / ticks));
    glideTo(at, ticks - 1);
}

}  // namespace vorlane
