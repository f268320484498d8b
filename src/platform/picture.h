#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/look.h"
#include "platform/pages.h"

struct SDL_Surface;

namespace vorlane {

/// How much of each pixel a shape such as a line of letters covers, from 0 to 255, in rows `pitch` bytes
/// apart: a quarter of the memory of the same shape as a picture.
struct Coverage {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

/// The box around all that a coverage covers.
Rect inkedBox(const Coverage& coverage);

/// Pixels in memory, as 0xAARRGGBB with the colour already multiplied by the alpha.
class Picture {
public:
    Picture() = default;
    /// A clear picture.
    Picture(int width, int height) : Picture(width, height, Unset{}) {
        std::fill(pixels_.begin(), pixels_.end(), 0u);
    }
    /// A picture in memory that it does not own, such as a window's, with its rows `stride` pixels apart. It
    /// is only ever drawn into, and a copy of it shares that memory.
    static Picture over(std::uint32_t* pixels, int width, int height, int stride);

    /// Copies and frees a surface of SDL's.
    static Picture take(SDL_Surface* surface);
    /// Copies the top of a surface of SDL's into a picture as wide, such as a part of another made `over`
    /// its rows, and frees it. Copies nothing, and returns false, if the surface is narrower, wider or
    /// shorter.
    static bool takeInto(SDL_Surface* surface, Picture into);
    /// A tall drawing is rasterised in as many as `bands` bands, each on a thread of its own, or one after
    /// another on this thread, to the same pixels, when `threads` is false.
    static constexpr int kMostBands = 8;
    static Picture of(const Drawing& drawing, int width, int height, double scale, int bands = kMostBands,
                      bool threads = true);
    static Picture of(const Shape& shape, int width, int height, double scale);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect rect() const { return {0, 0, 1.0 * width_, 1.0 * height_}; }
    std::size_t bytes() const { return std::size_t{1} * width_ * height_ * sizeof(std::uint32_t); }
    std::uint32_t* row(int y) { return start() + std::ptrdiff_t{1} * y * stride_; }
    const std::uint32_t* row(int y) const { return const_cast<Picture*>(this)->row(y); }
    /// True when nothing shows through anywhere. Known once `noteInk` has looked.
    bool opaque() const { return opaque_; }
    /// Rows through its middle through which nothing shows, as wide as the middle row's opaque run: all of a
    /// box with round corners but the rows of its corners. Known once `noteInk` has looked; until then, none.
    Rect opaqueBand() const { return opaque_ ? rect() : opaqueBand_; }
    /// How far from its centre, in pixels, all that is not clear lies: rays or a wheel reach no further than
    /// their rim, however they are turned. Known once `noteInk` has looked; until then, its corners.
    double reach() const { return reach_ ? *reach_ : std::hypot(width_, height_) / 2; }
    void noteInk();
    /// How much further than its ink, in its own pixels, a stretched or turned picture leaves a trace: each
    /// sample blends the pixels around its point.
    static constexpr double kSampledReach = 3;
    /// The box around all that is not clear.
    Rect inkedBox() const;

    /// Blends a colour over the whole pixels of `area`.
    void fill(const Rect& area, Color color);
    /// Blends `ink` where `coverage` covers, as white letters tinted by it would blend, with its top left
    /// corner at the pixel `left`, `top`.
    void fill(const Coverage& coverage, int left, int top, Color ink);
    /// Blends a picture over the whole pixels of `area`; `place` takes its pixels to this one's.
    void draw(const Picture& source, const Transform& place, Color tint, const Rect& area);
    void draw(const Picture& source, Point corner, Color tint = kWhite) {
        draw(source, {corner}, tint, rect());
    }

    Picture cropped(const Rect& box) const;
    Picture resized(int width, int height) const;
    void drainColour();
    bool savePng(const std::string& file) const;

private:
    /// Leaves the pixels as they come, for a picture that is written over whole at once.
    struct Unset {};
    Picture(int width, int height, Unset)
        : width_(width), height_(height), stride_(width), pixels_(std::size_t{1} * width * height) {}

    std::uint32_t* start() { return borrowed_ ? borrowed_ : pixels_.data(); }
    Rect middleBand() const;

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::vector<std::uint32_t, pages::Allocator<std::uint32_t>> pixels_;
    std::uint32_t* borrowed_ = nullptr;
    bool opaque_ = false;
    Rect opaqueBand_;
    std::optional<double> reach_;
};

}  // namespace vorlane
