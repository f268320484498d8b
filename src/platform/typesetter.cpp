#include "platform/typesetter.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>

#include "platform/fonts.h"
#include "platform/strings.h"

namespace vorlane {
namespace {

constexpr double kSmallestSize = 9.5;
constexpr double kShrinkStep = 0.96;
constexpr double kLinePitch = 1.2;
constexpr double kOutlineWidth = 0.11;

/// The pieces that a line may break after, each with its trailing space. Lists of names have only commas,
/// and a hyphenated name such as "Homem-Pipoca" may break after its hyphen (but "Prepare-se" may not).
std::vector<std::string> breakablePieces(const std::string& words) {
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < words.size(); ++i) {
        pieces.back() += words[i];
        const bool betweenNames = words[i] == ',' && words[i + 1] >= 'A';
        const bool inName =
            words[i] == '-' && i > 0 && words[i - 1] != ' ' && words[i + 1] >= 'A' && words[i + 1] <= 'Z';
        if (words[i] == ' ' || words[i] == '\n' || betweenNames || inName) pieces.emplace_back();
    }
    return pieces;
}

/// The next size to try: a text that shrinks past the smallest size that reads well tries that size first.
double smaller(double size) {
    const double next = std::max(kSmallestSize, size * kShrinkStep);
    return size > kSmallestReadable && next < kSmallestReadable ? kSmallestReadable : next;
}

/// Breaks lines at `room`, in units of the text's size. Returns false when a word is wider than a line.
bool wrap(Font font, const std::vector<std::string>& pieces, double room, std::vector<std::string>& lines) {
    lines.assign(1, "");
    double used = 0;
    bool fits = true;
    for (const std::string& piece : pieces) {
        const std::string word(trimmed(piece));
        const double width = fonts::width(font, word);
        fits = fits && width <= room;
        if (used > 0 && !word.empty() && used + width > room) {
            lines.emplace_back();
            used = 0;
        }
        lines.back() += word;
        used += width;
        if (piece.ends_with(' ')) {
            lines.back() += ' ';
            used += fonts::width(font, " ");
        } else if (piece.ends_with('\n')) {
            lines.emplace_back();
            used = 0;
        }
    }
    return fits;
}

double heightOf(std::size_t lines, double size) {
    return size * (1 + kLinePitch * (static_cast<double>(lines) - 1));
}

double share(Align align) {
    return align == Align::start ? 0 : align == Align::centre ? 0.5 : 1;
}

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

/// Something that a text's picture shows, set before the picture is made so that it is made only as large
/// as its ink: a run's letters in one ink, or an emoji, with its top left corner at a pixel of the text.
struct Mark {
    Rect inked() const {
        const Rect box = emoji.width() > 0 ? emoji.inkedBox() : inkedBox(letters.coverage);
        if (box.empty()) return box;
        return {box.left + left, box.top + top, box.right + left, box.bottom + top + drop};
    }

    void drawOn(Picture& into, int intoLeft, int intoTop) const {
        if (emoji.width() > 0) return into.draw(emoji, Point{1.0 * (left - intoLeft), 1.0 * (top - intoTop)});
        if (drop > 0) into.fill(letters.coverage, left - intoLeft, top - intoTop + drop, ink);
        into.fill(letters.coverage, left - intoLeft, top - intoTop, ink);
    }

