// A few of the soak tool's trials, so that the sanitizers see the monkey at work in every mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "soak/starts.h"
#include "soak/trial.h"

namespace pup {
namespace {

class SoakTest : public testing::TestWithParam<const char*> {};

TEST_P(SoakTest, TheGameCanBeFinishedWhereverTheMonkeyLeavesIt) {
    const auto start = std::ranges::find(Starts(), GetParam(), &Start::name);
    ASSERT_NE(start, Starts().end());
    Trial trial(start - Starts().begin());
    SCOPED_TRACE(trial.Describe());
    EXPECT_NO_THROW(trial.Run());
}

INSTANTIATE_TEST_SUITE_P(Starts, SoakTest,
                         testing::Values("story", "tutorial tea", "Decor", "tea step 1", "making cake", "eating pizza",
                                         "level-up", "mart aisle", "mart table", "Christmas table", "ordering panel",
                                         "delivery meal"));

}  // namespace
}  // namespace pup
