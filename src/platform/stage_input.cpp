// The members of Stage that follow the finger and the keyboard.

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/stage.h"
#include "platform/strings.h"

namespace vorlane {
namespace {

/// Calls a copy, since a handler may wire its own control anew.
void call(Action handler) {
    if (handler) handler();
}

}  // namespace

/// Points on their way down the tree, in the coordinates of the object that they have reached. They are
/// few, so that each object can hold its own on the stack.
struct Stage::Probes {
    struct Probe {
        double x;
        double y;
        // Points into the vector that hits returns, so an answer found at any depth is seen at
        // every level. Null means still open.
        Node** answer;
        bool inside;  ///< Within that object's own box.
    };

    // A limit that add does not check: hits cuts its points into batches, 70 into 32, 32 and 6,
    // and an object never passes on more than it was given.
    static constexpr std::size_t kMost = 32;

    void add(Point point, Node** answer, bool inside) {
        each[count++] = {point.x, point.y, answer, inside};
        // The first point sets the rectangle instead of widening it. Then (3, 5) and (7, 2) give
        // left 3, top 2, right 7, bottom 5.
        spread = count == 1 ? Rect{point.x, point.y, point.x, point.y}
                            : Rect{std::min(spread.left, point.x), std::min(spread.top, point.y),
                                   std::max(spread.right, point.x), std::max(spread.bottom, point.y)};
    }

    /// False when none of the points can be within a box.
    bool mayMeet(const Rect& box) const {
        // Edges count as meeting, because the spread of a single point has no width or height.
        // True is only a hint, and each point is still tested by itself.
        return spread.left <= box.right && spread.right >= box.left && spread.top <= box.bottom &&
               spread.bottom >= box.top;
    }

    // Entries past the count are never set, so readers go through this view.
    std::span<const Probe> all() const { return {each.data(), count}; }

