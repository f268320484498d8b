#pragma once

#include <gtest/gtest.h>

#include "support/harness.h"

namespace vorlane {

/// A harness that fails its test on any bug that the game reported.
class CheckedGame : public Harness {
public:
    using Harness::Harness;
    ~CheckedGame() {
        for (const std::string& what : takeBugs()) ADD_FAILURE() << what;
    }
};

/// A test that plays the real game, just launched on empty stores.
class GameTest : public testing::Test, public CheckedGame {};

}  // namespace vorlane
