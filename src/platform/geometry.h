#pragma once

#include <cstdint>

namespace vorlane {

/// A place or an offset in stage units, y downwards.
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

/// A width and a height in stage units.
struct Size {
    double width = 0;
    double height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
};

/// An upright box.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static Rect around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

inline constexpr Size kStageSize{800, 480};
inline constexpr Rect kStageRect{0, 0, kStageSize.width, kStageSize.height};
inline constexpr int kTicksPerSecond = 30;

/// A colour with straight alpha.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};

/// A point turned about the origin.
Point turned(Point p, double degrees);

/// Takes an object's own coordinates to its holder's: scale, then turn, then move.
struct Transform {
    Point origin;
    double scaleX = 1;
    double scaleY = 1;
    double degrees = 0;

    Point apply(Point local) const;
    /// Inline, as the hit test takes every point through every object that it passes.
    Point unapply(Point outer) const {
        const Point p = degrees == 0 ? outer - origin : turned(outer - origin, -degrees);
        return {p.x / scaleX, p.y / scaleY};
    }
    /// The upright box around a transformed one.
    Rect apply(const Rect& local) const;
    /// The transform of an object that stands at `inner` within this one.
    Transform operator*(const Transform& inner) const;
    /// Whether it takes each pixel whole onto one: at its own size, upright or turned over, on whole pixels.
    bool keepsPixels() const;
    bool operator==(const Transform&) const = default;
};

}  // namespace vorlane