    std::array<Probe, kMost> each;
    std::size_t count = 0;
    Rect spread;  ///< Around all the points, edges included.
};

std::vector<Node*> Stage::hits(std::span<const Point> points) const {
    // Sized once, so that the addresses handed to the probes stay valid. Points off the stage keep
    // a null answer.
    std::vector<Node*> found(points.size());
    for (std::size_t first = 0; first < points.size(); first += Probes::kMost) {
        Probes probes;
        for (std::size_t i = first; i < std::min(points.size(), first + Probes::kMost); ++i) {
            if (kStageRect.contains(points[i])) probes.add(points[i], &found[i], false);
        }
        if (probes.count > 0) hitWithin(*root_, probes, nullptr);
    }
    return found;
}

// The box is in the parent's coordinates and covers the children that stick out. The result is
// stored in the node, so whatever changes place, size, visibility or children must call
// forgetReach.
const Node::Reach& Stage::reach(Node& node) const {
    Node::Reach& reach = node.reach_;
    if (reach.known) return reach;
    const Appearance& appearance = node.appearance_;
    const Rect box = Rect::around({}, appearance.size);
    Rect within = box.empty() ? Rect{} : box;
    reach.everywhere = false;
    // A clipped object keeps all its taps within its box.
    if (!appearance.clipped) {
        const Clip* clip = node.asClip();
        reach.everywhere = clip && clip->panel_;
        for (const auto& child : node.children_) {
            if (!child->visible()) continue;
            const Node::Reach& inner = this->reach(*child);
            reach.everywhere = reach.everywhere || inner.everywhere;
            within = within.united(inner.box);
        }
    }
    // A margin far wider than rounding, so that a point that the test below finds inside is always within.
    const Rect outer = appearance.place.apply(within);
    // Edges at 0, 1000, 0 and 600 give a margin of 0.0000026.
    const double margin = 1e-6 + 1e-9 * (std::abs(outer.left) + std::abs(outer.right) + std::abs(outer.top) +
                                         std::abs(outer.bottom));
    reach.box = within.empty() ? Rect{}
                               : Rect{outer.left - margin, outer.top - margin, outer.right + margin,
                                      outer.bottom + margin};
    reach.known = true;
    return reach;
}

// Returns how many probes were newly answered, by this node or below it, so that the caller can
// stop once none is open.
std::size_t Stage::hitWithin(Node& node, const Probes& outer, Node* listener) const {
    const Appearance& appearance = node.appearance_;
    if (!appearance.visible) return 0;
    const Node::Reach& bounds = reach(node);
    if (!bounds.everywhere && !outer.mayMeet(bounds.box)) return 0;
    const Rect box = Rect::around({}, appearance.size);
    Probes own;
    for (const Probes::Probe& probe : outer.all()) {
        // A probe answered by a sibling further up is passed over, which is what makes the topmost
        // object win.
        if (*probe.answer || !(bounds.everywhere || bounds.box.contains({probe.x, probe.y}))) continue;
        const Point point = appearance.place.unapply({probe.x, probe.y});
        const bool inside = box.contains(point);
        // Without clipping, a point outside the box goes on too, since a child may lie there.
        if (inside || !appearance.clipped) own.add(point, probe.answer, inside);
    }
    if (own.count == 0) return 0;

    // What lies inside a control is part of that control.
    if (node.listens() || !node.enabled_) listener = &node;
    std::size_t open = own.count;
    // The last child is on top, so it is asked first.
    for (auto each = node.children_.rbegin(); each != node.children_.rend() && open > 0; ++each)
        open -= hitWithin(**each, own, listener);
    if (open == 0) return own.count;
    const bool blocks = node.blocksStage();
    // The listener is the innermost control on the way down that listens or is disabled. A
    // disabled one answers so that a press stops there instead of reaching what lies beneath.
    Node* const answer = blocks ? &node : listener ? listener : appearance.solid ? &node : nullptr;
    if (!answer) return own.count - open;
    for (const Probes::Probe& probe : own.all()) {
        if (!*probe.answer && (blocks || probe.inside)) {
            *probe.answer = answer;
            --open;
        }
    }
    // With 5 probes, 2 answered by children and 2 here, 1 stays open and 4 is returned.
    return own.count - open;
}

const Node* Stage::pressed() const {
    // The hit is worked out anew, so sliding off the control suspends the tap and sliding back
    // restores it.
    return tapTarget_ && tapTarget_->tap_ && hit(finger_) == tapTarget_ ? tapTarget_ : nullptr;
}

void Stage::press(Point point) {
    // Ends an earlier press first, with its release handlers but no tap.
    cancelPress();
    finger_ = point;
    fingerDown_ = true;
    Node* target = hit(point);
    focus_ = nullptr;
    if (!target || !target->enabled_) return;
    // Set provisionally, because focusedText looks at focus_. The next line drops it unless the
    // target is editable text.
    focus_ = tapTarget_ = target;
    if (!focusedText()) focus_ = nullptr;
    for (Node* node = target; node; node = node->parent_) {
        if (node->press_ || node->release_) held_.push_back(node);
    }
    run([this] {
        // A copy, since a press handler may cancel the press, which empties held_.
        for (Node* node : std::vector(held_)) {
            if (node->alive()) call(node->press_);
        }
    });
}

void Stage::move(Point point) {
    finger_ = point;
    // The offset is in the parent's coordinates: a node at 100 grabbed at 110 has offset -10, and
    // a finger at 150 puts it at 140.
    if (dragged_) dragged_->moveTo(dragged_->parent_->toStage().unapply(point) + dragOffset_);
}

void Stage::release() {
    if (!fingerDown_) return;
    // Worked out before the fields below are cleared, since pressed depends on tapTarget_.
    Node* tapped = pressed() && tapTarget_->enabled_ ? tapTarget_ : nullptr;
    fingerDown_ = false;
    tapTarget_ = dragged_ = nullptr;
    run([this, tapped] {
        for (Node* node : std::exchange(held_, {})) {
            if (node->alive()) call(node->release_);
        }
        // The tap comes after the release handlers, and is dropped if one of them removed the
        // control.
        if (tapped && tapped->alive()) call(tapped->tap_);
    });
}

void Stage::cancelPress() {
    // With no tap target, release runs its handlers but finds nothing to tap.
    cancelTap();
    release();
}

void Stage::beginDrag(Node& node) {
    if (!fingerDown_ || !node.parent_) return;
    dragged_ = &node;
    dragOffset_ = node.position() - node.parent_->toStage().unapply(finger_);
}

Text* Stage::focusedText() const {
    Text* text = focus_ && focus_->showing() ? std::get_if<Text>(&focus_->appearance_.look) : nullptr;
    return text && text->editable ? text : nullptr;
}

const Node* Stage::focus() const {
    // A focused input that is hidden or no longer editable is not reported, though focus_ still
    // points to it.
    return focusedText() ? focus_ : nullptr;
}

void Stage::type(const std::string& typed) {
    Text* text = focusedText();
    if (!text) return;
    std::u32string points = decode(text->words);
    for (char32_t point : decode(typed)) {
        // The limit counts code points, not bytes, and control characters below the space are
        // dropped. With limit 5 and 4 points present, typing "ab" adds only "a".
        if (point >= U' ' && std::ssize(points) < text->limit) points += point;
    }
    text->words = encode(points);
}

void Stage::backspace() {
    Text* text = focusedText();
    if (!text || text->words.empty()) return;
    // Decoded first, so that a whole code point goes and not just its last byte.
    std::u32string points = decode(text->words);
    points.pop_back();
    text->words = encode(points);
}

}  // namespace vorlane
