#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include "platform/pages.h"
#include "platform/pixel.h"
#include "platform/sprite_cache.h"

namespace vorlane {
namespace {

/// Lets go of what waited before, leaving the rest of a block larger than all that may wait in one piece.
void leaveNoPagesWaiting() {
    constexpr std::size_t kHuge = pages::kMostKept + (1 << 20);
    pages::give(pages::take(kHuge), kHuge);
}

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

// Loose pixels that run past the end of a piece go on in the next one, and a picture packed from a picture of
// such pixels comes back whole.
TEST(Pictures, APackedPictureComesBackTheSameThoughItsPixelsSpanManyPieces) {
    Picture noisy(700, 30);
    std::uint32_t seed = 1;
    for (int y = 0; y < noisy.height(); ++y) {
        for (int x = 0; x < noisy.width(); ++x) noisy.row(y)[x] = seed = seed * 1664525 + 1013904223;
        // Runs of repeated pixels and of rows copied from above, among the loose ones.
        if (y % 3 == 1) std::fill_n(noisy.row(y) + 100, 400, 0xff102030);
        if (y % 5 == 4) std::copy_n(noisy.row(y - 1), noisy.width(), noisy.row(y));
    }
    const PackedPicture packed(noisy);
    EXPECT_GT(packed.bytes(), 50 * sizeof(pages::Piece));
    EXPECT_TRUE(samePixels(packed.unpacked(), noisy));
    PackedPicture moved = PackedPicture(Picture(3, 3));
    moved = PackedPicture(noisy);
    EXPECT_TRUE(samePixels(moved.unpacked(), noisy));
    EXPECT_TRUE(samePixels(PackedPicture(Picture()).unpacked(), Picture()));
}

// Sprites of every size, packed and dropped all game long, are packed into the pieces that others gave back,
// so that what packed pictures take never grows past their budget and the last one packed.
TEST(Sprites, PackedSpritesOfEverySizeTakeThePiecesThatOthersGaveBack) {
    constexpr std::size_t kBudget = 256 << 10;
    SpriteCache cache({0, kBudget});
    const std::size_t before = pages::piecesMade();
    std::size_t largest = 0;
    for (int i = 0; i < 3000; ++i) {
        const Size box{20.0 + i % 97 * 3, 10.0 + i % 89 * 2};
        const Look look =
            Shape{.oval = true,
                  .fill = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 0, 255},
                  .line = 1.0 + i % 4};
        largest = std::max(largest, PackedPicture(cache.get(look, box, 1, false)->picture).bytes());
        cache.endFrame();
        cache.trim();
    }
    EXPECT_LE((pages::piecesMade() - before) * sizeof(pages::Piece), kBudget + 2 * largest);
}

// A screen that arrives takes the room of the last one's sprites in the middle of its first frame, so that
// no frame holds both: at once if they are packed, and by packing them if not. Those that this frame shows,
// and those still held, stay.
TEST(Sprites, ANewScreenTakesTheRoomOfTheLastOnesSprites) {
    constexpr Size kBox{100, 100};
    constexpr std::size_t kSprite = 100 * 100 * sizeof(std::uint32_t);
    const auto look = [](int screen, int i) {
        return Shape{.fill = {static_cast<std::uint8_t>(screen), static_cast<std::uint8_t>(i), 0, 255}};
    };
    struct Case {
        const char* name;
        bool packed;
        bool shownAgain;
        bool held;
        bool putAway;
    };
    for (const Case& test :
         {Case{"packed", true, false, false, true}, Case{"not packed yet", false, false, false, true},
          Case{"shown again", true, true, false, false}, Case{"still held", true, false, true, false}}) {
        SpriteCache cache({3 * kSprite, 1 << 20});
        std::vector<std::shared_ptr<const Sprite>> held;
        for (int i = 0; i < 3; ++i) held.push_back(cache.get(look(1, i), kBox, 1, false));
        cache.endFrame();
        if (test.packed) cache.trim();
        if (!test.held) held.clear();
        for (int i = 0; i < 3 && test.shownAgain; ++i) cache.want(look(1, i), kBox, 1, false);
        std::vector<std::shared_ptr<const Sprite>> shown;
        for (int i = 0; i < 3; ++i) shown.push_back(cache.get(look(2, i), kBox, 1, false));
        EXPECT_EQ(cache.readyBytes(), (test.putAway ? 3 : 6) * kSprite) << test.name;
        // What was put away comes back as it was.
        EXPECT_EQ(cache.get(look(1, 0), kBox, 1, false)->picture.row(0)[0], 0xff010000) << test.name;
    }
}

// A block of pages is written all over as soon as it is taken, so its pages are in memory from the start,
// those taken fresh as well as those moved together from what waited, rather than faulted in one by one as
// its first pixels are written.
TEST(Pictures, ABlockOfPagesIsInMemoryAsSoonAsItIsTaken) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer keeps pictures in the heap, where it watches them";
#endif
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const auto resident = [page](void* block, std::size_t bytes) {
        std::vector<unsigned char> pages((bytes + page - 1) / page);
        if (mincore(block, bytes, pages.data()) != 0) return std::size_t{0};
        return static_cast<std::size_t>(std::ranges::count_if(pages, [](unsigned char p) { return p & 1; }));
    };
    // Fresh, and then larger than all that waits: partly moved, partly fresh.
    for (const std::size_t bytes : {std::size_t{1} << 20, pages::kMostKept + (4 << 20)}) {
        leaveNoPagesWaiting();
        void* block = pages::take(bytes);
        EXPECT_EQ(resident(block, bytes), bytes / page) << bytes;
        pages::give(block, bytes);
    }
}

