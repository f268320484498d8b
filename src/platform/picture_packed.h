#pragma once

#include "platform/pages.h"
#include "platform/picture.h"

namespace vorlane {

/// A picture put away without loss. Flat cartoon colours pack to about a tenth of their size, and unpack
/// some fifty times faster than they are rasterised.
class PackedPicture {
public:
    PackedPicture() = default;
    explicit PackedPicture(const Picture& picture);
    PackedPicture(PackedPicture&& other) noexcept;
    PackedPicture& operator=(PackedPicture&& other) noexcept;
    ~PackedPicture();

    Picture unpacked() const;
    /// What its pieces take, the unused end of the last one as well.
    std::size_t bytes() const { return chain_.pieces * sizeof(pages::Piece); }
    /// What it takes once unpacked.
    std::size_t unpackedBytes() const { return std::size_t{1} * width_ * height_ * sizeof(std::uint32_t); }

private:
    void put(const std::uint32_t* words, std::size_t count);

    int width_ = 0;
    int height_ = 0;
    /// Row by row: a word with two counts; as many loose pixels as the high half says; and then, for as many
    /// as the low half says, either the last pixel again or a copy of the row above. Held in pieces of one
    /// size, one after another.
    struct Chain {
        pages::Piece* first = nullptr;
        pages::Piece* last = nullptr;
        std::size_t pieces = 0;
        std::size_t words = 0;
    } chain_;
};

}  // namespace vorlane
