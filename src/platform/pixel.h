#pragma once

#include <cstdint>

#include "platform/geometry.h"

/// Marks a loop that is compiled a second time for wider vectors, where a processor may have them.
#if defined(__x86_64__) && defined(__gnu_linux__)
#define VORLANE_WIDE __attribute__((target_clones("avx2", "default")))
#else
#define VORLANE_WIDE
#endif

/// Arithmetic on premultiplied 0xAARRGGBB pixels, two channels at a time. Weights run from 0 to 256.
namespace vorlane::pixel {

inline constexpr std::uint32_t kEvenBytes = 0x00FF00FF;

inline std::uint32_t weightOf(std::uint32_t byte) {
    return byte + (byte >> 7);
}

inline std::uint32_t scaled(std::uint32_t p, std::uint32_t weight) {
    return ((p & kEvenBytes) * weight >> 8 & kEvenBytes) | ((p >> 8 & kEvenBytes) * weight & ~kEvenBytes);
}

inline std::uint32_t mixed(std::uint32_t a, std::uint32_t b, std::uint32_t weightOfB) {
    const auto mix = [weightOfB](std::uint32_t p, std::uint32_t q) { return (p << 8) + (q - p) * weightOfB; };
    return (mix(a & kEvenBytes, b & kEvenBytes) >> 8 & kEvenBytes) |
           (mix(a >> 8 & kEvenBytes, b >> 8 & kEvenBytes) & ~kEvenBytes);
}

inline std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
    return top + scaled(bottom, 256 - (top >> 24));
}

inline std::uint32_t premultiplied(std::uint32_t straight) {
    return (straight & 0xFF000000) | scaled(straight & 0x00FFFFFF, weightOf(straight >> 24));
}

inline std::uint32_t of(Color c) {
    return premultiplied(std::uint32_t{c.a} << 24 | c.r << 16 | c.g << 8 | c.b);
}

/// Multiplies channel by channel.
inline std::uint32_t tinted(std::uint32_t p, std::uint32_t tint) {
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        result |= ((p >> shift & 0xFF) * weightOf(tint >> shift & 0xFF) >> 8) << shift;
    }
    return result;
}

}  // namespace vorlane::pixel
