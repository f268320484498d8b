#pragma once

#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/picture_packed.h"
#include "platform/typesetter.h"

namespace vorlane {

/// Keeps rasterised looks: those used lately ready to draw, and older ones packed, each within a budget.
class SpriteCache {
public:
    /// In bytes.
    struct Budget {
        std::size_t ready;
        std::size_t packed;
    };

    explicit SpriteCache(Budget budget);

    /// A look in a box, at `scale` pixels a unit.
    std::shared_ptr<const Sprite> get(const Look& look, Size box, double scale, bool grey);

    struct Near {
        std::shared_ptr<const Sprite> sprite;
        double painted;  ///< The scale it was painted at.
    };
    /// The same, or, for a look whose scale changes from frame to frame, the one painted at a near scale,
    /// to be stretched: a growing object would otherwise be painted again on each frame. It is painted at
    /// its own scale once that scale has held for a moment.
    Near near(const Look& look, Size box, double scale, bool grey);
    /// Packs, and then drops, what has gone unused the longest. A sprite that is still held is spared.
    void trim();

private:
    struct Entry {
        std::string key;
        std::shared_ptr<const Sprite> sprite;  ///< Empty while packed.
        PackedPicture packed;
        Point corner;
    };

    std::list<Entry> ready_;  ///< The latest first, as is the next.
    std::list<Entry> packed_;
    std::unordered_map<std::string_view, std::list<Entry>::iterator> entries_;
    Budget budget_;
    Budget used_{};
    std::size_t churned_ = 0;  ///< Bytes painted or dropped since the heap last gave its free pages back.
    std::string key_;
    std::unordered_map<std::string, double> painted_;  ///< The scale that each look was last painted at.
    /// The looks shown stretched in this frame and the last, each with the frames it has held its scale.
    std::unordered_map<std::string, int> stretched_;
    std::unordered_map<std::string, int> stretchedBefore_;
};

}  // namespace vorlane
