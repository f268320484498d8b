/*
 * Does the arithmetic of boxes and of placing one object inside another. A transform scales, turns
 * and then moves a point, and multiplying transforms folds a chain of holders into one that leads
 * straight to the outermost space.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorlane {

Point turned(Point p, double degrees) {
    // Returning early keeps the coordinates exact and spares the sine and cosine.
    if (degrees == 0) return p;
    const double radians = degrees * std::numbers::pi / 180;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Boxes that lie apart give crossed edges, which `empty()` reports: 0 to 10 and 20 to 30 give left
// 20, right 10.
Rect Rect::intersection(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Rect Rect::united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Point Transform::apply(Point local) const {
    return origin + turned({local.x * scaleX, local.y * scaleY}, degrees);
}

bool Transform::keepsPixels() const {
    return degrees == 0 && std::abs(scaleX) == 1 && std::abs(scaleY) == 1 &&
           origin.x == std::floor(origin.x) && origin.y == std::floor(origin.y);
}

Rect Transform::apply(const Rect& local) const {
    const Point first = apply(Point{local.left, local.top});
    Rect box{first.x, first.y, first.x, first.y};
    for (Point corner :
         {Point{local.right, local.top}, {local.right, local.bottom}, {local.left, local.bottom}}) {
        const Point p = apply(corner);
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
               std::max(box.bottom, p.y)};
    }
    return box;
}

Transform Transform::operator*(const Transform& inner) const {
    // Flipping one axis reverses the sense of a turn: 30 degrees inside a holder with `scaleX` -1
    // become -30. Flipping both does not.
    const bool mirrored = scaleX * scaleY < 0;
    return {apply(inner.origin), scaleX * inner.scaleX, scaleY * inner.scaleY,
            degrees + (mirrored ? -inner.degrees : inner.degrees)};
}

}  // namespace vorlane
