#include "platform/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "platform/recent.h"
#include "platform/strings.h"
#include "platform/typesetter.h"

namespace vorlane::fonts {
namespace {

constexpr int kMeasuringSize = 128;  ///< Large, so that rounding to pixels does not change where lines break.
constexpr int kEmojiSize = 109;      ///< The only size that the emoji font has.
/// Each emoji that the font draws stays in its own store of some 70 KB a picture, up to 256 of them, long
/// after the drawn pictures have been kept or thrown away by their holders.
constexpr int kEmojiDrawingsKept = 16;
/// The widths of words measured lately, in all typefaces, that are kept: as many as a game's first two
/// seasons measure, so that the store is full early and then takes no more, where new words turn up in
/// every season of a long game.
constexpr std::size_t kMostWidthsKept = 3000;
constexpr std::size_t kMostPens = 8;  ///< Sizes and outlines kept open for each typeface.
constexpr SDL_Color kInk{255, 255, 255, 255};
constexpr SDL_Color kClear{0, 0, 0, 0};

constexpr std::array kFiles = {"opentype/cabin/Cabin-SemiBold.otf", "opentype/cabin/Cabin-Bold.otf",
                               "opentype/league-spartan/LeagueSpartan-ExtraBold.otf",
                               "truetype/vollkorn/Vollkorn-Black.ttf"};

TTF_Font* open(SDL_RWops* source, const std::string& file, int size) {
    if (!TTF_WasInit()) TTF_Init();
    TTF_Font* font = source ? TTF_OpenFontRW(source, SDL_TRUE, size) : nullptr;
    if (!font) throw std::runtime_error("cannot open the font " + file);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    return font;
}

/// One typeface, open for the whole run: once at a fixed size to measure, and once for each size and
/// outline it has drawn lately, as a font keeps the letters it has drawn only while those stay the same.
struct Face {
    struct Pen {
        int pixels;
        int outline;
        TTF_Font* font;
    };

    TTF_Font* pen(int pixels, int outline) {
        const auto last = pens.begin() + static_cast<std::ptrdiff_t>(opened);
        auto known = std::find_if(pens.begin(), last, [&](const Pen& pen) {
            return pen.pixels == pixels && pen.outline == outline;
        });
        if (known == last && opened < pens.size()) {
            known = pens.begin() + static_cast<std::ptrdiff_t>(opened++);
            known->font = open(SDL_RWFromConstMem(file, static_cast<int>(bytes)), path, pixels);
            // Letters placed between pixels would be drawn afresh every time; the ruler keeps them there.
            TTF_SetFontHinting(known->font, TTF_HINTING_LIGHT);
        } else if (known == last) {
            // The one used the longest ago takes the new size. A font opened afresh would first have to
            // study the whole typeface again to hint its letters, which costs a new text several times
            // what drawing its letters does.
            known = pens.end() - 1;
            if (TTF_SetFontSize(known->font, pixels) != 0)
                throw std::runtime_error("cannot size the font " + path);
        }
        if (known->pixels != pixels || known->outline != outline) {
            TTF_SetFontOutline(known->font, outline);
            known->pixels = pixels;
            known->outline = outline;
        }
        std::rotate(pens.begin(), known, known + 1);
        return pens.front().font;
    }

