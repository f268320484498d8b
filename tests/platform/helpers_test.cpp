#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/renderer.h"

namespace vorlane {
namespace {

// Rounds follow one another at once, as a frame's rows do, so that threads of one round still run while the
// next is handed out: each job must run once, in its own round, and all before the round returns.
TEST(Helpers, EachJobRunsOnceInItsOwnRoundHoweverManyHelp) {
    Helpers helpers(4);
    for (int round = 0; round < 3000; ++round) {
        const int jobs = 1 + round % 37;
        const int helping = round % 6;
        std::vector<std::atomic<int>> runs(jobs);
        const std::function<void(int)> job = [&](int number) { ++runs[number]; };
        helpers.forEach(jobs, helping, job);
        for (int number = 0; number < jobs; ++number) ASSERT_EQ(runs[number], 1) << round << ", " << number;
    }
}

// A frame's renderer, and its helpers, may be dropped at once after a round, as a test's game is.
TEST(Helpers, HelpersLetGoAtOnceAfterARound) {
    for (int life = 0; life < 300; ++life) {
        Helpers helpers(1 + life % 7);
        std::atomic<int> runs = 0;
        helpers.forEach(1 + life % 9, life % 8, [&](int) { ++runs; });
        ASSERT_EQ(runs, 1 + life % 9);
    }
}

TEST(Helpers, AHelperAskedForTakesAJob) {
    Helpers helpers(3);
    // The first job waits for the second to begin elsewhere, which only a helper can do.
    std::atomic<bool> secondBegun = false;
    std::atomic<bool> sharedOut = false;
    helpers.forEach(2, 1, [&](int number) {
        if (number == 1) secondBegun = true;
        if (number != 0) return;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!secondBegun && std::chrono::steady_clock::now() < end) std::this_thread::yield();
        sharedOut = secondBegun.load();
    });
    EXPECT_TRUE(sharedOut);
}

}  // namespace
}  // namespace vorlane
