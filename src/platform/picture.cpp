/*
 * Turns SDL surfaces into pictures of premultiplied 32-bit pixels, and measures, crops, scales,
 * greys and saves them. `take` makes a picture of the surface's size and passes a borrowed view of
 * it to `takeInto`, which converts the rows and frees the surface. `noteInk` scans the finished
 * pixels and stores what it learns about opacity and extent, which describes them as they were
 * when it ran.
 */
#include "platform/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <span>

#include "platform/pixel.h"

namespace vorlane {
namespace {

VORLANE_WIDE void premultiply(std::uint32_t* __restrict to, const std::uint32_t* __restrict from, int count,
                              bool redFirst) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t p = from[i];
        // With red in the low byte, red and blue change places while alpha and green stay:
        // 0xFF112233 becomes 0xFF332211 before it is premultiplied.
        to[i] = pixel::premultiplied(redFirst ? (p & 0xFF00FF00) | (p & 0xFF) << 16 | (p >> 16 & 0xFF) : p);
    }
}

/// The box around the pixels that are not zero, of rows that `rowAt` finds.
template <class Rows>
Rect boxAround(int width, int height, const Rows& rowAt) {
    // The edges start inside out, so the first inked row sets them all. Right and bottom lie one
    // past the ink: a lone pixel at column 3, row 2 gives a box from 3, 2 to 4, 3.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const auto* line = rowAt(y);
        if (std::accumulate(line, line + width, 0u, std::bit_or()) == 0) continue;
        top = std::min(top, y);
        bottom = y + 1;
        // Only columns outside the box so far are looked at, and the loop ends at the first hit,
        // since `left` then equals `x`.
        for (int x = 0; x < left; ++x) left = line[x] ? x : left;
        for (int x = width; x > right; --x) right = line[x - 1] ? x : right;
    }
    return bottom > 0 ? Rect{1.0 * left, 1.0 * top, 1.0 * right, 1.0 * bottom} : Rect{};
}

}  // namespace

// The pixels stay the caller's and must outlive the view. `stride` counts pixels, not bytes.
Picture Picture::over(std::uint32_t* pixels, int width, int height, int stride) {
    Picture picture;
    picture.width_ = width;
    picture.height_ = height;
    picture.stride_ = stride;
    picture.borrowed_ = pixels;
    return picture;
}

Picture Picture::take(SDL_Surface* surface) {
    if (!surface) return {};
    Picture picture(surface->w, surface->h, Unset{});
    takeInto(surface, over(picture.row(0), picture.width_, picture.height_, picture.stride_));
    return picture;
}

// Owns the surface from here on and frees it whether or not it fits.
bool Picture::takeInto(SDL_Surface* surface, Picture into) {
    if (!surface) return false;
    // Drawings come in one of these formats and letters in the other; SDL's own conversion is slow.
    const bool redFirst = surface->format->format == SDL_PIXELFORMAT_ABGR8888;
    if (!redFirst && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        // The converted surface has a format accepted above, so this goes one level deep; a failed
        // conversion arrives as null and returns false.
        return takeInto(converted, into);
    }
    // Widths must match, but spare rows at the bottom are dropped: a 64 by 20 surface fills a 64
    // by 18 picture.
    const bool fits = surface->w == into.width_ && surface->h >= into.height_;
    for (int y = 0; fits && y < into.height_; ++y) {
        const auto* from = static_cast<const std::uint32_t*>(surface->pixels) + y * (surface->pitch / 4);
        premultiply(into.row(y), from, into.width_, redFirst);
    }
    SDL_FreeSurface(surface);
    return fits;
}