    std::string path;
    void* file = nullptr;  ///< Held in memory, where each letter would otherwise cost several reads.
    std::size_t bytes = 0;
    TTF_Font* ruler = nullptr;
    // Fixed, so that the fonts are still there to be seen at exit, when they are not closed.
    std::array<Pen, kMostPens> pens{};  ///< The latest first.
    std::size_t opened = 0;
};

Face& face(Font font) {
    static std::array<Face, kFiles.size()> faces;
    const auto index = static_cast<std::size_t>(font);
    Face& result = faces[index];
    if (!result.ruler) {
        result.path = std::string(VORLANE_FONT_FOLDER "/") + kFiles[index];
        result.file = SDL_LoadFile(result.path.c_str(), &result.bytes);
        result.ruler = open(SDL_RWFromConstMem(result.file, static_cast<int>(result.bytes)), result.path,
                            kMeasuringSize);
    }
    return result;
}

TTF_Font* emojiFont() {
    constexpr const char* kPath = VORLANE_FONT_FOLDER "/truetype/noto/NotoColorEmoji.ttf";
    static TTF_Font* const font = open(SDL_RWFromFile(kPath, "rb"), kPath, kEmojiSize);
    return font;
}

/// Characters that only modify an emoji or join two.
bool isJoiner(char32_t c) {
    return c == 0xFE0F || c == 0x200D || c == 0x20E3;
}

bool isEmoji(Font font, char32_t c, char32_t following) {
    if (isJoiner(c) || following == 0xFE0F) return true;
    return c >= 0x2190 && TTF_GlyphIsProvided32(emojiFont(), c) &&
           !TTF_GlyphIsProvided32(face(font).ruler, c);
}

}  // namespace

std::vector<Run> runs(Font font, const std::string& words) {
    std::vector<Run> result;
    const std::u32string points = decode(words);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool emoji = isEmoji(font, points[i], points[i + 1]);
        if (result.empty() || result.back().emoji != emoji) result.push_back({"", emoji});
        result.back().words += encode({&points[i], 1});
    }
    return result;
}

bool canDraw(Font font, const std::string& words) {
    for (char32_t c : decode(words)) {
        if (c != U'\n' && !isEmoji(font, c, 0) && !TTF_GlyphIsProvided32(face(font).ruler, c)) return false;
    }
    return true;
}

double width(Font font, const std::string& words) {
    static Recent<std::string, double> widths(kMostWidthsKept);
    const std::string key = static_cast<char>('0' + static_cast<int>(font)) + words;
    if (const auto known = widths.find(key)) return *known;
    Face& measured = face(font);
    double total = 0;
    for (const Run& run : runs(font, words)) {
        int w = 0;
        int h = 1;
        TTF_SizeUTF8(run.emoji ? emojiFont() : measured.ruler, run.words.c_str(), &w, &h);
        total += run.emoji ? kEmojiHeight * w / h : 1.0 * w / kMeasuringSize;
    }
    return widths.keep(key, total);
}

double capHeight(Font font) {
    int top = 0;
    TTF_GlyphMetrics32(face(font).ruler, U'H', nullptr, nullptr, nullptr, &top, nullptr);
    return 1.0 * top / kMeasuringSize;
}

Letters letters(Font font, const std::string& words, int pixels, int outline) {
    TTF_Font* pen = face(font).pen(pixels, 0);
    // An accent that rises above the font's ascent pushes the whole line down in the picture.
    int baseline = TTF_FontAscent(pen);
    for (char32_t c : decode(words)) {
        int top = 0;
        if (c > 0x7F) TTF_GlyphMetrics32(pen, c, nullptr, nullptr, nullptr, &top, nullptr);
        baseline = std::max(baseline, top);
    }
    // Outlined letters lie as the plain ones do, with the outline's width more all round.
    if (outline > 0) pen = face(font).pen(pixels, outline);
    // Each pixel's index is its coverage: a quarter of the memory of white letters, which a new text's
    // frame would otherwise take fresh from the system and fill twice over.
    Letters letters;
    letters.surface.reset(TTF_RenderUTF8_Shaded(pen, words.c_str(), kInk, kClear));
    letters.baseline = baseline + outline;
    if (const SDL_Surface* shaded = letters.surface.get())
        letters.coverage = {static_cast<const std::uint8_t*>(shaded->pixels), shaded->w, shaded->h,
                            shaded->pitch};
    return letters;
}

void Letters::Free::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Picture emoji(const std::string& words, int height) {
    static int drawn = 0;
    if (++drawn > kEmojiDrawingsKept) {
        // Setting the size forgets all that the font has drawn.
        TTF_SetFontSize(emojiFont(), kEmojiSize);
        drawn = 1;
    }
    const Picture full = Picture::take(TTF_RenderUTF8_Blended(emojiFont(), words.c_str(), kInk));
    return full.height() == 0 ? full : full.resized(full.width() * height / full.height(), height);
}

}  // namespace vorlane::fonts
