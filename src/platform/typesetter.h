#pragma once

#include <string>
#include <vector>

#include "platform/look.h"
#include "platform/picture.h"

namespace vorlane {

/// How tall an emoji is beside letters of size 1.
inline constexpr double kEmojiHeight = 1.1;
/// The smallest size at which words read well on a phone. Text shrinks below it only when nothing else fits.
inline constexpr double kSmallestReadable = 13;

/// A text broken into lines at the size at which it fits its box.
struct TextBlock {
    std::vector<std::string> lines;
    double size = 0;
    double height = 0;
    bool overflows = false;  ///< Even the smallest readable size was too large, and lines were dropped.
};

/// Wraps a text and shrinks it until it fits. The result is the same at every window size.
TextBlock typeset(const Text& text, Size box);

/// A picture, and where its top left corner lies from its object's centre, in its own pixels.
struct Sprite {
    Picture picture;
    Point corner;
};

/// Draws a text at `scale` pixels a unit.
Sprite paintText(const Text& text, Size box, double scale);

}  // namespace vorlane
