#pragma once

#include "platform/picture.h"

namespace vorlane {

/// A picture put away without loss. Flat cartoon colours pack to about a tenth of their size, and unpack
/// some fifty times faster than they are rasterised.
class PackedPicture {
public:
    PackedPicture() = default;
    explicit PackedPicture(const Picture& picture);

    Picture unpacked() const;
    std::size_t bytes() const { return words_.size() * sizeof(std::uint32_t); }
    /// What it takes once unpacked.
    std::size_t unpackedBytes() const { return std::size_t{1} * width_ * height_ * sizeof(std::uint32_t); }

private:
    int width_ = 0;
    int height_ = 0;
    /// Row by row: a word with two counts; as many loose pixels as the high half says; and then, for as many
    /// as the low half says, either the last pixel again or a copy of the row above.
    std::vector<std::uint32_t, pages::Allocator<std::uint32_t>> words_;
};

}  // namespace vorlane
