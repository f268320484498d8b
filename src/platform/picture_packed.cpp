#include "platform/picture_packed.h"

#include <algorithm>
#include <cstring>

namespace vorlane {
namespace {

constexpr std::uint32_t kFromAbove = 0x8000;
constexpr int kLongest = kFromAbove - 1;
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

}  // namespace

PackedPicture::PackedPicture(const Picture& picture) : width_(picture.width()), height_(picture.height()) {
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* line = picture.row(y);
        for (int start = 0, x = 0; start < width_; ++x) {
            const int most = std::min(width_ - x, kLongest);
            const int repeated = x > 0 ? matching(line + x, line + x - 1, most) : 0;
            const int copied = y > 0 ? matching(line + x, line + x - width_, most) : 0;
            const int run = std::max(repeated, copied);
            if (run < kShortestRun && x < width_ && x - start < kLongest) continue;
            words_.push_back((x - start) << 16 | (copied > repeated ? kFromAbove : 0) | run);
            words_.insert(words_.end(), line + start, line + x);
            start = x + run;
            x = start - 1;
        }
    }
    words_.shrink_to_fit();
}

Picture PackedPicture::unpacked() const {
    Picture picture(width_, height_);
    std::uint32_t* out = picture.row(0);
    for (auto word = words_.begin(); word != words_.end();) {
        const std::uint32_t counts = *word++;
        const std::uint32_t run = counts & kLongest;
        out = std::copy_n(word, counts >> 16, out);
        word += counts >> 16;
        out = counts & kFromAbove ? std::copy_n(out - width_, run, out) : std::fill_n(out, run, +out[-1]);
    }
    return picture;
}

}  // namespace vorlane
