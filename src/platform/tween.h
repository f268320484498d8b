#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/geometry.h"

namespace vorlane {

/// Where an object stands, and how much of it shows, at one moment of a tween.
struct Pose {
    Transform place;
    double alpha = 1;
};

/// Values keyed to moments, with the moments between them eased. Each value follows its own keys.
class Tween {
public:
    /// Reads the `<key>` children of an element, timed by the attribute `clock`.
    Tween(const Element& element, const char* clock);

    /// `rest` with every keyed value replaced by what it is at `time`.
    Pose at(double time, Pose rest = {}) const;
    bool loops() const { return loops_; }

    enum class Ease { linear, in, out, both, back, step };

private:
    enum Value { x, y, scaleX, scaleY, rotation, alpha, valueCount };

    struct Key {
        double time;
        double value;
        Ease ease;  ///< How the value arrives here.
    };

    double valueAt(Value value, double time, double rest) const;

    std::array<std::vector<Key>, valueCount> keys_;
    double length_ = 0;
    bool loops_ = false;
};

}  // namespace vorlane
