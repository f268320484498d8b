#include <gtest/gtest.h>

#include "support/random_player.h"

namespace vorlane {
namespace {

class RandomSeason : public testing::TestWithParam<int> {};

TEST_P(RandomSeason, EndsWithAChampionAndNobodyLost) {
    EXPECT_EQ(playSeed(GetParam()), "");
}

// Every outing twice straight through and twice with restarts.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomSeason, testing::Range(0, 4 * static_cast<int>(outings().size())));

}  // namespace
}  // namespace vorlane
