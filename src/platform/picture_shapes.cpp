// The members of Picture that rasterise drawings and shapes.

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/picture.h"
#include "platform/pixel.h"

namespace vorlane {
namespace {

/// Measures how far inside the edge of a rounded box or an oval each pixel lies.
class Outline {
public:
    Outline(int width, int height, double radius, bool oval)
        : halfWidth_(width / 2.0),
          halfHeight_(height / 2.0),
          radius_(std::min({radius, halfWidth_, halfHeight_})),
          oval_(oval) {}

    double depth(int column, int line) const {
        const double x = std::abs(column + 0.5 - halfWidth_);
        const double y = std::abs(line + 0.5 - halfHeight_);
        if (oval_) {
            const double u = x / halfWidth_;
            const double v = y / halfHeight_;
            const double reach = length(u, v);
            const double slope = length(u / halfWidth_, v / halfHeight_);
            return slope > 0 ? reach * (1 - reach) / slope : std::min(halfWidth_, halfHeight_);
        }
        const double dx = x - (halfWidth_ - radius_);
        const double dy = y - (halfHeight_ - radius_);
        return radius_ - (dx > 0 && dy > 0 ? length(dx, dy) : std::max(dx, dy));
    }

private:
    static double length(double x, double y) { return std::sqrt(x * x + y * y); }

    double halfWidth_, halfHeight_, radius_;
    bool oval_;
};

std::uint32_t coverage(double depth) {
    return static_cast<std::uint32_t>(std::clamp(depth + 0.5, 0.0, 1.0) * 256);
}

/// The rasteriser keeps a drawing's own shape, so a stretched one is resampled, and a rounding error cropped.
Picture fittedTo(Picture raw, int width, int height) {
    if (raw.width() == width && raw.height() == height) return raw;
    const int spareX = raw.width() - width;
    const int spareY = raw.height() - height;
    if (std::min(spareX, spareY) < 0 || std::max(spareX, spareY) > 3) return raw.resized(width, height);
    return raw.cropped({0, 0, 1.0 * width, 1.0 * height});
}

}  // namespace

Picture Picture::of(const Drawing& drawing, int width, int height, double scale) {
    const Size natural = drawingSize(drawing.source);
    if (natural.empty()) return {};
    const int rasterWidth =
        std::max(width, static_cast<int>(std::ceil(height * natural.width / natural.height)));
    SDL_RWops* file = SDL_RWFromFile(assetPath(drawingFile(drawing.source)).c_str(), "rb");
    if (!file) return {};
    Picture picture = fittedTo(take(IMG_LoadSizedSVG_RW(file, rasterWidth, 0)), width, height);
    SDL_RWclose(file);
    if (picture.pixels_.empty()) bug("cannot draw " + drawing.source);
    if (drawing.radius > 0) {
        const Outline outline(width, height, drawing.radius * scale, false);
        for (int y = 0; y < picture.height_; ++y) {
            std::uint32_t* line = picture.row(y);
            for (int x = 0; x < width; ++x) line[x] = pixel::scaled(line[x], coverage(outline.depth(x, y)));
        }
    }
    return picture;
}

Picture Picture::of(const Shape& shape, int width, int height, double scale) {
    Picture picture(width, height);
    const Outline outline(width, height, shape.radius * scale, shape.oval);
    const double lineWidth = shape.line * scale;
    const std::uint32_t stroke = pixel::of(shape.stroke);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t fill =
            pixel::mixed(pixel::of(shape.fill), pixel::of(shape.fillBottom), y * 256 / height);
        std::uint32_t* line = picture.row(y);
        // A row is symmetric, and all fill from the first pixel that is clear of the edge.
        for (int left = 0, right = width - 1; left <= right; ++left, --right) {
            const double depth = outline.depth(left, y);
            if (depth > lineWidth + 0.5) {
                std::fill(line + left, line + right + 1, fill);
                break;
            }
            const std::uint32_t colour =
                lineWidth > 0 ? pixel::mixed(stroke, fill, coverage(depth - lineWidth)) : fill;
            line[left] = line[right] = pixel::scaled(colour, coverage(depth));
        }
    }
    return picture;
}

}  // namespace vorlane
