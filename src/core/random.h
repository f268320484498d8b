#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/names.h"

namespace vorlane {

/// The one source of draws and shuffles. A seed gives the same game on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A uniform integer from 1 to `n`.
    int draw(int n) { return between(1, n); }
    /// A uniform integer from `low` to `high`, both included.
    int between(int low, int high);
    /// True when a draw from 1 to `n` gives 1.
    bool oneIn(int n) { return draw(n) == 1; }
    /// A uniform real in [0, 1).
    double real();

    /// A uniform shuffle.
    template <class T>
    void sortear(std::vector<T>& list) {
        for (std::size_t left = list.size(); left > 1; --left) std::swap(list[left - 1], list[next() % left]);
    }

    template <class T>
    std::vector<T> shuffled(std::vector<T> list) {
        sortear(list);
        return list;
    }

    /// One of the names, or "Ninguém" when there are none.
    std::string pick(const Names& names);

    /// Fixes the results of the coming calls of `draw`, `between` and `oneIn`. Shuffles and picks go on as
    /// seeded.
    void script(std::vector<int> results) { scripted_ = std::move(results); }

private:
    std::uint64_t next();

    std::uint64_t state_;
    std::vector<int> scripted_;
};

}  // namespace vorlane
