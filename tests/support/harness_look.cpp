// The members of Harness that look at the stage as a player does.

#include <algorithm>
#include <span>
#include <stdexcept>
#include <tuple>

#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/renderer.h"
#include "platform/stage.h"
#include "platform/typesetter.h"
#include "support/harness.h"

namespace vorlane {
namespace {

constexpr double kSmallestControl = 43.5;
constexpr double kSmallestText = 13;
/// Where a finger tries an object, from the middle outwards, since part of it may be covered.
constexpr double kShares[] = {0.5, 0.3, 0.7, 0.12, 0.88};

template <class Visit>
void visitVisible(Node& node, const Visit& visit) {
    if (!node.visible()) return;
    visit(node);
    for (const auto& child : node.children()) visitVisible(*child, visit);
}

bool within(const Node* node, const Node& outer) {
    return node && (node == &outer || within(node->parent(), outer));
}

/// What is wrong with a text, or null. Verdicts are kept, since a season shows the same texts again and
/// again. A text is judged by the size it is drawn at, once it has shrunk to fit its box.
const char* textBlemish(const Node& node) {
    using Key = std::tuple<const Element*, std::string, double, double, double>;
    static std::map<Key, const char*> verdicts;
    const Text& text = std::get<Text>(node.appearance().look);
    const Size box = node.size();
    const auto [verdict, fresh] =
        verdicts.try_emplace({&node.element(), text.words, text.size, box.width, box.height});
    if (fresh && !text.editable) {
        const TextBlock block = typeset(text, box);
        if (block.overflows) verdict->second = "overflows its box";
        if (!fonts::canDraw(text.font, text.words)) verdict->second = "has a character that no font draws";
        if (node.element().tag != "emoji" && block.size < kSmallestText)
            verdict->second = text.size < kSmallestText ? "is set too small" : "shrinks too small to fit";
    }
    return verdict->second;
}

/// The part of an object's box that can show: inside the stage and every clipped holder.
Rect shownBox(const Node& node) {
    Rect box = node.bounds().intersection(kStageRect);
    for (const Node* holder = node.parent(); holder; holder = holder->parent()) {
        if (holder->appearance().clipped) box = box.intersection(holder->bounds());
    }
    return box;
}

/// A text and a control that lies above it, with the part of the stage where their boxes meet.
struct Clash {
    Node* text;
    Node* control;
    Rect area;
};

/// True when a finger would land on some of a control, enabled or not. One under an open panel is part of
/// the scene behind it, and is judged when that scene is shown by itself.
bool exposed(const Stage& stage, const Node& control) {
    const Rect box = shownBox(control);
    for (double down : kShares) {
        for (double across : kShares) {
            const Node* hit = stage.hit({box.left + box.width() * across, box.top + box.height() * down});
            if (hit && within(hit, control)) return true;
        }
    }
    return false;
}

/// Where a control's box lies over a text's. A control's own words are no clash, and a see-through zone is
/// no control.
std::vector<Clash> boxClashes(Stage& stage, const std::set<std::pair<const Node*, std::string>>& moved) {
    std::vector<Node*> painted;  // In the order in which they are drawn.
    visitVisible(stage.root(), [&painted](Node& node) { painted.push_back(&node); });
    std::vector<Clash> found;
    for (auto text = painted.begin(); text != painted.end(); ++text) {
        const auto* words = std::get_if<Text>(&(*text)->appearance().look);
        if (!words || words->words.empty()) continue;
        const Rect textBox = shownBox(**text);
        for (auto control = text + 1; control != painted.end(); ++control) {
            if (!(*control)->listens() || (*control)->element().tag == "zone" || within(*text, **control))
                continue;
            const Rect area = textBox.intersection(shownBox(**control));
            if (area.empty() || !exposed(stage, **control) || moved.contains({*control, (*control)->path()}))
                continue;
            found.push_back({*text, *control, area});
        }
    }
    return found;
}

/// What a player reads at a glance and must not lose under an overlay: a title or a member's badge.
bool mustRead(const Node& node) {
    if (const auto* text = std::get_if<Text>(&node.appearance().look)) return text->heads();
    const Clip* clip = const_cast<Node&>(node).asClip();
    return clip && node.element()["class"] == "badge" && clip->page() > 1;
}

}  // namespace

std::vector<std::string> Harness::overlayBlemishes() {
    std::vector<std::string> found;
    Stage& stage = palco_->stage();
    std::vector<Node*> painted;
    visitVisible(stage.root(), [&painted](Node& node) { painted.push_back(&node); });
    const auto ofAnOverlay = [this](const Node* node) {
        return std::ranges::any_of(kOverlays,
                                   [&](const char* name) { return within(node, palco_->overlay(name)); });
    };
    for (std::size_t k = 0; k < std::size(kOverlays); ++k) {
        const std::string name = kOverlays[k];
        Clip& overlay = palco_->overlay(name);
        const Rect box = overlay.bounds();
        if (overlay.page() == 1 || !overlay.showing() || box.empty() || lastBounds_[name] != box) continue;
        if (box.intersection(kStageRect) != box) found.push_back(name + " runs off the window");
        for (std::size_t j = 0; j < k; ++j) {
            const Clip& below = palco_->overlay(kOverlays[j]);
            if (below.page() != 1 && below.showing() && below.overlaps(overlay))
                found.push_back(name + " lies over " + kOverlays[j]);
        }
        const Node* panel = nullptr;  // The last open panel, which hides from sight all painted before it.
        for (Node* node : painted) {
            if (Clip* clip = node->asClip(); clip && clip->isOpenPanel() && !ofAnOverlay(node)) panel = node;
        }
        bool behindPanel = panel != nullptr;
        const Node* control = nullptr;  // The last control met, whose own words are part of it.
        for (Node* node : painted) {
            if (node == panel) behindPanel = false;
            if (node->listens()) control = node;
            const bool ownWords = control && within(node, *control);
            const Rect area = shownBox(*node).intersection(box);
            if (area.empty() || ofAnOverlay(node)) continue;
            // The ribbon is small enough to find room beside the controls; a toast or a notice spares the
            // titles and the badges.
            const bool hidesControl = name == "faixar" && node->listens() && node->element().tag != "zone" &&
                                      shownBox(*node) != kStageRect && exposed(stage, *node);
            if (hidesControl ||
                (!behindPanel && !ownWords && mustRead(*node) && showsUnder(*node, overlay, area)))
                found.push_back(name + " hides " + node->path());
        }
    }
    return found;
}

std::optional<Point> Harness::reach(std::string_view path) const {
    Node* target = find(path);
    return target ? reach(*target) : std::nullopt;
}

std::optional<Point> Harness::reach(const Node& target) const {
    const Rect box = target.bounds().intersection(kStageRect);
    if (!target.showing() || box.empty()) return std::nullopt;
    const auto reaches = [&](const Node* hit) {
        if (!hit || !hit->listens() || !hit->enabled()) return false;
        return target.listens() ? hit == &target : within(hit, target) || within(&target, *hit);
    };
    std::vector<Point> points;
    for (double down : kShares) {
        for (double across : kShares)
            points.push_back({box.left + box.width() * across, box.top + box.height() * down});
    }
    const std::vector<Node*> hits = palco_->stage().hits(points);
    const auto first = std::ranges::find_if(hits, reaches);
    if (first == hits.end()) return std::nullopt;
    return points[first - hits.begin()];
}

Point Harness::pointOn(std::string_view path) const {
    const Node& target = node(path);
    if (const auto point = reach(target)) return *point;
    const Rect box = target.bounds().intersection(kStageRect);
    const Node* hit = palco_->stage().hit(box.centre());
    const bool covered = hit && !within(hit, target) && !within(&target, *hit);
    if (!target.showing() || box.empty() || covered)
        throw std::runtime_error(std::string(path) + " is hidden or covered");
    return box.centre();
}

std::vector<Node*> Harness::listeners() const {
    std::vector<Node*> found;
    visitVisible(palco_->stage().root(), [&found](Node& node) {
        if (node.listens()) found.push_back(&node);
    });
    return found;
}

std::vector<Control> Harness::controls() const {
    std::vector<Control> found;
    for (Node* node : listeners()) {
        if (const auto point = reach(*node)) found.push_back({node, node->path(), *point});
    }
    return found;
}

std::vector<Node*> Harness::visibleTexts() const {
    std::vector<Node*> found;
    visitVisible(palco_->stage().root(), [&found](Node& node) {
        const auto* text = std::get_if<Text>(&node.appearance().look);
        if (text && !text->words.empty()) found.push_back(&node);
    });
    return found;
}

bool Harness::saysWhatToTap() const {
    return std::ranges::any_of(visibleTexts(),
                               [](const Node* node) { return node->text().starts_with("Toque"); });
}

std::vector<std::string> Harness::blemishes() {
    std::vector<std::string> found;
    for (const Node* node : listeners()) {
        // A prop that its animation is still growing is judged by its full size.
        const Rect box = node->bounds();
        const double side =
            std::max(std::min(box.width(), box.height()), std::min(node->size().width, node->size().height));
        if (!box.empty() && side < kSmallestControl)
            found.push_back(node->path() + " is too small for a finger");
    }
    for (const Node* node : visibleTexts()) {
        if (const char* blemish = textBlemish(*node))
            found.push_back(node->path() + " \"" + node->text() + "\" " + blemish);
    }
    std::ranges::move(overlayBlemishes(), std::back_inserter(found));
    for (const Clash& clash : boxClashes(palco_->stage(), moved_)) {
        if (showsUnder(*clash.text, *clash.control, clash.area))
            found.push_back(clash.text->path() + " \"" + clash.text->text() + "\" lies under " +
                            clash.control->path());
    }
    return found;
}

double Harness::colourfulness(std::string_view path) {
    if (!atRest_) atRest_ = std::make_unique<Renderer>(1, false);
    atRest_->draw(palco_->stage());
    atRest_->afterFrame();
    const Rect box = node(path).bounds().intersection(kStageRect);
    const Picture drawn = atRest_->picture().cropped(box);
    double spread = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (const std::uint32_t pixel : std::span(drawn.row(y), drawn.width())) {
            const auto [weakest, strongest] =
                std::minmax({pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF});
            spread += strongest - weakest;
        }
    }
    return spread / std::max(1, drawn.width() * drawn.height());
}

