// The members of Picture that paint on it: the loops in which a frame's time goes.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/picture.h"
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

bool onlyFades(Color tint) {
    return tint.r == 255 && tint.g == 255 && tint.b == 255;
}

/// A pixel as drawn with a tint: faded, or multiplied channel by channel.
std::uint32_t tinted(std::uint32_t p, Color tint) {
    return onlyFades(tint) ? pixel::scaled(p, pixel::weightOf(tint.a)) : pixel::tinted(p, pixel::of(tint));
}

/// Branch-free loops, so that the compiler can vectorise them.
VORLANE_WIDE void blendRow(std::uint32_t* __restrict to, const std::uint32_t* __restrict from, int count,
                           Color tint) {
    if (tint == kWhite) {
        for (int i = 0; i < count; ++i) to[i] = pixel::over(from[i], to[i]);
    } else if (onlyFades(tint)) {
        const std::uint32_t weight = pixel::weightOf(tint.a);
        for (int i = 0; i < count; ++i) to[i] = pixel::over(pixel::scaled(from[i], weight), to[i]);
    } else {
        const std::uint32_t factor = pixel::of(tint);
        for (int i = 0; i < count; ++i) to[i] = pixel::over(pixel::tinted(from[i], factor), to[i]);
    }
}

VORLANE_WIDE void blendRow(std::uint32_t* to, std::uint32_t colour, int count) {
    if (colour >> 24 == 0xFF) {
        std::fill_n(to, count, colour);
    } else if (colour != 0) {
        for (int i = 0; i < count; ++i) to[i] = pixel::over(colour, to[i]);
    }
}

VORLANE_WIDE void coverRow(std::uint32_t* __restrict to, const std::uint8_t* __restrict coverage, int count,
                           const std::uint32_t* __restrict inks) {
    for (int i = 0; i < count; ++i) to[i] = pixel::over(inks[coverage[i]], to[i]);
}

/// Out of line, where it stays a plain loop: vectorised, it is slower.
[[gnu::noinline]] void gatherPairs(std::uint32_t* pairs, const std::uint32_t* pixels,
                                   const std::uint32_t* offsets, int count) {
#pragma GCC unroll 4
    for (int i = 0; i < count; ++i) std::memcpy(pairs + 2 * i, pixels + offsets[i], 2 * sizeof *pixels);
}

/// Paints a stretched or turned picture, blending the four pixels around each point. Places are in 65536ths
/// of a pixel, counted from each row's start, so a part comes out exactly as it would within the whole.
class Sampler {
public:
    Sampler(const Picture& source, const Transform& place, Color tint)
        : source_(source),
          tint_(tint),
          corner_(place.unapply({0.5, 0.5}) - Point{0.5, 0.5}),
          down_(place.unapply({0, 1}) - place.unapply({0, 0})),
          step_(place.unapply({1, 0}) - place.unapply({0, 0})) {}

    void paintRow(std::uint32_t* row, int y, int left, int right) {
        const Fixed start(corner_ + down_ * y);
        const auto at = [&](int x) { return Fixed(start.u + x * step_.u, start.v + x * step_.v); };
        const auto paintEdge = [&](int x) { row[x] = pixel::over(tinted(sampleEdge(at(x))), row[x]); };
        narrow(start.u, step_.u, source_.width(), left, right);
        narrow(start.v, step_.v, source_.height(), left, right);
        while (left < right && !inside(at(left))) paintEdge(left++);
        while (left < right && !inside(at(right - 1))) paintEdge(--right);
        if (left == right || paintFlat(row + left, right - left, at(left))) return;
        for (int x = left; x < right; x += kBlock) {
            const int count = std::min(kBlock, right - x);
            if (!paintFlat(row + x, count, at(x))) paintBlock(row + x, count, at(x));
        }
    }

private:
    static constexpr int kBlock = 128;
    static constexpr std::int64_t kOne = 65536;

    struct Fixed {
        Fixed(std::int64_t across, std::int64_t down) : u(across), v(down) {}
        explicit Fixed(Point p) : Fixed(std::llround(p.x * kOne), std::llround(p.y * kOne)) {}
        int x() const { return static_cast<int>(u >> 16); }
        int y() const { return static_cast<int>(v >> 16); }

        std::int64_t u, v;
    };

    /// Narrows the columns of a row to those that meet the source, along one of its axes.
    static void narrow(std::int64_t start, std::int64_t step, int size, int& left, int& right) {
        if (step == 0) return;
        const std::int64_t enters = (-kOne - start) / step;
        const std::int64_t leaves = (size * kOne - start) / step;
        left = static_cast<int>(std::clamp<std::int64_t>(std::min(enters, leaves), left, right));
        right = static_cast<int>(std::clamp<std::int64_t>(std::max(enters, leaves) + 1, left, right));
    }

