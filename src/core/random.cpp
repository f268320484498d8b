/*
 * Turns one 64-bit state into integers, reals and picks; scripted results, while any are left,
 * replace only the integer draws.
 */
#include "core/random.h"

#include "platform/log.h"

namespace vorlane {

int Random::between(int low, int high) {
    // An empty range gives `low` and uses up neither a scripted result nor a step of the
    // generator.
    if (high < low) return low;
    if (scripted_.empty()) return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    const int result = scripted_.front();
    scripted_.erase(scripted_.begin());
    if (result >= low && result <= high) return result;
    bug("scripted " + std::to_string(result) + " for a draw from " + std::to_string(low) + " to " +
        std::to_string(high));
    return low;
}

double Random::real() {
    // The shift leaves 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

std::string Random::pick(const Names& names) {
    return names.empty() ? kNinguem : names[next() % names.size()];
}

// SplitMix64. The standard library's distributions differ between its implementations.
std::uint64_t Random::next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

}  // namespace vorlane
