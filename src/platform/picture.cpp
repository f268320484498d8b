#include "platform/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/pixel.h"

namespace vorlane {
namespace {

/// The whole pixels that a box touches.
struct Span {
    explicit Span(const Rect& box)
        : left(static_cast<int>(std::floor(box.left))),
          top(static_cast<int>(std::floor(box.top))),
          right(static_cast<int>(std::ceil(box.right))),
          bottom(static_cast<int>(std::ceil(box.bottom))) {}

    int left, top, right, bottom;
};

/// Branch-free loops, so that the compiler can vectorise them.
void blendRow(std::uint32_t* __restrict to, const std::uint32_t* __restrict from, int count, Color tint) {
    if (tint == kWhite) {
        for (int i = 0; i < count; ++i) to[i] = pixel::over(from[i], to[i]);
    } else if (tint.r == 255 && tint.g == 255 && tint.b == 255) {
        const std::uint32_t weight = pixel::weightOf(tint.a);
        for (int i = 0; i < count; ++i) to[i] = pixel::over(pixel::scaled(from[i], weight), to[i]);
    } else {
        const std::uint32_t factor = pixel::of(tint);
        for (int i = 0; i < count; ++i) to[i] = pixel::over(pixel::tinted(from[i], factor), to[i]);
    }
}

/// Samples along a line through the source, blending the four pixels around each point.
void sampleRow(std::uint32_t* out, int count, const Picture& source, Point start, Point step) {
    constexpr double kOne = 65536;
    auto u = static_cast<std::int64_t>((start.x - 0.5) * kOne);
    auto v = static_cast<std::int64_t>((start.y - 0.5) * kOne);
    const auto du = static_cast<std::int64_t>(step.x * kOne);
    const auto dv = static_cast<std::int64_t>(step.y * kOne);
    const int width = source.width();
    const int height = source.height();
    const auto at = [&](std::int64_t x, std::int64_t y) {
        return x >= 0 && y >= 0 && x < width && y < height ? source.row(static_cast<int>(y))[x] : 0;
    };
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        const std::int64_t x = u >> 16;
        const std::int64_t y = v >> 16;
        std::uint32_t a = 0, b = 0, c = 0, d = 0;
        if (x >= 0 && y >= 0 && x < width - 1 && y < height - 1) {
            const std::uint32_t* p = source.row(static_cast<int>(y)) + x;
            a = p[0], b = p[1], c = p[width], d = p[width + 1];
        } else if (x >= -1 && y >= -1 && x < width && y < height) {
            a = at(x, y), b = at(x + 1, y), c = at(x, y + 1), d = at(x + 1, y + 1);
        }
        const std::uint32_t across = u >> 8 & 0xFF;
        const bool flat = a == b && a == c && a == d;
        out[i] =
            flat ? a : pixel::mixed(pixel::mixed(a, b, across), pixel::mixed(c, d, across), v >> 8 & 0xFF);
    }
}

}  // namespace

Picture Picture::take(SDL_Surface* surface) {
    SDL_Surface* argb = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(surface);
    if (!argb) return {};
    Picture picture(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* from = static_cast<const std::uint32_t*>(argb->pixels) + y * (argb->pitch / 4);
        std::transform(from, from + argb->w, picture.row(y), pixel::premultiplied);
    }
    SDL_FreeSurface(argb);
    return picture;
}

void Picture::noteOpacity() {
    opaque_ = std::ranges::all_of(pixels_, [](std::uint32_t p) { return p >> 24 == 0xFF; });
}

void Picture::fill(const Rect& area, Color color) {
    const Span span(area.intersection(rect()));
    const std::uint32_t top = pixel::of(color);
    for (int y = span.top; y < span.bottom; ++y) {
        std::uint32_t* line = row(y);
        for (int x = span.left; x < span.right; ++x) line[x] = pixel::over(top, line[x]);
    }
}

void Picture::draw(const Picture& source, const Transform& place, Color tint, const Rect& area) {
    const bool aligned = place == Transform{{std::floor(place.origin.x), std::floor(place.origin.y)}};
    const Rect box = place.apply(source.rect()).intersection(area).intersection(rect());
    if (box.empty()) return;
    const Span span(box);
    const int count = span.right - span.left;
    const Point step = place.unapply({1, 0}) - place.unapply({0, 0});
    std::vector<std::uint32_t> samples(aligned ? 0 : count);
    for (int y = span.top; y < span.bottom; ++y) {
        const std::uint32_t* from = samples.data();
        if (aligned) {
            from = source.row(y - static_cast<int>(place.origin.y)) +
                   (span.left - static_cast<int>(place.origin.x));
        } else {
            sampleRow(samples.data(), count, source, place.unapply({span.left + 0.5, y + 0.5}), step);
        }
        if (aligned && source.opaque_ && tint == kWhite) {
            std::copy_n(from, count, row(y) + span.left);
        } else {
            blendRow(row(y) + span.left, from, count, tint);
        }
    }
}

Picture Picture::resized(int width, int height) const {
    if (pixels_.empty()) return {};
    // Sampling skips pixels when it shrinks by more than half, so a large reduction goes in halves.
    if (width * 2 < width_ && height * 2 < height_)
        return resized(width_ / 2, height_ / 2).resized(width, height);
    Picture result(width, height);
    result.draw(*this, {{}, 1.0 * width / width_, 1.0 * height / height_}, kWhite, result.rect());
    return result;
}

void Picture::drainColour() {
    for (std::uint32_t& p : pixels_) {
        const std::uint32_t light = ((p >> 16 & 0xFF) * 77 + (p >> 8 & 0xFF) * 150 + (p & 0xFF) * 29) >> 8;
        p = pixel::mixed(p, (p & 0xFF000000) | light * 0x010101, 220);
    }
}

bool Picture::savePng(const std::string& file) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGB888);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace vorlane
