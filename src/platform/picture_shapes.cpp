// The members of Picture that rasterise drawings and shapes.

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/picture.h"
#include "platform/pixel.h"
#include "platform/strings.h"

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

constexpr int kBandRows = 120;  ///< The fewest rows worth a thread of their own.

/// An SVG text at `width` pixels across, its height following, as SDL gives it.
SDL_Surface* rasterisedSurface(const std::string& svg, int width) {
    SDL_RWops* text = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(text, width, 0);
    SDL_RWclose(text);
    return surface;
}

Picture rasterised(const std::string& svg, int width) {
    return Picture::take(rasterisedSurface(svg, width));
}

/// The same, in bands. The rasteriser walks every row of the picture for each shape, so a full-screen
/// drawing would take most of a screen's entry; each band is rasterised on a thread of its own, from the
/// drawing with its view narrowed to the band's rows, and copied straight into them.
Picture rasterisedInBands(const std::string& svg, Size natural, int width, int mostBands, bool threads) {
    const std::size_t start = svg.find("<svg");
    const std::size_t end = start == svg.npos ? svg.npos : svg.find('>', start);
    const auto root = end == svg.npos ? std::nullopt : parseXml(svg.substr(start, end - start) + "/>", "svg");
    const auto view = root ? split((*root)["viewBox"], ' ') : std::vector<std::string>{};
    // The size as the rasteriser works it out, in single precision: it may be a column wider than asked.
    const float pixelsPerUnit = static_cast<float>(width) / static_cast<float>(natural.width);
    const int columns = static_cast<int>(std::ceil(static_cast<float>(natural.width) * pixelsPerUnit));
    const int rows = static_cast<int>(std::ceil(static_cast<float>(natural.height) * pixelsPerUnit));
    const int bands =
        std::min({rows / kBandRows, mostBands, static_cast<int>(std::thread::hardware_concurrency())});
    if (view.size() != 4 || bands < 2) return rasterised(svg, width);

    const double viewTop = std::atof(view[1].c_str());
    const double unitsPerView = natural.height / std::atof(view[3].c_str());
    const std::string rest = svg.substr(end + 1);
    Picture picture(columns, rows);
    std::atomic<bool> whole = true;
    const auto rasteriseBand = [&](int band) {
        const int top = rows * band / bands;
        const int bottom = rows * (band + 1) / bands;
        const double height = (bottom - top) / static_cast<double>(pixelsPerUnit);
        const std::string opening = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                                    decimal(natural.width) + "\" height=\"" + decimal(height) +
                                    "\" viewBox=\"" + view[0] + " " +
                                    decimal(viewTop + (top / pixelsPerUnit) / unitsPerView) + " " + view[2] +
                                    " " + decimal(height / unitsPerView) + "\">";
        const Picture part = Picture::over(picture.row(top), columns, bottom - top, picture.width());
        if (!Picture::takeInto(rasterisedSurface(opening + rest, width), part)) whole = false;
    };
    if (threads) {
        std::vector<std::jthread> helpers;
        for (int band = 1; band < bands; ++band) helpers.emplace_back(rasteriseBand, band);
        rasteriseBand(0);
    } else {
        for (int band = 0; band < bands; ++band) rasteriseBand(band);
    }
    // Should the rasteriser size a band otherwise, the drawing is rasterised whole. Returned by name, the
    // picture is moved out rather than copied.
    if (!whole) return rasterised(svg, width);
    return picture;
}

}  // namespace

Picture Picture::of(const Drawing& drawing, int width, int height, double scale, int bands, bool threads) {
    const Size natural = drawingSize(drawing.source);
    const auto svg = natural.empty() ? std::nullopt : readAsset(drawingFile(drawing.source));
    if (!svg) return {};
    const int rasterWidth =
        std::max(width, static_cast<int>(std::ceil(height * natural.width / natural.height)));
    Picture picture = fittedTo(rasterisedInBands(*svg, natural, rasterWidth, bands, threads), width, height);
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