// Pictures painted and dropped all game long are cut from the pages that others gave back: a new one comes
// out clear, and the pages that wait for one never take more than their bound.
TEST(Pictures, APictureTakesThePagesThatOthersGaveBack) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer keeps pictures in the heap, where it watches them";
#endif
    leaveNoPagesWaiting();
    constexpr Color kInk{9, 9, 9, 255};
    const std::uint32_t* dropped = nullptr;
    {
        Picture first(128, 128);
        first.fill(first.rect(), kInk);
        dropped = first.row(0);
    }
    const Picture second(128, 128);
    EXPECT_EQ(second.row(0), dropped);
    EXPECT_TRUE(
        std::all_of(second.row(0), second.row(second.height()), [](std::uint32_t p) { return p == 0; }));
    // A smaller one is cut from what waits, and leaves the rest waiting.
    Picture(128, 128).fill({0, 0, 128, 128}, kInk);
    const std::size_t waiting = pages::kept();
    const Picture cut(64, 128);
    EXPECT_EQ(pages::kept(), waiting - cut.bytes());

    std::vector<Picture> screen;
    for (int i = 0; i < 12; ++i) screen.emplace_back(512, 512).fill({0, 0, 512, 512}, kInk);
    screen.clear();
    EXPECT_LE(pages::kept(), pages::kMostKept);
    const std::size_t left = pages::kept();
    const Picture again(512, 512);
    EXPECT_EQ(pages::kept(), left - again.bytes());
}

// A text is painted at its own scale once that has held a moment; a drawing, which takes longer, on the
// thread that paints ahead, so that no frame waits for it, and it may be stretched further meanwhile.
TEST(Sprites, AGrowingLookIsStretchedFromANearScaleUntilItsScaleHolds) {
    const Look text = Text{.words = "Enche!"};
    const Look drawing = Drawing{"kit/star"};
    for (const Look& look : {text, drawing}) {
        const bool later = std::holds_alternative<Drawing>(look);
        SpriteCache cache({1 << 24, 1 << 20});
        const auto first = cache.get(look, {30, 30}, 2, false);
        cache.endFrame();
        for (const double scale : {2.1, 2.2, 1.6}) {
            const auto [sprite, painted] = cache.near(look, {30, 30}, scale, false);
            EXPECT_EQ(sprite, first) << scale;
            EXPECT_EQ(painted, 2) << scale;
            cache.endFrame();
        }
        // Too far to stretch, or shrunk to less than half of every scale it was painted at.
        for (const double scale : {later ? 4.4 : 2.6, 0.9}) {
            EXPECT_EQ(cache.near(look, {30, 30}, scale, false).painted, scale) << later;
            cache.endFrame();
        }
        int frames = 0;
        while (cache.near(look, {30, 30}, 1, false).painted != 1 && frames < 1000) {
            if (later) {
                EXPECT_EQ(cache.paintedLately(), 0) << frames;
            }
            cache.warm(false, {});
            cache.endFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++frames;
        }
        EXPECT_GT(frames, 2) << later;
        EXPECT_LT(frames, later ? 1000 : 30) << later;  // A third of a second, or so, for a text.
        EXPECT_EQ(cache.near(look, {30, 30}, 1, false).sprite, cache.get(look, {30, 30}, 1, false));
    }
}

