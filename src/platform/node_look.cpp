// The members of Node that change how it looks.

#include "platform/blueprint.h"
#include "platform/clip.h"
#include "platform/kit.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/stage.h"
#include "platform/strings.h"

namespace vorlane {
namespace {

// Searches depth first: the node's own look, then each child with all beneath it, in child order.
// With `mainOnly`, a text not marked as main is passed over and the search goes on below it.
const Text* firstText(const Node& node, bool mainOnly) {
    const auto* text = std::get_if<Text>(&node.appearance().look);
    if (text && (text->main || !mainOnly)) return text;
    for (const auto& each : node.children()) {
        if (const Text* found = firstText(*each, mainOnly)) return found;
    }
    return nullptr;
}

}  // namespace

std::string Text::shown() const {
    // Decoding first gives one bullet for each code point rather than each byte, so a two-byte "é"
    // shows as one. Masking wins over capitals.
    if (masked) return encode(std::u32string(decode(words).size(), U'•'));
    return capitals ? upper(words) : words;
}

bool Node::showing() const {
    return visible() && (!parent_ || parent_->showing());
}

Node& Node::setVisible(bool visible) {
    // Must read the old flag before the next line overwrites it: showing an object that is already
    // visible leaves its running tweens alone.
    if (visible && !appearance_.visible) startLayoutTweens();
    appearance_.visible = visible;
    // What the code asks for wins over waiting; a panel shown while covered waits again.
    waiting_ = false;
    if (holdsPanel()) stage_->panelsChanged();
    forgetReach();
    return *this;
}

Node& Node::setAlpha(double alpha) {
    appearance_.alpha = alpha;
    return *this;
}

Node& Node::setTint(const std::string& color) {
    appearance_.tint = blueprint_->kit->color(color);
    return *this;
}

Node& Node::setGrey(bool grey) {
    appearance_.grey = grey;
    return *this;
}

Node& Node::setColor(const std::string& color) {
    const Color value = blueprint_->kit->color(color);
    if (auto* shape = std::get_if<Shape>(&appearance_.look)) {
        // Both ends of the fill get the one colour, so a shape with two becomes plain.
        shape->fill = shape->fillBottom = value;
    } else if (Text* words = mainText()) {
        words->color = value;
    }
    return *this;
}

Node& Node::setDrawing(const std::string& drawing) {
    const Size natural = drawingSize(drawing);
    if (auto* image = std::get_if<Drawing>(&appearance_.look)) {
        image->source = drawing;
        // Only an object without a size takes the drawing's own; any other keeps its box.
        if (size().empty()) setSize(natural);
    } else if (this != &stage_->standIn()) {
        bug(path() + " is not an image");
    }
    return *this;
}

// A text marked as main wins even when an unmarked one comes before it, hence the two passes. The
// result is null when neither finds any, so callers must check it.
Text* Node::mainText() const {
    const Text* found = firstText(*this, true);
    if (!found) found = firstText(*this, false);
    if (!found && this != &stage_->standIn()) bug(path() + " has no text");
    return const_cast<Text*>(found);
}

const std::string& Node::text() const {
    static const std::string none;
    const Text* found = mainText();
    return found ? found->words : none;
}

std::string Node::shownText() const {
    const Text* found = mainText();
    return found ? found->shown() : "";
}

Node& Node::setText(std::string words) {
    if (Text* found = mainText()) found->words = std::move(words);
    return *this;
}

Node& Node::setEditable(bool editable) {
    if (Text* found = mainText()) found->editable = editable;
    return *this;
}

Node& Node::animate(const std::string& name, int delay) {
    if (const Tween* tween = blueprint_->kit->tween(name)) {
        // Playing a tween again restarts it; left in the list, the old run would add to the new
        // one in `pose`.
        std::erase_if(animations_, [tween](const Animation& each) { return each.tween == tween; });
        animations_.push_back({tween, stage_->now() + delay});
    }
    return *this;
}

Node& Node::stopAnimating() {
    animations_.clear();
    return *this;
}

void Node::startLayoutTweens() {
    // An object whose layout has no tweens keeps the ones it is running, yet its children are
    // still visited.
    if (!blueprint_->tweens.empty()) animations_.clear();
    for (const Tween* tween : blueprint_->tweens)
        animations_.push_back({tween, stage_->now() + blueprint_->delay});
    for (const auto& each : children_) each->startLayoutTweens();
}

Pose Node::pose() const {
    Pose sum;
    for (const Animation& animation : animations_) {
        const Pose pose = animation.tween->at(static_cast<double>(stage_->now() - animation.start));
        // Places combine in the order the tweens were added, and alphas multiply: two tweens at
        // 0.5 give 0.25.
        sum = {sum.place * pose.place, sum.alpha * pose.alpha};
    }
    return sum;
}

}  // namespace vorlane
