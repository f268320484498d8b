#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/look.h"
#include "platform/picture.h"

namespace vorlane::fonts {

/// A stretch of a line that one font draws.
struct Run {
    std::string words;
    bool emoji;
};

std::vector<Run> runs(Font font, const std::string& words);
/// True when the font, or the emoji font, has every character.
bool canDraw(Font font, const std::string& words);

// Measures, in units of the text's size.
double width(Font font, const std::string& words);
double capHeight(Font font);

/// What letters cover of each pixel, and how far down their baseline lies.
struct Letters {
    struct Free {
        void operator()(SDL_Surface* surface) const;
    };

    std::unique_ptr<SDL_Surface, Free> surface;
    Coverage coverage;
    int baseline = 0;
};

/// Draws letters `pixels` high, or, with an `outline`, their outline that many pixels wide.
Letters letters(Font font, const std::string& words, int pixels, int outline = 0);
Picture emoji(const std::string& words, int height);

}  // namespace vorlane::fonts