    static std::uint32_t blend(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                               std::uint32_t u, std::uint32_t v) {
        return pixel::mixed(pixel::mixed(a, c, v >> 8 & 0xFF), pixel::mixed(b, d, v >> 8 & 0xFF),
                            u >> 8 & 0xFF);
    }

    bool inside(Fixed p) const {
        return p.u >= 0 && p.v >= 0 && p.x() < source_.width() - 1 && p.y() < source_.height() - 1;
    }

    std::uint32_t sampleEdge(Fixed p) const {
        const auto at = [&](int dx, int dy) {
            const int x = p.x() + dx;
            const int y = p.y() + dy;
            return x >= 0 && y >= 0 && x < source_.width() && y < source_.height() ? source_.row(y)[x] : 0;
        };
        return blend(at(0, 0), at(1, 0), at(0, 1), at(1, 1), p.u, p.v);
    }

    std::uint32_t tinted(std::uint32_t p) const { return vorlane::tinted(p, tint_); }

    /// The first and the last column of the source that some samples read.
    std::pair<int, int> columns(Fixed first, int count) const {
        const int last = Fixed(first.u + (count - 1) * step_.u, 0).x();
        return {std::min(first.x(), last), std::max(first.x(), last) + 1};
    }

    /// Most of a cartoon is flat colour, which needs no sampling. Returns false for any other stretch.
    bool paintFlat(std::uint32_t* out, int count, Fixed first) const {
        if (step_.v != 0) return false;
        const auto [low, high] = columns(first, count);
        const std::uint32_t* above = source_.row(first.y()) + low;
        const std::uint32_t* below = above + source_.width();
        const std::size_t bytes = (high - low) * sizeof *above;
        if (std::memcmp(above, above + 1, bytes) != 0 || std::memcmp(below, below + 1, bytes) != 0)
            return false;
        blendRow(out, tinted(pixel::mixed(*above, *below, first.v >> 8 & 0xFF)), count);
        return true;
    }

    /// Gathers first and blends after, so that the blending can be vectorised.
    VORLANE_WIDE void paintBlock(std::uint32_t* out, int count, Fixed first) {
        const std::uint32_t width = source_.width();
        const std::uint32_t u = first.u, v = first.v, du = step_.u, dv = step_.v;
        const auto [low, high] = columns(first, count);
        // Samples that all lie within an opaque picture hide what was there.
        std::uint32_t* samples = source_.opaque() && tint_ == kWhite ? out : samples_;
        if (dv == 0 && high - low < 2 * kBlock) {
            // Upright, the two rows are mixed once for all the samples between them.
            const std::uint32_t* above = source_.row(first.y()) + low;
            const std::uint32_t* below = above + width;
            for (int i = 0; i <= high - low; ++i) lower_[i] = pixel::mixed(above[i], below[i], v >> 8 & 0xFF);
            if (nearlyWhole()) {
                mixRuns(samples, first.u - std::int64_t{low} * kOne, count);
            } else {
                for (int i = 0; i < count; ++i) offsets_[i] = ((u + i * du) >> 16) - low;
                gatherPairs(upper_, lower_, offsets_, count);
                for (int i = 0; i < count; ++i)
                    samples[i] = pixel::mixed(upper_[2 * i], upper_[2 * i + 1], (u + i * du) >> 8 & 0xFF);
            }
        } else {
            for (int i = 0; i < count; ++i) offsets_[i] = ((v + i * dv) >> 16) * width + ((u + i * du) >> 16);
            gatherPairs(upper_, source_.row(0), offsets_, count);
            gatherPairs(lower_, source_.row(1), offsets_, count);
            for (int i = 0; i < count; ++i)
                samples[i] = blend(upper_[2 * i], upper_[2 * i + 1], lower_[2 * i], lower_[2 * i + 1],
                                   u + i * du, v + i * dv);
        }
        if (samples != out) blendRow(out, samples, count, tint_);
    }

    /// Whether a row is stretched by so little that its samples come in long runs, each taking the pixels
    /// one after another from some column on: more than twelve samples a run, as shorter runs are slower
    /// than gathering.
    bool nearlyWhole() const { return std::abs(step_.u - kOne) * 12 < kOne; }