// A prize that pops out of each rock grows, holds, shrinks away and grows again from the next: each time it
// is stretched from a scale it was painted at before, or painted ahead at, rather than painted in the frame.
TEST(Sprites, ALookThatGrowsAgainIsStretchedFromAScaleItWasPaintedAtBefore) {
    const Look drawing = Drawing{"kit/star"};
    constexpr Size kBox{30, 30};
    SpriteCache cache({1 << 24, 1 << 20});
    for (const double scale : {2.4, 0.7}) {
        cache.get(drawing, kBox, scale, false);
        cache.endFrame();
    }
    EXPECT_EQ(cache.near(drawing, kBox, 2.5, false).painted, 2.4);
    EXPECT_EQ(cache.paintedLately(), 0);

    const int owner = 0;
    cache.foresee(std::get<Drawing>(drawing), kBox, 1.5, false, &owner);
    for (int frames = 0; !cache.holds(drawing, kBox, 1.5, false) && frames < 1000; ++frames) {
        cache.warm(true, {&owner});
        cache.endFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    cache.endFrame();
    EXPECT_EQ(cache.near(drawing, kBox, 1.2, false).painted, 1.5);
    EXPECT_EQ(cache.paintedLately(), 0);
}

// Which scale each look was painted at last is known for the latest thousands, however many came before:
// a store that forgot them all when it filled up had every growing object on the screen painted again on
// each of the next frames. One unused for as long is forgotten, so that the store keeps its bound.
TEST(Sprites, TheScalesOfTheLooksPaintedLatelyAreKnownHoweverManyCameBefore) {
    SpriteCache cache({1 << 24, 1 << 20});
    const auto dot = [](int i) { return Look{Shape{.radius = i / 8192.0, .fill = {0, 0, 0, 255}}}; };
    for (int i = 0; i < 4096; ++i) cache.get(dot(i), {2, 2}, 1, false);
    const Look text = Text{.words = "Enche!"};
    cache.get(text, {30, 30}, 2, false);
    cache.endFrame();
    EXPECT_EQ(cache.near(text, {30, 30}, 2.1, false).painted, 2);
    EXPECT_EQ(cache.near(dot(4095), {2, 2}, 1.1, false).painted, 1);
    EXPECT_EQ(cache.near(dot(0), {2, 2}, 1.1, false).painted, 1.1);
}

// Bands are rasterised apart, so a band out of place, left blank or cut short would show.
TEST(Pictures, ADrawingRasterisedInBandsMatchesItRasterisedWhole) {
    struct Case {
        const char* drawing;
        int width, height;
    };
    for (const auto& [drawing, width, height] : {Case{"backdrops/great_hall", 1600, 960},
                                                 {"court/role_commoner", 254, 254},
                                                 {"portraits/Beni", 333, 500}}) {
        const Picture whole = Picture::of(Drawing{drawing}, width, height, 2, 1);
        const Picture banded = Picture::of(Drawing{drawing}, width, height, 2);
        ASSERT_EQ(banded.rect(), whole.rect()) << drawing;
        int differing = 0, furthest = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                int gap = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    gap = std::max(gap, std::abs(static_cast<int>(whole.row(y)[x] >> shift & 0xFF) -
                                                 static_cast<int>(banded.row(y)[x] >> shift & 0xFF)));
                }
                differing += gap > 1;
                furthest = std::max(furthest, gap);
            }
        }
        // An edge that runs into a band is followed afresh there, so its anti-aliasing may move by a hair.
        EXPECT_LT(differing, width * height / 200) << drawing;
        EXPECT_LT(furthest, 64) << drawing;
    }
}

