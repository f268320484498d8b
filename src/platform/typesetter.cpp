#include "platform/typesetter.h"

#include <algorithm>
#include <cmath>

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

/// Draws one line into a strip with its baseline at `baseline`, and returns how wide it came out.
int paintLine(Picture& strip, const Text& text, const std::string& line, int pixels, int margin,
              int baseline) {
    const int outline = text.outline.a > 0 ? std::max(1, rounded(pixels * kOutlineWidth)) : 0;
    int x = margin;
    for (const fonts::Run& run : fonts::runs(text.font, std::string(trimmed(line)))) {
        if (run.emoji) {
            const Picture emoji = fonts::emoji(run.words, rounded(pixels * kEmojiHeight));
            const int top = baseline - rounded((fonts::capHeight(text.font) * pixels + emoji.height()) / 2);
            strip.draw(emoji, Point{1.0 * x, 1.0 * top});
            x += emoji.width();
            continue;
        }
        const auto face = fonts::letters(text.font, run.words, pixels);
        if (outline > 0) {
            const auto edge = fonts::letters(text.font, run.words, pixels, outline);
            for (int drop : {(outline + 1) / 2, 0}) {
                strip.draw(edge.picture, Point{1.0 * x - outline, 1.0 * baseline - edge.baseline + drop},
                           text.outline);
            }
        }
        strip.draw(face.picture, Point{1.0 * x, 1.0 * baseline - face.baseline}, text.color);
        x += face.picture.width();
    }
    return x - margin;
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

    std::vector<std::pair<Picture, int>> strips;
    int widest = 0;
    for (const std::string& line : block.lines) {
        Picture strip(rounded(fonts::width(text.font, line) * pixels * 1.1) + 2 * margin,
                      pixels + 2 * margin);
        const int width = paintLine(strip, text, line, pixels, margin, baseline);
        widest = std::max(widest, width);
        strips.emplace_back(std::move(strip), width);
    }

    Sprite sprite{Picture(widest + 2 * margin, rounded(block.height * scale) + 2 * margin),
                  {(box.width * scale - widest) * share(text.across) - box.width * scale / 2 - margin,
                   ((box.height - block.height) * share(text.down) - box.height / 2) * scale - margin}};
    double top = 0;
    for (const auto& [strip, width] : strips) {
        sprite.picture.draw(strip, Point{std::round((widest - width) * share(text.across)), std::round(top)});
        top += block.size * kLinePitch * scale;
    }
    return sprite;
}

}  // namespace vorlane
