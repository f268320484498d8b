#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "platform/sprite_cache.h"

namespace vorlane {
namespace {

bool samePixels(const Picture& a, const Picture& b) {
    return a.rect() == b.rect() && std::equal(a.row(0), a.row(a.height()), b.row(0));
}

TEST(Sprites, WhatIsPackedComesBackTheSameAndWhatIsHeldIsSpared) {
    const std::pair<Look, Size> looks[] = {
        {Drawing{"backdrops/tower"}, {400, 240}},
        {Drawing{"kit/star"}, {1, 30}},
        {Shape{.oval = true, .fill = {200, 0, 0, 90}, .fillBottom = kWhite}, {50, 20}},
        {Text{.words = "Ação 🎉", .outline = {0, 0, 0, 255}}, {200, 30}},
        {Text{.words = " "}, {200, 30}}};
    for (std::size_t packedBudget : {0, 1 << 20}) {
        SpriteCache cache({0, packedBudget});
        for (const auto& [look, box] : looks) {
            auto held = cache.get(look, box, 1.5, false);
            const Sprite first = *held;
            cache.trim();
            EXPECT_EQ(cache.get(look, box, 1.5, false), held);
            const std::weak_ptr watched = std::exchange(held, {});
            cache.trim();
            EXPECT_TRUE(watched.expired() || first.picture.bytes() == 0);
            const Sprite again = *cache.get(look, box, 1.5, false);
            EXPECT_TRUE(samePixels(again.picture, first.picture));
            EXPECT_EQ(again.picture.opaque(), first.picture.opaque());
            EXPECT_EQ(again.corner, first.corner);
        }
    }
}

TEST(Pictures, AMirroredOrQuarterTurnedPictureKeepsEveryPixel) {
    const Picture source = Picture::of(Drawing{"portraits/Beni"}, 300, 300, 3);
    for (const Transform& place : {Transform{{300, 0}, -1, 1}, {{0, 300}, 1, -1}, {{300, 0}, 1, 1, 90}}) {
        Picture drawn(300, 300);
        drawn.draw(source, place, kWhite, drawn.rect());
        int wrong = 0;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 300; ++x) {
                const Point from = place.unapply({x + 0.5, y + 0.5});
                wrong += drawn.row(y)[x] != source.row(static_cast<int>(from.y))[static_cast<int>(from.x)];
            }
        }
        EXPECT_EQ(wrong, 0) << place.scaleX << " " << place.scaleY << " " << place.degrees;
    }
}

}  // namespace
}  // namespace vorlane
