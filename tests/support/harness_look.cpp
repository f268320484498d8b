// The members of Harness that look at the stage as a player does.

#include <algorithm>
#include <stdexcept>

#include "platform/fonts.h"
#include "platform/stage.h"
#include "platform/typesetter.h"
#include "support/harness.h"

namespace vorlane {
namespace {

constexpr double kSmallestControl = 43.5;
constexpr double kSmallestText = 13;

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
/// again.
const char* textBlemish(const Node& node) {
    static std::map<std::pair<const Element*, std::string>, const char*> verdicts;
    const Text& text = std::get<Text>(node.appearance().look);
    const auto [verdict, fresh] = verdicts.try_emplace({&node.element(), text.words});
    if (fresh && !text.editable) {
        if (typeset(text, node.size()).overflows) verdict->second = "overflows its box";
        if (!fonts::canDraw(text.font, text.words)) verdict->second = "has a character that no font draws";
        if (text.size < kSmallestText && node.element().tag != "emoji") verdict->second = "is set too small";
    }
    return verdict->second;
}

}  // namespace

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
    // From the middle outwards, since part of a control may be covered.
    static constexpr double kShares[] = {0.5, 0.3, 0.7, 0.12, 0.88};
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

std::vector<const Node*> Harness::visibleTexts() const {
    std::vector<const Node*> found;
    visitVisible(palco_->stage().root(), [&found](const Node& node) {
        const auto* text = std::get_if<Text>(&node.appearance().look);
        if (text && !text->words.empty()) found.push_back(&node);
    });
    return found;
}

std::vector<std::string> Harness::blemishes() const {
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
    return found;
}

}  // namespace vorlane
