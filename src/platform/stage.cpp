/*
 * Builds the tree of nodes from blueprints, moves it on by ticks and runs handlers as events.
 * Building attaches a node to its parent before filling it, so that set-up code meets a node
 * already in the tree, and starting comes only once the whole branch stands. Changes made
 * meanwhile just mark the ticking list or the panels as out of date. The next tick renews the
 * former, and the end of the outermost event settles the latter and then frees what was removed.
 */
#include "platform/stage.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/blueprint.h"
#include "platform/kit.h"
#include "platform/log.h"

namespace vorlane {

Stage::Stage(Factory factory)
    : factory_(std::move(factory)), root_(std::make_unique<Node>()), standIn_(std::make_unique<Clip>()) {
    // Neither of these passes through build, so both get here the stage and the blueprint that
    // code such as ticks reads without a null check.
    for (Node* node : {root_.get(), static_cast<Node*>(standIn_.get())}) {
        node->stage_ = this;
        node->blueprint_ = &Blueprint::ofPart(Kit::of("kit"), {"group", {}, {}, {}});
    }
}

Stage::~Stage() = default;

Node& Stage::add(const Blueprint& blueprint, Node& parent) {
    Node& node = build(blueprint, parent);
    Clip::start(node);
    return node;
}

namespace {

const Blueprint& clipOf(const std::string& className) {
    return Blueprint::ofPart(Kit::of("kit"), {"clip", {{"class", className}}, {}, {}});
}

/// Compiles the layouts that the clips within a blueprint name, as building it would.
void compileInnerLayouts(const Blueprint& blueprint) {
    for (const Blueprint& child : blueprint.children) {
        if (child.kind == Blueprint::Kind::clip && child.source.has("layout"))
            compileInnerLayouts(Blueprint::ofLayout(child.source["layout"]));
        compileInnerLayouts(child);
    }
}

}  // namespace

void Stage::open(const std::string& className, Node& parent, const std::function<void(Clip&)>& made) {
    Clip::start(build(clipOf(className), parent, made));
}

void Stage::prepareAhead(std::vector<std::pair<std::string, std::string>> classes) {
    ahead_ = std::move(classes);
    // Entries are taken from the back, so A, B, C is stored as C, B, A and A is still prepared
    // first.
    std::ranges::reverse(ahead_);
}

bool Stage::prepareNext() {
    if (ahead_.empty()) return false;
    // Moved into a local pair, since pop_back destroys the entry while its names are still needed.
    const auto [className, layout] = std::move(ahead_.back());
    ahead_.pop_back();
    clipOf(className);
    if (!layout.empty()) compileInnerLayouts(Blueprint::ofLayout(layout));
    // The call that prepares the last entry already returns false.
    return !ahead_.empty();
}

Node& Stage::build(const Blueprint& blueprint, Node& parent, const std::function<void(Clip&)>& made) {
    std::unique_ptr<Node> owned;
    std::string layout;
    if (blueprint.kind == Blueprint::Kind::clip) {
        const std::string& className = blueprint.source["class"];
        Made fresh = className.empty() ? Made{} : factory_(className);
        owned = fresh.clip ? std::move(fresh.clip) : std::make_unique<Clip>();
        // A layout named in the blueprint wins over the one that the factory gives for the class.
        layout = blueprint.source.has("layout") ? blueprint.source["layout"] : fresh.layout;
    } else {
        owned = std::make_unique<Node>();
    }

    Node& node = *parent.children_.emplace_back(std::move(owned));
    parent.forgetReach();
    tickersChanged();
    node.stage_ = this;
    node.parent_ = &parent;
    // Only the address is kept, so the blueprint must outlive the node.
    node.blueprint_ = &blueprint;
    node.name_ = blueprint.source["name"];
    node.appearance_ = blueprint.appearance;
    node.startLayoutTweens();
    if (blueprint.motion) followPlayhead(node, node.holder().page());

    if (Clip* clip = node.asClip()) {
        if (made) made(*clip);
        buildClip(*clip, layout);
        if (clip->isPanel()) {
            // An ancestor already marked has all of its own ancestors marked too, so the climb can
            // stop there.
            for (Node* around = &node; around && !around->panelWithin_; around = around->parent_)
                around->panelWithin_ = true;
            panelsChanged();
        }
    } else if (blueprint.kind == Blueprint::Kind::object) {
        buildChildren(blueprint, node);
    } else if (blueprint.covers(node.holder().page())) {
        node.placed_ = true;
        buildChildren(blueprint, node);
    }
    return node;
}

void Stage::buildChildren(const Blueprint& blueprint, Node& parent) {
    for (const Blueprint& child : blueprint.children) build(child, parent);
}

void Stage::buildClip(Clip& clip, const std::string& layout) {
    if (!layout.empty()) clip.layout_ = &Blueprint::ofLayout(layout);
    // The layout comes first, so the clip's own blueprint has the last word on the flags, and its
    // children lie above those of the layout. The page count is the larger: 3 and 1 give 3.
    for (const Blueprint* source : {clip.layout_, clip.blueprint_}) {
        if (!source) continue;
        clip.pageCount_ = std::max(clip.pageCount_, source->pageCount);
        clip.playing_ = source->source.flag("playing", clip.playing_);
        clip.panel_ = source->source.flag("panel", clip.panel_);
        clip.dialog_ = source->source.flag("dialog", clip.dialog_);
        buildChildren(*source, clip);
    }
    // The reach depends on the panel flag and the children, both changed above.
    clip.forgetReach();
    clip.setUp();
}

void Stage::followPlayhead(Node& node, int page) {
    if (!node.blueprint_->motion) return;
    Appearance& appearance = node.appearance_;
    const Pose pose = node.blueprint_->motion->at(page, {appearance.place, appearance.alpha});
    appearance.place = pose.place;
    appearance.alpha = pose.alpha;
    node.forgetReach();
}

void Stage::run(const Action& action) {
    // A tick's handlers run at depth 2, so what they remove stays allocated, and can still be
    // asked whether it is alive, until the depth is back to 0.
    ++eventDepth_;
    try {
        action();
    } catch (const std::exception& error) {
        bug(error.what());
    }
    if (--eventDepth_ > 0) return;
    settlePanels();
    freeRetired();
}

void Stage::settlePanels() {
    // The mark is cleared before the walk, so a change made during it is kept for the next event.
    if (std::exchange(panelsChanged_, false)) settlePanelsWithin(*root_);
}

void Stage::settlePanelsWithin(Node& node) {
    // A waiting panel is visited although hidden, or it could never be shown again.
    if (!node.panelWithin_ || (!node.appearance_.visible && !node.waiting_)) return;
    if (const Clip* clip = node.asClip(); clip && clip->isPanel())
        node.wait(clip->isOpen() && node.coveredBy(false));
    for (const auto& each : node.children_) settlePanelsWithin(*each);
}

void Stage::freeRetired() {
    if (retired_.empty()) return;
    // These pointers must be cleared while the retired nodes still exist, since alive reads the
    // node.
    for (Node** watched : {&tapTarget_, &dragged_, &focus_}) {
        if (*watched && !(*watched)->alive()) *watched = nullptr;
    }
    std::erase_if(held_, [](const Node* node) { return !node->alive(); });
    retired_.clear();
}

bool Stage::ticks(Node& node) {
    const Clip* clip = node.blueprint_->kind == Blueprint::Kind::clip ? node.asClip() : nullptr;
    return !node.timers_.empty() || (clip && clip->playing());
}

void Stage::collectTicking(Node& node) {
    if (ticks(node)) ticking_.push_back(&node);
    for (const auto& each : node.children_) collectTicking(*each);
}

void Stage::tick() {
    ++now_;
    if (std::exchange(tickersChanged_, false)) {
        ticking_.clear();
        collectTicking(*root_);
    } else {
        std::erase_if(ticking_, [](Node* node) { return !ticks(*node); });
    }
    run([this] {
        // Building a node here only marks the list, so the loop's iterators stay valid and a new
        // node first ticks on the next tick.
        for (Node* node : ticking_) {
            // An event for each node, so that one that throws does not keep the rest from their
            // tick.
            run([node] {
                if (Clip* clip = node->asClip(); clip && clip->alive()) clip->advance();
                node->runTimers();
            });
        }
    });
}

}  // namespace vorlane
