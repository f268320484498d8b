#pragma once

#include <array>
#include <cstddef>

namespace vorlane {

/// A numbered family of fields, counted from 1 as its keys are: `af[3]` is stored as "af3".
template <class T, int N>
struct Family {
    T& operator[](int number) { return items.at(static_cast<std::size_t>(number - 1)); }
    const T& operator[](int number) const { return items.at(static_cast<std::size_t>(number - 1)); }

    static constexpr int size() { return N; }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    std::array<T, N> items{};
};

}  // namespace vorlane
