#include "platform/node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/blueprint.h"
#include "platform/clip.h"
#include "platform/kit.h"
#include "platform/log.h"
#include "platform/stage.h"

namespace vorlane {

Node& Node::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

std::string Node::path() const {
    const std::string outer = parent_ ? parent_->path() : "";
    // Unnamed objects leave no trace: `menu`, an unnamed group and `ok` give `menu.ok`.
    return outer.empty() || name_.empty() ? outer + name_ : outer + "." + name_;
}

Clip& Node::holder() const {
    for (Node* node = parent_; node; node = node->parent_) {
        if (Clip* clip = node->asClip()) return *clip;
    }
    return stage_->standIn();
}

const Element& Node::element() const {
    return blueprint_->source;
}

Node* Node::findNamed(std::string_view name) const {
    for (const auto& each : children_) {
        if (each->name_ == name) return each.get();
    }
    // Only unnamed children are searched further, so a named one hides what it holds, which then
    // needs a dotted path. Direct children win over deeper ones.
    for (const auto& each : children_) {
        if (!each->name_.empty()) continue;
        if (Node* found = each->findNamed(name)) return found;
    }
    return nullptr;
}

Node* Node::find(std::string_view path) const {
    const auto dot = path.find('.');
    Node* first = path.empty() ? nullptr : findNamed(path.substr(0, dot));
    return first && dot != path.npos ? first->find(path.substr(dot + 1)) : first;
}

Node& Node::child(std::string_view path) const {
    if (Node* found = find(path)) return *found;
    if (this != &stage_->standIn())
        bug(blueprint_->kit->name() + ": no child " + std::string(path) + " in \"" + this->path() + "\"");
    return stage_->standIn();
}

Clip& Node::clip(std::string_view path) const {
    if (Clip* found = child(path).asClip()) return *found;
    bug(blueprint_->kit->name() + ": " + std::string(path) + " is not a clip");
    return stage_->standIn();
}

void Node::throwMissing(std::string_view path) const {
    throw std::logic_error(blueprint_->kit->name() + ": no child " + std::string(path) +
                           " of the class asked for");
}

// A clip builds from its own kit, other objects from that of their blueprint. The position is
// added to the one that the part sets, and the start comes last.
Node& Node::add(const std::string& part, Point position, const Attributes& attributes) {
    const Clip* own = asClip();
    const Kit& kit = own ? own->kit() : *blueprint_->kit;
    Node& added = stage_->build(Blueprint::ofPart(kit, {part, attributes, {}, {}}), *this);
    added.moveBy(position);
    Clip::start(added);
    return added;
}

void Node::remove() {
    if (removed_ || !parent_) return;
    if (holdsPanel()) stage_->panelsChanged();
    removed_ = true;
    parent_->forgetReach();
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // The stage takes over ownership here, and the lines below still read this object, so `retire`
    // must not destroy it at once. The erase removes only the emptied pointer.
    stage_->retire(std::move(*self));
    siblings.erase(self);
    stage_->tickersChanged();
}

void Node::removeChildren() {
    while (!children_.empty()) children_.back()->remove();
}

void Node::bringToFront() {
    if (removed_ || !parent_) return;
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // The others keep their order: moving b in a, b, c, d gives a, c, d, b.
    std::rotate(self, self + 1, siblings.end());
    stage_->tickersChanged();
    stage_->panelsChanged();
}

// Climbs from the object to the root and at each level asks only the siblings above it, as those
// beneath cannot cover it.
bool Node::coveredBy(bool dialogs) const {
    for (const Node* node = this; node->parent_; node = node->parent_) {
        const auto& siblings = node->parent_->children_;
        const auto self = std::ranges::find(siblings, node, &std::unique_ptr<Node>::get);
        for (auto above = self + 1; above != siblings.end(); ++above) {
            if ((*above)->coversBeneath(dialogs)) return true;
        }
    }
    return false;
}

bool Node::coversBeneath(bool dialogs) const {
    // An object hidden because it waits still counts as covering; one hidden for another reason
    // does not, nor does anything in it.
    if (!panelWithin_ || (!appearance_.visible && !waiting_)) return false;
    const auto* clip = dynamic_cast<const Clip*>(this);
    if (blocksStage() && (dialogs || !clip->dialog_)) return true;
    return std::ranges::any_of(children_,
                               [dialogs](const auto& child) { return child->coversBeneath(dialogs); });
}

bool Node::holdsPanel() const {
    return panelWithin_;
}

void Node::wait(bool covered) {
    if (covered == waiting_) return;
    waiting_ = covered;
    appearance_.visible = !covered;
    // A panel that stops waiting pops in as it would have on opening.
    if (!covered) startLayoutTweens();
    forgetReach();
}

bool Node::alive() const {
    // Removal marks only the object itself, so whatever it holds has to ask upwards.
    return !removed_ && (!parent_ || parent_->alive());
}

Node& Node::moveTo(Point position) {
    appearance_.place.origin = position;
    forgetReach();
    return *this;
}

Node& Node::glideTo(Point target, int ticks) {
    // Each step covers a share of what is left, so the object lands on the target exactly.
    for (int step = 1; step <= ticks; ++step) {
        const double left = ticks - step;
        // The distance left shrinks by the square of left / (left + 1), which slows the object
        // towards the end: over 3 ticks, 4/9, 1/9 and then 0 of the way remain. Each step reads
        // the position afresh, so a move in between does not change where the glide ends.
        const double share = 1 - left * left / ((left + 1) * (left + 1));
        after(step, [this, target, share] { moveTo(target - (target - position()) * (1 - share)); });
    }
    return *this;
}

Node& Node::setScale(double scaleX, double scaleY) {
    appearance_.place.scaleX = scaleX;
    appearance_.place.scaleY = scaleY;
    forgetReach();
    return *this;
}

Node& Node::setRotation(double degrees) {
    appearance_.place.degrees = degrees;
    forgetReach();
    return *this;
}

Node& Node::setSize(Size size) {
    appearance_.size = size;
    forgetReach();
    return *this;
}

void Node::forgetReach() {
    reach_.known = false;
    // The holder's reach depends on this object even where it left the object out, as a hidden one. Further
    // out, the walk stops at a holder whose reach is not known, as none that is known was worked out from it.
    for (Node* node = parent_; node && node->reach_.known; node = node->parent_) node->reach_.known = false;
}

Transform Node::toStage() const {
    return parent_ ? parent_->toStage() * appearance_.place : appearance_.place;
}

Rect Node::bounds() const {
    return boundsUnder(parent_ ? parent_->toStage() : Transform{});
}

Rect Node::boundsUnder(const Transform& outer) const {
    const Transform place = outer * appearance_.place;
    // An unscaled object of 40 by 20 at (100, 50) gives 80 to 120 across and 40 to 60 down,
    // whatever its children do. Without a size the visible children decide, and with none of those
    // the box is empty.
    if (!size().empty()) return place.apply(Rect::around({}, size()));
    Rect box;
    for (const auto& each : children_) {
        if (each->visible()) box = box.united(each->boundsUnder(place));
    }
    return box;
}

Node& Node::onTap(Action action) {
    tap_ = std::move(action);
    return *this;
}

Node& Node::onPress(Action action) {
    press_ = std::move(action);
    return *this;
}

Node& Node::onRelease(Action action) {
    release_ = std::move(action);
    return *this;
}

Node& Node::setEnabled(bool enabled) {
    enabled_ = enabled;
    return setGrey(!enabled);
}

bool Node::listens() const {
    const auto* words = std::get_if<Text>(&appearance_.look);
    return tap_ || press_ || release_ || (words && words->editable);
}

void Node::startDrag() {
    stage_->beginDrag(*this);
}

void Node::stopDrag() {
    if (dragged()) stage_->endDrag();
}

bool Node::dragged() const {
    return stage_->dragged() == this;
}

void Node::every(int ticks, Action action) {
    timers_.push_back(std::make_shared<Timer>(Timer{stage_->now() + ticks, ticks, std::move(action)}));
    stage_->tickersChanged();
}

void Node::after(int ticks, Action action) {
    // A period of 0 marks a timer that runs once.
    timers_.push_back(std::make_shared<Timer>(Timer{stage_->now() + ticks, 0, std::move(action)}));
    stage_->tickersChanged();
}

void Node::cancelTimers() {
    // Timers are only marked here, as `runTimers` may be walking the list; it drops them when it
    // is done.
    for (const auto& timer : timers_) timer->over = true;
}

// Timers added by a callback wait for the next call, as the count is taken first. The walk stops
// when a callback removes the object or one that holds it.
void Node::runTimers() {
    // A callback may add timers, so the list is walked by index and each timer held while it runs.
    for (std::size_t i = 0, count = timers_.size(); i < count && alive(); ++i) {
        const std::shared_ptr<Timer> timer = timers_[i];
        if (timer->over || timer->due > stage_->now()) continue;
        // The due time and `over` are set before the action, so that a `cancelTimers` within it is
        // not undone. The next run counts from now, so missed ones are not made up.
        timer->due = stage_->now() + timer->period;
        timer->over = timer->period == 0;
        timer->action();
    }
    std::erase_if(timers_, [](const auto& timer) { return timer->over; });
}

}  // namespace vorlane
