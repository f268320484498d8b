#include "platform/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/stage.h"

namespace vorlane {
namespace {

constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kPressedTint{215, 210, 225, 255};
constexpr double kPressedScale = 0.95;
constexpr double kWidestPressable = 500;  ///< Anything wider is an area of the screen, not a button.
constexpr double kScaleSteps = 20;        ///< An object that grows is rasterised again at each twentieth.
constexpr std::size_t kCachedScreens = 14;
constexpr std::size_t kLookAhead = 64;

Color multiplied(Color a, Color b) {
    const auto product = [](int p, int q) { return static_cast<std::uint8_t>(p * q / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

Rect outwards(const Rect& box) {
    return {std::floor(box.left), std::floor(box.top), std::ceil(box.right), std::ceil(box.bottom)};
}

Rect nearest(const Rect& box) {
    return {std::round(box.left), std::round(box.top), std::round(box.right), std::round(box.bottom)};
}

bool isFlat(const Shape& shape) {
    return !shape.oval && shape.radius == 0 && shape.line == 0 && shape.fill == shape.fillBottom;
}

/// Adds a box to a list in which none overlap, so that no pixel is painted twice.
void addMerged(std::vector<Rect>& areas, Rect area) {
    for (std::size_t i = 0; i < areas.size();) {
        if (areas[i].overlaps(area)) {
            area = area.united(areas[i]);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    areas.push_back(area);
}

}  // namespace

Renderer::Renderer(double scale)
    : scale_(scale),
      picture_(static_cast<int>(std::lround(kStageSize.width * scale)),
               static_cast<int>(std::lround(kStageSize.height * scale))) {}

std::vector<Rect> Renderer::draw(const Stage& stage) {
    previous_.swap(strokes_);
    strokes_.assign(1, {nullptr, {}, kBlack, picture_.rect()});
    pressed_ = stage.pressed();
    focus_ = stage.focus();
    collect(stage.root(), {{{}, scale_, scale_}, 1, kWhite, 1, false, picture_.rect()});
    const std::vector<Rect> areas = damage();
    for (const Rect& area : areas) repaint(area);
    sprites_.endFrame(picture_.bytes() * kCachedScreens);
    return areas;
}

void Renderer::collect(const Node& node, Context context) {
    const Appearance& appearance = node.appearance();
    if (!appearance.visible) return;
    const Pose pose = node.pose();
    context.alpha *= appearance.alpha * pose.alpha;
    if (context.alpha <= 0) return;

    Transform place = appearance.place;
    context.restingScale *= std::max(std::abs(place.scaleX), std::abs(place.scaleY));
    place.origin = place.origin + pose.place.origin;
    place.scaleX *= pose.place.scaleX;
    place.scaleY *= pose.place.scaleY;
    place.degrees += pose.place.degrees;
    context.tint = multiplied(context.tint, appearance.tint);
    if (&node == pressed_ && node.bounds().width() < kWidestPressable) {
        context.tint = multiplied(context.tint, kPressedTint);
        if (!appearance.size.empty()) place = place * Transform{{}, kPressedScale, kPressedScale};
    }
    context.place = context.place * place;
    if (std::abs(context.place.scaleX * context.place.scaleY) < 1e-4) return;
    context.grey = context.grey || appearance.grey;
    if (appearance.clipped) {
        context.clip =
            context.clip.intersection(nearest(context.place.apply(Rect::around({}, appearance.size))));
    }

    if (&node == focus_) {
        Text typed = std::get<Text>(appearance.look);
        typed.words = typed.shown() + "|";
        typed.masked = false;
        addStroke(typed, appearance.size, context);
    } else {
        addStroke(appearance.look, appearance.size, context);
    }
    for (const auto& child : node.children()) collect(*child, context);
}

void Renderer::addStroke(const Look& look, Size box, const Context& context) {
    const auto* text = std::get_if<Text>(&look);
    const auto* drawing = std::get_if<Drawing>(&look);
    if (look.index() == 0 || box.empty() || (text && text->words.empty()) ||
        (drawing && drawing->source.empty()))
        return;
    const Rect extent = context.place.apply(Rect::around({}, box));
    if (!extent.overlaps(context.clip)) return;
    Color color = context.tint;
    color.a = static_cast<std::uint8_t>(color.a * std::min(context.alpha, 1.0));

    if (const auto* shape = std::get_if<Shape>(&look);
        shape && isFlat(*shape) && context.place.degrees == 0) {
        strokes_.push_back(
            {nullptr, {}, multiplied(shape->fill, color), nearest(extent).intersection(context.clip)});
        return;
    }

    const double scale = scale_ * std::max(1.0, std::round(context.restingScale * kScaleSteps)) / kScaleSteps;
    auto sprite = sprites_.get(look, box, scale, context.grey);
    Transform place = context.place * Transform{sprite->corner * (1 / scale), 1 / scale, 1 / scale};
    // At its own size a sprite is copied pixel for pixel, which is both sharper and faster.
    if (place.degrees == 0 && std::abs(place.scaleX - 1) < 1e-3 && std::abs(place.scaleY - 1) < 1e-3) {
        place = {{std::floor(place.origin.x + 0.5), std::floor(place.origin.y + 0.5)}};
    }
    const Rect area = outwards(place.apply(sprite->picture.rect())).intersection(context.clip);
    if (!area.empty()) strokes_.push_back({std::move(sprite), place, color, area});
}

std::vector<Rect> Renderer::damage() const {
    // Strokes that both frames have, in the same order, stay as they are; all others are repainted.
    std::vector<Rect> areas;
    auto old = previous_.begin();
    for (const Stroke& stroke : strokes_) {
        const auto horizon = old + std::min<std::ptrdiff_t>(kLookAhead, previous_.end() - old);
        const auto same = std::find(old, horizon, stroke);
        if (same == horizon) {
            addMerged(areas, stroke.area);
            continue;
        }
        for (; old != same; ++old) addMerged(areas, old->area);
        ++old;
    }
    for (; old != previous_.end(); ++old) addMerged(areas, old->area);
    std::erase_if(areas, [](const Rect& area) { return area.empty(); });
    return areas;
}

void Renderer::repaint(const Rect& area) {
    const auto hidesAll = [&area](const Stroke& stroke) {
        const bool opaque = !stroke.sprite || (stroke.sprite->picture.opaque() &&
                                               stroke.place == Transform{stroke.place.origin});
        return opaque && stroke.color.a == 255 && stroke.area.intersection(area) == area;
    };
    const auto lowest = std::find_if(strokes_.rbegin(), strokes_.rend(), hidesAll).base() - 1;
    for (auto stroke = lowest; stroke != strokes_.end(); ++stroke) {
        const Rect part = stroke->area.intersection(area);
        if (part.empty()) continue;
        if (stroke->sprite) {
            picture_.draw(stroke->sprite->picture, stroke->place, stroke->color, part);
        } else {
            picture_.fill(part, stroke->color);
        }
    }
}

}  // namespace vorlane