bool Harness::showsUnder(Node& text, Node& control, const Rect& area) {
    // The text must show, and show more where the two meet once the control is taken away: a placeholder
    // that a piece covers whole is no clash, and neither are words that something else hides there.
    if (!changesWithout(text, shownBox(text))) return false;
    const double alpha = control.appearance().alpha;
    control.setAlpha(0);
    const bool hidden = changesWithout(text, area);
    control.setAlpha(alpha);
    return hidden;
}

bool Harness::shows(Node& node) {
    const std::vector<bool> seen = seenIn(node, shownBox(node));
    return std::ranges::find(seen, true) != seen.end();
}

bool Harness::hides(Node& cover, Node& words) {
    const Rect area = shownBox(words);
    const std::vector<bool> covered = seenIn(words, area);
    const double alpha = cover.appearance().alpha;
    cover.setAlpha(0);
    const std::vector<bool> bare = seenIn(words, area);
    cover.setAlpha(alpha);
    for (std::size_t pixel = 0; pixel < bare.size(); ++pixel) {
        if (bare[pixel] && !covered[pixel]) return true;
    }
    return false;
}

std::vector<bool> Harness::seenIn(Node& node, const Rect& area) {
    if (area.empty()) return {};
    const Picture with = draw(1).cropped(area);
    const double alpha = node.appearance().alpha;
    node.setAlpha(0);
    const Picture without = draw(1).cropped(area);
    node.setAlpha(alpha);
    std::vector<bool> seen;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) seen.push_back(with.row(y)[x] != without.row(y)[x]);
    }
    return seen;
}

bool Harness::changesWithout(Node& node, const Rect& area) {
    // Drawn at rest, a unit a pixel: an entrance that is still under way is judged by where it ends.
    if (!atRest_) atRest_ = std::make_unique<Renderer>(1, false);
    const auto drawn = [this, &area] {
        atRest_->draw(palco_->stage());
        atRest_->afterFrame();
        return atRest_->picture().cropped(area);
    };
    const Picture with = drawn();
    const double alpha = node.appearance().alpha;
    node.setAlpha(0);
    const Picture without = drawn();
    node.setAlpha(alpha);
    for (int y = 0; y < with.height(); ++y) {
        if (!std::equal(with.row(y), with.row(y) + with.width(), without.row(y))) return true;
    }
    return false;
}

}  // namespace vorlane
