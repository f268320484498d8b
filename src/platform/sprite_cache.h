#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/typesetter.h"

namespace vorlane {

/// Keeps rasterised looks, within a budget, dropping those that have gone unused the longest.
class SpriteCache {
public:
    /// A look in a box, at `scale` pixels a unit.
    std::shared_ptr<const Sprite> get(const Look& look, Size box, double scale, bool grey);
    /// Ends a frame: trims the cache to `budget` bytes, sparing what the frame used.
    void endFrame(std::size_t budget);

private:
    struct Entry {
        std::shared_ptr<const Sprite> sprite;
        long lastUsed = 0;
    };

    std::unordered_map<std::string, Entry> entries_;
    std::size_t bytes_ = 0;
    long frame_ = 0;
};

}  // namespace vorlane
