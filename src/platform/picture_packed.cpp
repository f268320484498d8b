/*
 * Packs a picture into a chain of words and restores it pixel for pixel. The constructor walks
 * each row, gathering loose pixels until a worthwhile run begins, then has `put` append a word of
 * counts and the loose pixels. `unpacked` reads these back in the same order and rebuilds each run
 * from pixels it has already written, so both must agree on the layout of that word.
 */
#include "platform/picture_packed.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace vorlane {
namespace {

// The top bit of a count word's low half, which leaves 15 bits for the run: at most 32767 pixels.
constexpr std::uint32_t kFromAbove = 0x8000;
constexpr int kLongest = kFromAbove - 1;
// A run may cost a further count word, so one of a single pixel would save nothing.
constexpr int kShortestRun = 3;

/// How many of the first `most` pixels are the same in both.
int matching(const std::uint32_t* a, const std::uint32_t* b, int most) {
    constexpr int kStride = 4;
    int count = 0;
    while (count + kStride <= most && std::memcmp(a + count, b + count, kStride * sizeof *a) == 0)
        count += kStride;
    while (count < most && a[count] == b[count]) ++count;
    return count;
}

/// Reads the words of a chain of pieces in order.
class Words {
public:
    explicit Words(const pages::Piece* first) : piece_(first) {}

    std::uint32_t next() {
        if (at_ == pages::Piece::kWords) turn();
        return piece_->words[at_++];
    }

    std::uint32_t* copy(std::uint32_t* out, std::size_t count) {
        while (count > 0) {
            if (at_ == pages::Piece::kWords) turn();
            const std::size_t some = std::min(count, pages::Piece::kWords - at_);
            out = std::copy_n(piece_->words + at_, some, out);
            at_ += some;
            count -= some;
        }
        return out;
    }

private:
    // Called only when another word is wanted, so the link of the last piece is never followed.
    void turn() {
        piece_ = piece_->next;
        at_ = 0;
    }

    const pages::Piece* piece_;
    std::size_t at_ = 0;
};

}  // namespace

PackedPicture::PackedPicture(const Picture& picture) : width_(picture.width()), height_(picture.height()) {
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* line = picture.row(y);
        for (int start = 0, x = 0; start < width_; ++x) {
            const int most = std::min(width_ - x, kLongest);
            const int repeated = x > 0 ? matching(line + x, line + x - 1, most) : 0;
            // The row above is found `width_` pixels back, which needs rows without gaps between
            // them.
            const int copied = y > 0 ? matching(line + x, line + x - width_, most) : 0;
            const int run = std::max(repeated, copied);
            // Loose pixels are also written out at the row's end or at 32767. A first row A A A A
            // B B gives (1 loose, run 3) A, then (2 loose, run 0) B B; the same row below it is
            // the single word 0x8006.
            if (run < kShortestRun && x < width_ && x - start < kLongest) continue;
            const std::uint32_t counts = (x - start) << 16 | (copied > repeated ? kFromAbove : 0) | run;
            put(&counts, 1);
            put(line + start, x - start);
            start = x + run;
            x = start - 1;
        }
    }
}

PackedPicture::PackedPicture(PackedPicture&& other) noexcept
    : width_(other.width_), height_(other.height_), chain_(std::exchange(other.chain_, {})) {}

PackedPicture& PackedPicture::operator=(PackedPicture&& other) noexcept {
    // Without this, the pieces would be given back and then kept.
    if (this == &other) return *this;
    pages::givePieces(chain_.first, chain_.last);
    width_ = other.width_;
    height_ = other.height_;
    chain_ = std::exchange(other.chain_, {});
    return *this;
}

PackedPicture::~PackedPicture() {
    pages::givePieces(chain_.first, chain_.last);
}

void PackedPicture::put(const std::uint32_t* words, std::size_t count) {
    while (count > 0) {
        // How full the last piece is; a new one is taken only once a word needs it.
        std::size_t at = chain_.words - (chain_.pieces > 0 ? (chain_.pieces - 1) * pages::Piece::kWords : 0);
        if (chain_.pieces == 0 || at == pages::Piece::kWords) {
            pages::Piece* piece = pages::takePiece();
            (chain_.last ? chain_.last->next : chain_.first) = piece;
            chain_.last = piece;
            ++chain_.pieces;
            at = 0;
        }
        const std::size_t some = std::min(count, pages::Piece::kWords - at);
        std::copy_n(words, some, chain_.last->words + at);
        words += some;
        count -= some;
        chain_.words += some;
    }
}

Picture PackedPicture::unpacked() const {
    Picture picture(width_, height_);
    std::uint32_t* out = picture.row(0);
    Words words(chain_.first);
    for (const std::uint32_t* const end = out + std::size_t{1} * width_ * height_; out != end;) {
        const std::uint32_t counts = words.next();
        const std::uint32_t run = counts & kLongest;
        out = words.copy(out, counts >> 16);
        // A row's first pixel is never packed as a repeat, so `out[-1]` exists even at the
        // picture's start.
        out = counts & kFromAbove ? std::copy_n(out - width_, run, out) : std::fill_n(out, run, +out[-1]);
    }
    return picture;
}

}  // namespace vorlane
