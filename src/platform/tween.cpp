/*
 * Turns the timed keys of an element into a pose for a given moment. The constructor sorts each
 * key's attributes into one list per value, and a pose is then worked out value by value from
 * those lists, so reading it changes no state. A value without keys keeps what the caller's
 * resting pose gives.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace vorlane {
namespace {

using Ease = Tween::Ease;

Ease easeNamed(const std::string& name) {
    if (name == "in") return Ease::in;
    if (name == "out") return Ease::out;
    if (name == "both") return Ease::both;
    if (name == "back") return Ease::back;
    if (name == "step") return Ease::step;
    if (!name.empty()) bug("unknown ease " + name);
    return Ease::linear;
}

double eased(Ease ease, double t) {
    const double left = 1 - t;
    switch (ease) {
        case Ease::linear: break;
        case Ease::in: return t * t;
        case Ease::out: return 1 - left * left;
        case Ease::both: return t * t * (3 - 2 * t);
        // Overshoots before settling: at t = 0.5 it gives 1 - 0.3375 + 0.425 = 1.0875, yet it
        // still starts at 0 and ends at 1.
        case Ease::back: return 1 - 2.7 * left * left * left + 1.7 * left * left;
        // Holds the previous key's value until the moment of the next key.
        case Ease::step: return 0;
    }
    return t;
}

}  // namespace

Tween::Tween(const Element& element, const char* clock) : loops_(element.flag("loop")) {
    // "scale" stands twice so that one attribute feeds both axes.
    static constexpr std::pair<const char*, Value> kAttributes[] = {
        {"x", x},       {"y", y},       {"scale", scaleX},      {"scale", scaleY},
        {"sx", scaleX}, {"sy", scaleY}, {"rotation", rotation}, {"alpha", alpha}};
    for (const Element& key : element.children) {
        if (key.tag != "key") continue;
        const double time = key.number(clock);
        // A key counts towards the length even if it sets no value, so it can lengthen a loop.
        length_ = std::max(length_, time);
        for (const auto& [attribute, value] : kAttributes) {
            if (key.has(attribute))
                keys_[value].push_back({time, key.number(attribute), easeNamed(key["ease"])});
        }
    }
}

Pose Tween::at(double time, Pose rest) const {
    // Folds the time into one round: with a length of 2, 5 becomes 1, and exactly 2 becomes 0.
    if (loops_ && length_ > 0) time -= std::floor(time / length_) * length_;
    const Transform& place = rest.place;
    return {{{valueAt(x, time, place.origin.x), valueAt(y, time, place.origin.y)},
             valueAt(scaleX, time, place.scaleX),
             valueAt(scaleY, time, place.scaleY),
             valueAt(rotation, time, place.degrees)},
            valueAt(alpha, time, rest.alpha)};
}

double Tween::valueAt(Value value, double time, double rest) const {
    const std::vector<Key>& keys = keys_[value];
    if (keys.empty()) return rest;
    // Keys stay in the element's order, which this search expects to rise in time. As the next key
    // is strictly later than the moment and the last is not, the division below never meets a zero
    // span.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value,
                     eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace vorlane
