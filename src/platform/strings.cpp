/*
 * Text work over UTF-8 strings. Case changes decode the bytes to code points, shift single letters
 * and encode the result again, since an accented letter takes more than one byte. Trimming,
 * splitting, joining and replacing work on the bytes directly, and splitting trims each piece
 * before deciding whether to keep it.
 */
#include "platform/strings.h"

#include <charconv>

namespace vorlane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kCaseDistance = 0x20;

bool isCapital(char32_t c) {
    // The sign × (U+00D7) lies among the accented capitals but is no letter; leaving it out also
    // keeps ÷, 0x20 higher, from being changed by upper.
    return (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×');
}

}  // namespace

std::u32string decode(std::string_view utf8) {
    std::u32string points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        if (lead < 0x80) {
            points += lead;
            continue;
        }
        int missing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        // The mask keeps the lead byte's payload: five bits when one byte is to follow, four for
        // two, three for three.
        char32_t point = lead & (0x3F >> missing);
        // A byte that does not continue the sequence is left unread, so it starts the next code
        // point and a cut sequence does not swallow the letter after it.
        for (; missing > 0 && i < utf8.size() && (utf8[i] & 0xC0) == 0x80; --missing) {
            point = point << 6 | (utf8[i++] & 0x3F);
        }
        // Leads below 0xC2 are stray continuation bytes or two-byte forms of ASCII.
        const bool whole = lead >= 0xC2 && missing == 0 && point <= 0x10FFFF;
        points += whole ? point : kReplacement;
    }
    return points;
}

std::string encode(std::u32string_view points) {
    std::string utf8;
    for (char32_t point : points) {
        const int trailing = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
        // For é, U+00E9, trailing is 1: the lead is 0xC0 | 3 = 0xC3, and the loop adds 0x80 | 0x29
        // = 0xA9.
        utf8 += static_cast<char>(kLeads[trailing] | point >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (point >> (6 * i) & 0x3F));
    }
    return utf8;
}

std::string upper(std::string_view text) {
    std::u32string points = decode(text);
    for (char32_t& c : points) {
        // A small letter is one whose partner 0x20 lower is a capital. Below 0x20 the unsigned
        // subtraction wraps to a huge value, which is in neither range.
        if (isCapital(c - kCaseDistance)) c -= kCaseDistance;
    }
    return encode(points);
}

std::string capitalised(std::string_view text) {
    std::u32string points = decode(text);
    if (!points.empty() && isCapital(points.front() - kCaseDistance)) points.front() -= kCaseDistance;
    return encode(points);
}

std::string lower(std::string_view text) {
    std::u32string points = decode(text);
    for (char32_t& c : points) {
        if (isCapital(c)) c += kCaseDistance;
    }
    return encode(points);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const auto end = text.find(separator);
        if (const auto piece = trimmed(text.substr(0, end)); !piece.empty()) pieces.emplace_back(piece);
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
    }
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not text, so a piece equal to the first still gets its separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains the sought text
    // is not replaced again.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string decimal(double number) {
    // Fixed notation writes out every zero: the largest doubles have 309 digits before the point,
    // and the tiniest need over 320 characters.
    char digits[400];
    return {digits,
            std::to_chars(std::begin(digits), std::end(digits), number, std::chars_format::fixed).ptr};
}

}  // namespace vorlane