void Picture::noteInk() {
    opaque_ = true;
    for (int y = 0; y < height_ && opaque_; ++y)
        opaque_ = std::accumulate(row(y), row(y + 1), ~0u, std::bit_and()) >> 24 == 0xFF;
    // The farthest of each row's first and last pixel that is not clear, looked for from the row's ends.
    double farthest = opaque_ && height_ > 0 ? std::hypot(width_, height_) / 2 : 0;
    for (int y = 0; y < height_ && !opaque_; ++y) {
        const std::uint32_t* line = row(y);
        int left = 0, right = width_;
        while (left < right && line[left] == 0) ++left;
        while (right > left && line[right - 1] == 0) --right;
        if (left == right) continue;
        // Measures to the pixel's outer edge, not its middle. In a picture 10 wide and 4 high, ink
        // in columns 1 to 3 of row 0 gives dy 2 and dx 4, so a reach of about 4.47.
        const double dy = std::abs(y + 0.5 - height_ / 2.0) + 0.5;
        const double dx = std::max(width_ / 2.0 - left, right - width_ / 2.0);
        farthest = std::max(farthest, std::hypot(dx, dy));
    }
    reach_ = farthest;
    if (!opaque_) opaqueBand_ = middleBand();
}

// Widens along the middle row from the centre pixel, then adds rows above and below while they are
// solid over that whole width. It isn't always the largest opaque box, and is empty when the
// centre pixel isn't solid.
Rect Picture::middleBand() const {
    const auto solid = [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; };
    const int middle = height_ / 2;
    const std::uint32_t* line = row(middle);
    int left = width_ / 2, right = width_ / 2;
    if (height_ == 0 || !solid(line[left])) return {};
    while (left > 0 && solid(line[left - 1])) --left;
    while (right < width_ && solid(line[right])) ++right;
    const auto wholeRow = [&](int y) { return std::all_of(row(y) + left, row(y) + right, solid); };
    int top = middle, bottom = middle + 1;
    while (top > 0 && wholeRow(top - 1)) --top;
    while (bottom < height_ && wholeRow(bottom)) ++bottom;
    return {1.0 * left, 1.0 * top, 1.0 * right, 1.0 * bottom};
}

Rect Picture::inkedBox() const {
    return boxAround(width_, height_, [this](int y) { return row(y); });
}

Rect inkedBox(const Coverage& coverage) {
    return boxAround(coverage.width, coverage.height,
                     [&](int y) { return coverage.pixels + std::ptrdiff_t{1} * y * coverage.pitch; });
}

// Fractions are cut off, and the box isn't clamped, so it must lie within the picture.
Picture Picture::cropped(const Rect& box) const {
    Picture part(static_cast<int>(box.width()), static_cast<int>(box.height()), Unset{});
    for (int y = 0; y < part.height_; ++y)
        std::copy_n(row(static_cast<int>(box.top) + y) + static_cast<int>(box.left), part.width_,
                    part.row(y));
    return part;
}

// Going from 100 by 100 to 20 by 20 passes through 50 and 25, then draws the last step directly.
Picture Picture::resized(int width, int height) const {
    if (width_ == 0 || height_ == 0) return {};
    // Sampling skips pixels when it shrinks by more than half, so a large reduction goes in halves.
    if (width * 2 < width_ && height * 2 < height_)
        return resized(width_ / 2, height_ / 2).resized(width, height);
    Picture result(width, height);
    result.draw(*this, {{}, 1.0 * width / width_, 1.0 * height / height_}, kWhite, result.rect());
    return result;
}

void Picture::drainColour() {
    for (int y = 0; y < height_; ++y) {
        for (std::uint32_t& p : std::span(row(y), width_)) {
            // The weights add up to 256, so white stays 255 after the shift, and the grey never
            // exceeds the largest channel, which keeps it valid beside a premultiplied alpha.
            const std::uint32_t light =
                ((p >> 16 & 0xFF) * 77 + (p >> 8 & 0xFF) * 150 + (p & 0xFF) * 29) >> 8;
            p = pixel::mixed(p, (p & 0xFF000000) | light * 0x010101, 220);
        }
    }
}

bool Picture::savePng(const std::string& file) const {
    // The surface borrows the picture's pixels, so freeing it leaves them alone. Its format has no
    // alpha, so clear parts are saved with their premultiplied colour, as if on black.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(row(0)), width_, height_, 32, stride_ * 4, SDL_PIXELFORMAT_RGB888);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace vorlane
