#pragma once

#include <string>
#include <variant>

#include "platform/geometry.h"

namespace vorlane {

/// An SVG drawing, stretched over its object's box.
struct Drawing {
    std::string source;
    double radius = 0;  ///< Rounds the corners.
};

/// A rounded box or an oval, filled from top to bottom, with a line inside its edge.
struct Shape {
    bool oval = false;
    double radius = 0;
    Color fill;
    Color fillBottom;
    Color stroke;
    double line = 0;
};

enum class Font { body, bold, title, logo };
enum class Align { start, centre, end };

/// Words that wrap, then shrink, to fit their object's box.
struct Text {
    std::string words;
    Font font = Font::body;
    double size = 18;
    Color color = kWhite;
    Color outline;
    Align across = Align::centre;
    Align down = Align::centre;
    bool main = false;      ///< The text that its holder's `setText` fills.
    bool editable = false;  ///< A tap gives it the keyboard.
    bool masked = false;    ///< Shown as dots.
    bool capitals = false;  ///< Shown in capitals, whatever case the words were written in.
    int limit = 0;          ///< The most characters that can be typed.

    /// The words as a player sees them.
    std::string shown() const;
    /// True for words that head a screen or a panel, as on a ribbon, or count, as on a counter, rather than
    /// run in a sentence: large words in the title font.
    bool heads() const { return font == Font::title && size >= 19 && !words.empty(); }
};

/// What an object draws itself, under its children.
using Look = std::variant<std::monostate, Drawing, Shape, Text>;

/// All that a layout says about one object.
struct Appearance {
    Transform place;
    Size size;  ///< The box around the object's position; empty for one as large as its children.
    Look look;
    double alpha = 1;
    Color tint = kWhite;
    bool visible = true;
    bool grey = false;
    bool solid = false;    ///< Takes the taps on its box even when nothing listens.
    bool clipped = false;  ///< Shows its children only inside its box.
};

}  // namespace vorlane