// Each band goes straight into the drawing's own rows: none is held apart and given back after, so a
// full-screen drawing gives back no more than the surfaces that its bands were rasterised in, and what SDL
// took to rasterise them.
TEST(Pictures, ADrawingRasterisedInBandsHoldsNoBandApart) {
    leaveNoPagesWaiting();
    const Picture banded = Picture::of(Drawing{"backdrops/great_hall"}, 1600, 960, 2);
    EXPECT_EQ(banded.width(), 1600);
    EXPECT_LE(pages::kept(), banded.bytes() * 5 / 4);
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

// A stretched or turned picture is painted only as far as its ink reaches from its centre, so one whose reach
// is known must come out as one painted whole: rays and a disc, whose corners are clear, and a portrait
// inked to its own.
TEST(Pictures, APictureTurnedWithinTheReachOfItsInkMatchesItPaintedWhole) {
    const Color gold{246, 196, 69, 255};
    const std::pair<const char*, Picture> cases[] = {
        {"rays", Picture::of(Drawing{"kit/rays"}, 340, 340, 1.5)},
        {"disc", Picture::of(Shape{.oval = true, .fill = gold, .fillBottom = gold}, 60, 60, 1.5)},
        {"portrait", Picture::of(Drawing{"portraits/Beni"}, 340, 340, 1.5)}};
    for (const auto& [name, whole] : cases) {
        Picture inked = whole.cropped(whole.rect());
        inked.noteInk();
        if (name != std::string("portrait")) {
            EXPECT_LT(inked.reach(), whole.reach() * 0.75) << name;
        }
        for (const Transform& place :
             {Transform{{400, 20}, 1, 1, 37}, {{420, 300}, 1.3, 0.8, 200}, {{100, 100}, 2.5, 2.5, 0}}) {
            for (const Color tint : {kWhite, Color{255, 230, 120, 200}}) {
                Picture one(900, 800), other(900, 800);
                one.draw(whole, place, tint, one.rect());
                other.draw(inked, place, tint, other.rect());
                EXPECT_TRUE(samePixels(one, other)) << name << " " << place.degrees;
            }
        }
    }
}

/// A channel of a picture at a point, blended from the four pixels around it, with clear beyond its edges.
double blendedAt(const Picture& picture, Point at, int shift) {
    const int left = static_cast<int>(std::floor(at.x)), top = static_cast<int>(std::floor(at.y));
    const auto channel = [&](int column, int row) {
        const bool in = column >= 0 && row >= 0 && column < picture.width() && row < picture.height();
        return in ? static_cast<double>(picture.row(row)[column] >> shift & 0xFF) : 0.0;
    };
    const double across = at.x - left, down = at.y - top;
    const auto mix = [&](int row) {
        return channel(left, row) * (1 - across) + channel(left + 1, row) * across;
    };
    return mix(top) * (1 - down) + mix(top + 1) * down;
}

// Each pixel of a stretched picture blends the four pixels of the source around its centre, whichever way
// the row is read: a picture stretched by little is read in runs of pixels side by side, one stretched
// further pixel by pixel, and one turned by a hair along its slant. Speckled pixels show any sample that
// reads the wrong column.
TEST(Pictures, AStretchedPictureBlendsTheFourPixelsAroundEachPoint) {
    Picture speckled(97, 61);
    std::uint32_t seed = 5;
    for (int y = 0; y < speckled.height(); ++y) {
        for (int x = 0; x < speckled.width(); ++x) {
            seed = seed * 1103515245 + 12345;
            speckled.row(y)[x] = 0xFF000000 | (seed >> 8 & 0xFFFFFF);
        }
    }
    Picture faint = speckled.cropped(speckled.rect());
    for (int y = 0; y < faint.height(); ++y) {
        for (int x = 0; x < faint.width(); ++x) faint.row(y)[x] = pixel::scaled(faint.row(y)[x], 128);
    }
    speckled.noteInk();
    const Color ground{0x20, 0x40, 0x60, 255};
    const auto channel = [](std::uint32_t p, int shift) { return static_cast<double>(p >> shift & 0xFF); };
    for (const Picture* source : {&speckled, &faint}) {
        for (const Transform& place : {Transform{{3.3, 2.7}, 1.029, 1.029},
                                       {{10.6, 4.1}, 0.97, 1.2},
                                       {{0.25, 0.5}, 1 + 1.0 / 4096, 1},
                                       {{7.9, 3.2}, 1.13, 0.9},
                                       {{5, 5}, 1.6, 1.6},
                                       {{2, 6}, 1.01, 1.01, 0.05}}) {
            Picture drawn(130, 90);
            drawn.fill(drawn.rect(), ground);
            drawn.draw(*source, place, kWhite, drawn.rect());
            double worst = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const Point at = place.unapply({x + 0.5, y + 0.5}) - Point{0.5, 0.5};
                    // Only pixels whose centres lie on the picture: it is not painted beyond its box.
                    if (!Rect{-0.5, -0.5, source->width() - 0.5, source->height() - 0.5}.contains(at))
                        continue;
                    const double clear = 1 - blendedAt(*source, at, 24) / 255;
                    for (const int shift : {24, 16, 8, 0}) {
                        const double expected =
                            blendedAt(*source, at, shift) + channel(pixel::of(ground), shift) * clear;
                        worst = std::max(worst, std::abs(expected - channel(drawn.row(y)[x], shift)));
                    }
                }
            }
            EXPECT_LE(worst, 4) << place.scaleX << " x " << place.scaleY << " turned " << place.degrees
                                << (source == &faint ? ", faint" : "");
        }
    }
}

}  // namespace
}  // namespace vorlane