    fonts::Letters letters;
    Picture emoji;
    Color ink;
    int left = 0;
    int top = 0;
    int drop = 0;  ///< An outline is drawn twice, first this much lower.
};

/// Sets one line from the pixel 0 on the row `baseline`, and returns how wide it came out.
int setLine(std::vector<Mark>& marks, const Text& text, const std::string& line, int pixels, int baseline) {
    const int outline = text.outline.a > 0 ? std::max(1, rounded(pixels * kOutlineWidth)) : 0;
    int x = 0;
    for (const fonts::Run& run : fonts::runs(text.font, std::string(trimmed(line)))) {
        if (run.emoji) {
            Picture emoji = fonts::emoji(run.words, rounded(pixels * kEmojiHeight));
            const int top = rounded((fonts::capHeight(text.font) * pixels + emoji.height()) / 2);
            const int width = emoji.width();
            marks.push_back({.emoji = std::move(emoji), .left = x, .top = baseline - top});
            x += width;
            continue;
        }
        if (outline > 0) {
            fonts::Letters edge = fonts::letters(text.font, run.words, pixels, outline);
            const int top = baseline - edge.baseline;
            marks.push_back({.letters = std::move(edge),
                             .ink = text.outline,
                             .left = x - outline,
                             .top = top,
                             .drop = (outline + 1) / 2});
        }
        fonts::Letters face = fonts::letters(text.font, run.words, pixels);
        const int top = baseline - face.baseline;
        const int width = face.coverage.width;
        marks.push_back({.letters = std::move(face), .ink = text.color, .left = x, .top = top});
        x += width;
    }
    return x;
}

}  // namespace

TextBlock typeset(const Text& text, Size box) {
    const std::string words = text.shown();
    const std::vector<std::string> pieces = breakablePieces(words);
    TextBlock block;
    for (block.size = text.size;; block.size = smaller(block.size)) {
        const bool narrowEnough = wrap(text.font, pieces, box.width / block.size, block.lines);
        block.height = heightOf(block.lines.size(), block.size);
        if (narrowEnough && block.height <= box.height) return block;
        if (block.size > kSmallestSize) continue;
        if (!narrowEnough) {
            // Only typed text has words this long; it breaks between letters.
            std::vector<std::string> letters;
            for (char32_t c : decode(words)) letters.push_back(encode({&c, 1}));
            wrap(text.font, letters, box.width / block.size, block.lines);
        }
        break;
    }
    while (block.lines.size() > 1 && heightOf(block.lines.size(), block.size) > box.height) {
        block.lines.erase(text.editable ? block.lines.begin() : block.lines.end() - 1);
        block.overflows = true;
    }
    block.height = heightOf(block.lines.size(), block.size);
    return block;
}

Sprite paintText(const Text& text, Size box, double scale) {
    const TextBlock block = typeset(text, box);
    const int pixels = std::max(1, rounded(block.size * scale));
    const int margin = pixels * 2 / 5 + 2;  // Room for accents, tails and the outline.
    const int baseline = margin + rounded(pixels * (1 + fonts::capHeight(text.font)) / 2);

    // Each line is set, and so measured, before any is placed: the widest sets where the others lie.
    std::vector<Mark> marks;
    std::vector<std::pair<std::size_t, int>> lines;  // Where each line's marks begin, and its width.
    double top = 0;
    for (const std::string& line : block.lines) {
        const std::size_t first = marks.size();
        lines.emplace_back(first, setLine(marks, text, line, pixels, rounded(top) + baseline));
        top += block.size * kLinePitch * scale;
    }
    const int widest = lines.empty() ? 0 : std::ranges::max(lines | std::views::values);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto [first, width] = lines[i];
        const std::size_t end = i + 1 < lines.size() ? lines[i + 1].first : marks.size();
        for (Mark& mark : std::span(marks).subspan(first, end - first))
            mark.left += rounded((widest - width) * share(text.across)) + margin;
    }
    // The picture holds only the ink, within the margins, rather than copying it out of a larger one.
    const Rect whole{0, 0, widest + 2.0 * margin, rounded(block.height * scale) + 2.0 * margin};
    Rect inked;
    for (const Mark& mark : marks) inked = inked.united(mark.inked().intersection(whole));
    Sprite sprite{Picture(static_cast<int>(inked.width()), static_cast<int>(inked.height())),
                  Point{(box.width * scale - widest) * share(text.across) - box.width * scale / 2 - margin,
                        ((box.height - block.height) * share(text.down) - box.height / 2) * scale - margin} +
                      Point{inked.left, inked.top}};
    for (const Mark& mark : marks)
        mark.drawOn(sprite.picture, static_cast<int>(inked.left), static_cast<int>(inked.top));
    return sprite;
}

}  // namespace vorlane
