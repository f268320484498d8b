#include "platform/pages.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <thread>
#include <vector>

namespace vorlane {
namespace {

/// Larger than all that may wait, so that no waiting block holds it.
constexpr std::size_t kHuge = pages::kMostKept + (1 << 20);

/// Lets go of what waited before, leaving the rest of a huge block waiting in one piece.
void leaveNoPagesWaiting() {
    pages::give(pages::take(kHuge), kHuge);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPagesWait = false;  // The sanitizer's heap has every block.
#else
constexpr bool kPagesWait = true;
#endif

TEST(Pages, WhatSdlTakesLargeWaitsToBeReusedAndKeepsItsBytesWhenResized) {
    leaveNoPagesWaiting();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_FreeSurface(surface);
    if (kPagesWait) {
        EXPECT_GE(pages::kept(), std::size_t{800 * 400 * 4});
    }

    // Growing from the heap's blocks to pages of their own and back, each keeps what it held.
    std::vector<unsigned char> written(100 << 10);
    std::iota(written.begin(), written.end(), 0);
    auto* block = static_cast<unsigned char*>(SDL_malloc(100));
    std::memcpy(block, written.data(), 100);
    std::size_t held = 100;
    for (std::size_t size : {std::size_t{40} << 10, std::size_t{100} << 10, std::size_t{30}}) {
        block = static_cast<unsigned char*>(SDL_realloc(block, size));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(std::memcmp(block, written.data(), std::min(held, size)), 0) << size;
        std::memcpy(block, written.data(), size);
        held = size;
    }
    SDL_free(block);
    auto* zeroes = static_cast<unsigned char*>(SDL_calloc(1000, 100));
    EXPECT_EQ(std::count(zeroes, zeroes + 100000, 0), 100000);
    SDL_free(zeroes);
}

// Pieces cut from one block and given back join it again, so that a block as large fits once more, rather
// than waiting as pieces beside fresh pages.
TEST(Pages, PiecesGivenBackBesideEachOtherJoin) {
    if (!kPagesWait) GTEST_SKIP() << "the sanitizer's heap has every block";
    leaveNoPagesWaiting();
    constexpr std::size_t kBlock = 1 << 20;
    void* whole = pages::take(kBlock);
    pages::give(whole, kBlock);
    std::vector<void*> pieces;
    for (int i = 0; i < 4; ++i) pieces.push_back(pages::take(kBlock / 4));
    // The pieces go back out of order, each beside one that waits or none.
    for (int i : {2, 0, 3, 1}) pages::give(pieces[i], kBlock / 4);
    void* again = pages::take(kBlock);
    EXPECT_EQ(again, whole);
    pages::give(again, kBlock);
}

// A block larger than any that waits is made of their pages moved together, which come with what they
// held, and takes fresh pages only for what all that wait fall short of: fresh pages while others wait
// would have the game hold more than it uses.
TEST(Pages, PiecesTooSmallAloneAreMovedTogether) {
    if (!kPagesWait) GTEST_SKIP() << "the sanitizer's heap has every block";
    // What waits already is set aside, to wait again at the end.
    const std::size_t aside = pages::kept();
    void* setAside = pages::take(aside);
    ASSERT_EQ(pages::kept(), 0u);
    constexpr std::size_t kPiece = 1 << 20;
    constexpr std::size_t kBetween = 64 << 10;
    std::vector<void*> pieces;
    std::vector<void*> between;  // Keeps the pieces from joining.
    for (int i = 0; i < 3; ++i) {
        pieces.push_back(pages::take(kPiece));
        std::memset(pieces.back(), 'a' + i, kPiece);
        between.push_back(pages::take(kBetween));
    }
    for (void* piece : pieces) pages::give(piece, kPiece);
    ASSERT_EQ(pages::kept(), 3 * kPiece);

    constexpr std::size_t kGathered = 2 * kPiece + kPiece / 2;
    auto* gathered = static_cast<unsigned char*>(pages::take(kGathered));
    EXPECT_EQ(pages::kept(), kPiece / 2);
    EXPECT_EQ(
        std::count_if(gathered, gathered + kGathered, [](unsigned char c) { return c < 'a' || c > 'c'; }), 0);
    // A block moved together moves again with the rest.
    std::memset(gathered, 'd', kGathered);
    pages::give(gathered, kGathered);
    auto* again = static_cast<unsigned char*>(pages::take(3 * kPiece));
    EXPECT_EQ(pages::kept(), 0u);
    EXPECT_EQ(std::count(again, again + 3 * kPiece, 'd'), static_cast<std::ptrdiff_t>(kGathered));
    EXPECT_EQ(std::count_if(again, again + 3 * kPiece, [](unsigned char c) { return c < 'a' || c > 'd'; }),
              0);
    std::memset(again, 0, 3 * kPiece);
    pages::give(again, 3 * kPiece);
    auto* larger = static_cast<unsigned char*>(pages::take(4 * kPiece));
    EXPECT_EQ(pages::kept(), 0u);
    EXPECT_EQ(std::count(larger, larger + 4 * kPiece, 0), static_cast<std::ptrdiff_t>(4 * kPiece));
    pages::give(larger, 4 * kPiece);
    for (void* block : between) pages::give(block, kBetween);
    pages::give(setAside, aside);
}

// A thread with pages of its own takes none of those that others gave back, and leaves none of its own to
// them: the pages that each holds at its busiest are then its own alone.
TEST(Pages, AThreadWithPagesOfItsOwnKeepsThemApart) {
    if (!kPagesWait) GTEST_SKIP() << "the sanitizer's heap has every block";
    leaveNoPagesWaiting();
    const std::size_t waiting = pages::kept();
    ASSERT_GE(waiting, std::size_t{1} << 20);
    constexpr std::size_t kBlock = 256 << 10;
    std::thread([&] {
        pages::keepOwnPages();
        EXPECT_EQ(pages::kept(), 0u);
        void* block = pages::take(kBlock);
        pages::give(block, kBlock);
        EXPECT_EQ(pages::kept(), kBlock);
        EXPECT_EQ(pages::take(kBlock), block);
        pages::give(block, kBlock);
    }).join();
    EXPECT_EQ(pages::kept(), waiting);
}

}  // namespace
}  // namespace vorlane
