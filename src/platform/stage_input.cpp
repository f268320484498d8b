// The members of Stage that follow the finger and the keyboard.

#include "platform/stage.h"
#include "platform/strings.h"

namespace vorlane {
namespace {

/// Calls a copy, since a handler may wire its own control anew.
void call(Action handler) {
    if (handler) handler();
}

}  // namespace

Node* Stage::hit(Point point) const {
    return kStageRect.contains(point) ? hitWithin(*root_, point, nullptr) : nullptr;
}

Node* Stage::hitWithin(Node& node, Point outer, Node* listener) const {
    const Appearance& appearance = node.appearance_;
    if (!appearance.visible) return nullptr;
    const Point point = appearance.place.unapply(outer);
    const bool inside = Rect::around({}, appearance.size).contains(point);
    if (appearance.clipped && !inside) return nullptr;

    // What lies inside a control is part of that control.
    if (node.listens() || !node.enabled_) listener = &node;
    for (auto each = node.children_.rbegin(); each != node.children_.rend(); ++each) {
        if (Node* found = hitWithin(**each, point, listener)) return found;
    }
    if (node.blocksStage()) return &node;
    if (!inside) return nullptr;
    return listener ? listener : appearance.solid ? &node : nullptr;
}

const Node* Stage::pressed() const {
    return tapTarget_ && tapTarget_->tap_ && hit(finger_) == tapTarget_ ? tapTarget_ : nullptr;
}

void Stage::press(Point point) {
    cancelPress();
    finger_ = point;
    fingerDown_ = true;
    Node* target = hit(point);
    focus_ = nullptr;
    if (!target || !target->enabled_) return;
    focus_ = tapTarget_ = target;
    if (!focusedText()) focus_ = nullptr;
    for (Node* node = target; node; node = node->parent_) {
        if (node->press_ || node->release_) held_.push_back(node);
    }
    run([this] {
        for (Node* node : std::vector(held_)) {
            if (node->alive()) call(node->press_);
        }
    });
}

void Stage::move(Point point) {
    finger_ = point;
    if (dragged_) dragged_->moveTo(dragged_->parent_->toStage().unapply(point) + dragOffset_);
}

void Stage::release() {
    if (!fingerDown_) return;
    Node* tapped = pressed() && tapTarget_->enabled_ ? tapTarget_ : nullptr;
    fingerDown_ = false;
    tapTarget_ = dragged_ = nullptr;
    run([this, tapped] {
        for (Node* node : std::exchange(held_, {})) {
            if (node->alive()) call(node->release_);
        }
        if (tapped && tapped->alive()) call(tapped->tap_);
    });
}

void Stage::cancelPress() {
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
    return focusedText() ? focus_ : nullptr;
}

void Stage::type(const std::string& typed) {
    Text* text = focusedText();
    if (!text) return;
    std::u32string points = decode(text->words);
    for (char32_t point : decode(typed)) {
        if (point >= U' ' && std::ssize(points) < text->limit) points += point;
    }
    text->words = encode(points);
}

void Stage::backspace() {
    Text* text = focusedText();
    if (!text || text->words.empty()) return;
    std::u32string points = decode(text->words);
    points.pop_back();
    text->words = encode(points);
}

}  // namespace vorlane
