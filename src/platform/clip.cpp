/*
 * Moves a clip between its pages and keeps the objects on show in step with the playhead. Entering
 * a page ends the old page's timers, places the new objects, runs the page's action and then
 * starts the clips inside that have not entered a page yet. All this happens within the call, so
 * an action may send the clip on before the outer call returns.
 */
#include "platform/clip.h"

#include "platform/blueprint.h"
#include "platform/kit.h"
#include "platform/log.h"
#include "platform/stage.h"

namespace vorlane {

std::optional<int> Clip::numberOf(const Page& page) const {
    if (!page.named) {
        return page.number >= 1 && page.number <= pageCount_ ? std::optional(page.number) : std::nullopt;
    }
    // The clip's own labels come before those of its layout file, and these before its element's.
    if (const auto own = ownLabels_.find(page.label); own != ownLabels_.end()) return own->second;
    for (const Blueprint* source : {layout_, blueprint_}) {
        if (!source) continue;
        if (const auto found = source->labels.find(page.label); found != source->labels.end())
            return found->second;
    }
    return std::nullopt;
}

std::optional<int> Clip::checked(const Page& page) const {
    const auto number = numberOf(page);
    if (!number && this != &stage_->standIn()) {
        bug(kit().name() + ": \"" + path() + "\" has no page " +
            (page.named ? page.label : std::to_string(page.number)));
    }
    return number;
}

const Kit& Clip::kit() const {
    return *(layout_ ? layout_ : blueprint_)->kit;
}

void Clip::go(const Page& page) {
    const auto number = checked(page);
    if (!number) return;
    // Cleared before the page is entered, so that a play() in the page's action lasts.
    playing_ = false;
    if (*number != page_) enter(*number, Arrival::jump);
}

void Clip::next() {
    // On the last page this only stops the clip, as go() does not enter the page already shown.
    go(page_ < pageCount_ ? page_ + 1 : page_);
}

void Clip::play(const Page& page) {
    const auto number = checked(page);
    if (!number) return;
    play();
    if (*number != page_) enter(*number, Arrival::jump);
}

void Clip::play() {
    playing_ = true;
    stage_->tickersChanged();
}

void Clip::replay(const Page& page) {
    const auto number = checked(page);
    if (!number) return;
    play();
    enter(*number, Arrival::jump);
}

void Clip::onPage(const Page& page, Action action) {
    if (const auto number = checked(page)) actions_[*number] = std::move(action);
}

void Clip::onPages(int first, int last, const Action& action) {
    for (int number = first; number <= last; ++number) onPage(number, action);
}

Node& Clip::thisPage() {
    if (!pageTimers_) pageTimers_ = &add("group");
    return *pageTimers_;
}

void Clip::start(Node& tree) {
    std::vector<Clip*> waiting;
    const auto collect = [&waiting](Node& node, const auto& self) -> void {
        if (Clip* clip = node.asClip(); clip && clip->visits_ == 0) waiting.push_back(clip);
        for (const auto& each : node.children_) self(*each, self);
    };
    collect(tree, collect);
    // The clips are gathered beforehand, as actions may change the tree. Each is checked again
    // because an earlier action may have entered one of its pages or removed it.
    for (Clip* clip : waiting) {
        if (clip->visits_ == 0 && clip->alive()) clip->runAction();
    }
}

void Clip::enter(int number, Arrival arrival) {
    if (pageTimers_) std::exchange(pageTimers_, nullptr)->remove();
    if (panel_) stage_->panelsChanged();
    page_ = number;
    placePages(*this, arrival);
    runAction();
    start(*this);
}

void Clip::runAction() {
    // Counted before the action runs, so that a start() from within it passes this clip over.
    ++visits_;
    enteredAt_ = stage_->now();
    if (const auto found = actions_.find(page_); found != actions_.end()) {
        const Action action = found->second;  // A copy, since it may replace itself.
        action();
    }
}

void Clip::placePages(Node& within, Arrival arrival) {
    for (std::size_t i = 0; i < within.children_.size(); ++i) {
        Node& node = *within.children_[i];
        const Blueprint& blueprint = *node.blueprint_;
        stage_->followPlayhead(node, page_);
        // A clip inside has a playhead of its own, so its pages are left alone.
        if (node.asClip()) continue;
        if (blueprint.kind == Blueprint::Kind::page) {
            const bool wanted = blueprint.covers(page_);
            // Where one page element covers both 3 and 4, playing from 3 to 4 leaves its objects
            // be, while go(4) makes them afresh unless it is kept.
            const bool stays = wanted && node.placed_ && (blueprint.kept || arrival == Arrival::step);
            if (!stays) {
                node.removeChildren();
                node.placed_ = wanted;
                if (wanted) {
                    node.startLayoutTweens();
                    stage_->buildChildren(blueprint, node);
                }
                continue;
            }
        }
        placePages(node, arrival);
    }
}

// With 5 pages, page 4 leads to 5, and 5 % 5 + 1 leads back to 1.
void Clip::advance() {
    // A page entered during this very tick is shown for a tick of its own first.
    if (playing_ && pageCount_ > 1 && enteredAt_ != stage_->now())
        enter(page_ % pageCount_ + 1, Arrival::step);
}

bool Clip::blocksStage() const {
    return panel_ && page_ != 1 && !letsTapsThrough(*this);
}

bool Clip::letsTapsThrough(const Node& within) const {
    for (const auto& each : within.children_) {
        // Only this clip's own pages count, at any depth, not those of clips inside it.
        if (each->asClip()) continue;
        if ((each->placed_ && each->blueprint_->through) || letsTapsThrough(*each)) return true;
    }
    return false;
}

}  // namespace vorlane
