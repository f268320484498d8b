#include "platform/pages.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace vorlane {
namespace {

/// Larger than all that may wait, so that no waiting block holds it.
constexpr std::size_t kHuge = pages::kMostKept + (1 << 20);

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

}  // namespace
}  // namespace vorlane