    /// Mixes the columns of `lower_` around each sample a run at a time, where the pixels that a run reads
    /// lie side by side, so that the mixing is vectorised without gathering them first. `place` is the first
    /// sample's, from the first column of `lower_`: sample `i` reads column `i` and the next, moved on by
    /// the whole pixels of its place less `i`, which drift by one from run to run.
    VORLANE_WIDE void mixRuns(std::uint32_t* __restrict samples, std::int64_t place, int count) {
        const std::uint32_t u = static_cast<std::uint32_t>(place);
        const std::uint32_t du = step_.u;
        const std::int64_t drift = step_.u - kOne;
        for (int start = 0; start < count;) {
            const std::int64_t shift = (place + start * drift) >> 16;
            // The first sample whose place has drifted out of the shift's pixel.
            const std::int64_t end = drift == 0  ? count
                                     : drift < 0 ? (place - shift * kOne) / -drift + 1
                                                 : ((shift + 1) * kOne - place + drift - 1) / drift;
            const int stop = static_cast<int>(std::min<std::int64_t>(end, count));
            // The run's first column, which its shift keeps within `lower_` however far the runs drift.
            const std::uint32_t* __restrict from = lower_ + (start + shift);
            for (int i = start; i < stop; ++i)
                samples[i] = pixel::mixed(from[i - start], from[i - start + 1], (u + i * du) >> 8 & 0xFF);
            start = stop;
        }
    }

    const Picture& source_;
    Color tint_;
    Point corner_;
    Point down_;
    Fixed step_;
    std::uint32_t offsets_[kBlock]{}, upper_[2 * kBlock]{}, lower_[2 * kBlock]{}, samples_[kBlock]{};
};

}  // namespace

void Picture::fill(const Rect& area, Color color) {
    const Span span(area.intersection(rect()));
    for (int y = span.top; y < span.bottom && span.left < span.right; ++y)
        blendRow(row(y) + span.left, pixel::of(color), span.right - span.left);
}

void Picture::fill(const Coverage& coverage, int left, int top, Color ink) {
    const Span span(Rect{1.0 * left, 1.0 * top, 1.0 * (left + coverage.width), 1.0 * (top + coverage.height)}
                        .intersection(rect()));
    if (span.left >= span.right) return;
    // The ink for each of the 256 coverages, as white letters of that coverage come out tinted.
    std::array<std::uint32_t, 256> inks{};
    for (std::uint32_t c = 0; c < inks.size(); ++c)
        inks[c] = tinted(pixel::premultiplied(c << 24 | 0xFFFFFF), ink);
    for (int y = span.top; y < span.bottom; ++y) {
        const std::uint8_t* line = coverage.pixels + std::ptrdiff_t{1} * (y - top) * coverage.pitch;
        coverRow(row(y) + span.left, line + (span.left - left), span.right - span.left, inks.data());
    }
}

void Picture::draw(const Picture& source, const Transform& place, Color tint, const Rect& area) {
    const Rect box = place.apply(source.rect()).intersection(area).intersection(rect());
    if (box.empty()) return;
    const Span span(box);
    if (place.keepsPixels()) {
        const int left = static_cast<int>(place.origin.x), top = static_cast<int>(place.origin.y);
        const int count = span.right - span.left;
        // A row turned over is first turned back, into a row of its own for each thread that paints.
        thread_local std::vector<std::uint32_t> turned;
        for (int y = span.top; y < span.bottom; ++y) {
            const std::uint32_t* line = source.row(place.scaleY > 0 ? y - top : top - 1 - y);
            const std::uint32_t* from = nullptr;
            if (place.scaleX > 0) {
                from = line + (span.left - left);
            } else {
                turned.resize(count);
                std::reverse_copy(line + (left - span.right), line + (left - span.left), turned.begin());
                from = turned.data();
            }
            if (source.opaque_ && tint == kWhite) {
                std::copy_n(from, count, row(y) + span.left);
            } else {
                blendRow(row(y) + span.left, from, count, tint);
            }
        }
        return;
    }
    // Only the part of each row within the reach of its ink: that of turned rays leaves out their corners.
    Sampler sampler(source, place, tint);
    const Point centre = place.apply(source.rect().centre());
    const double reach =
        (source.reach() + kSampledReach) * std::max(std::abs(place.scaleX), std::abs(place.scaleY));
    for (int y = span.top; y < span.bottom; ++y) {
        const double across = y + 0.5 - centre.y;
        if (std::abs(across) >= reach) continue;
        const double half = std::sqrt(reach * reach - across * across);
        const int left = std::max(span.left, static_cast<int>(std::floor(centre.x - half)));
        const int right = std::min(span.right, static_cast<int>(std::ceil(centre.x + half)));
        if (left < right) sampler.paintRow(row(y), y, left, right);
    }
}

}  // namespace vorlane
