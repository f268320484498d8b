#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

namespace vorlane {

/// Values by key, at most a fixed number, where the one used the longest ago makes way for a newcomer.
/// Once full it takes the same memory for good: the newcomer takes over the leaver's own nodes. A store
/// emptied whenever it filled up would instead swing the heap up and down, leaving holes that let it grow,
/// and forget the values in use along with the rest.
template <class Key, class Value>
class Recent {
public:
    explicit Recent(std::size_t most) : most_(most) { places_.reserve(most); }

    /// The value kept for a key, now the latest used, or null.
    Value* find(const Key& key) {
        const auto known = places_.find(key);
        if (known == places_.end()) return nullptr;
        order_.splice(order_.begin(), order_, known->second);
        return &known->second->second;
    }

    Value& keep(const Key& key, Value value) {
        if (Value* known = find(key)) return *known = std::move(value);
        if (order_.size() < most_) {
            order_.emplace_front(key, std::move(value));
            places_.emplace(key, order_.begin());
        } else {
            order_.splice(order_.begin(), order_, std::prev(order_.end()));
            auto place = places_.extract(order_.front().first);
            place.key() = key;
            order_.front().first = key;
            order_.front().second = std::move(value);
            places_.insert(std::move(place));
        }
        return order_.front().second;
    }

    std::size_t size() const { return order_.size(); }

private:
    using Order = std::list<std::pair<Key, Value>>;

    std::size_t most_;
    Order order_;  ///< The latest used first.
    std::unordered_map<Key, typename Order::iterator> places_;
};

}  // namespace vorlane
