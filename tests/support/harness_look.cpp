// The members of Harness that look at the stage as a player does.

#include <algorithm>

#include "platform/fonts.h"
#include "platform/stage.h"
#include "platform/typesetter.h"
#include "support/harness.h"

namespace vorlane {
namespace {

constexpr double kSmallestControl = 43.5;
constexpr double kSmallestText = 13;

void walk(const Node& node, bool visibleOnly, const std::function<void(Node&)>& visit) {
    if (visibleOnly && !node.visible()) return;
    visit(const_cast<Node&>(node));
    for (const auto& child : node.children()) walk(*child, visibleOnly, visit);
}

bool within(const Node* node, const Node& outer) {
    return node && (node == &outer || within(node->parent(), outer));
}

}  // namespace

std::optional<Point> Harness::reach(std::string_view path) const {
    Node* target = find(path);
    return target ? reach(*target) : std::nullopt;
}

std::optional<Point> Harness::reach(Node& target) const {
    const Rect box = target.bounds().intersection(kStageRect);
    if (!target.showing() || box.empty()) return std::nullopt;
    const auto reaches = [&](const Node* hit) {
        if (!hit || !hit->listens() || !hit->enabled()) return false;
        return target.listens() ? hit == &target : within(hit, target) || within(&target, *hit);
    };
    // From the middle outwards, since part of a control may be covered.
    static constexpr double kShares[] = {0.5, 0.3, 0.7, 0.12, 0.88};
    for (double down : kShares) {
        for (double across : kShares) {
            const Point point{box.left + box.width() * across, box.top + box.height() * down};
            if (reaches(palco_->stage().hit(point))) return point;
        }
    }
    return std::nullopt;
}

std::vector<Control> Harness::controls() const {
    std::vector<Control> found;
    walk(palco_->stage().root(), true, [&](Node& node) {
        if (!node.listens()) return;
        if (const auto point = reach(node)) found.push_back({&node, node.path(), *point});
    });
    return found;
}

std::vector<const Node*> Harness::visibleTexts() const {
    std::vector<const Node*> found;
    walk(palco_->stage().root(), true, [&found](const Node& node) {
        const auto* text = std::get_if<Text>(&node.appearance().look);
        if (text && !text->words.empty()) found.push_back(&node);
    });
    return found;
}

std::vector<std::string> Harness::blemishes() const {
    return blemishesOf(palco_->stage().root(), true);
}

std::vector<std::string> blemishesOf(const Node& tree, bool visibleOnly) {
    std::vector<std::string> found;
    walk(tree, visibleOnly, [&found](const Node& node) {
        if (node.listens()) {
            // A prop that its animation is still growing is judged by its full size.
            const Rect box = node.bounds();
            const double side = std::max(std::min(box.width(), box.height()),
                                         std::min(node.size().width, node.size().height));
            if (!box.empty() && side < kSmallestControl)
                found.push_back(node.path() + " is too small for a finger");
        }
        const auto* text = std::get_if<Text>(&node.appearance().look);
        if (!text || text->words.empty() || text->editable) return;
        const auto report = [&](const char* what) {
            found.push_back(node.path() + " \"" + text->shown() + "\" " + what);
        };
        if (typeset(*text, node.size()).overflows) report("overflows its box");
        if (!fonts::canDraw(text->font, text->words)) report("has a character that no font draws");
        if (text->size < kSmallestText && node.element().tag != "emoji") report("is set too small");
    });
    return found;
}

}  // namespace vorlane
