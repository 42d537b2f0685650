// The telegraph's mean stay from its signal: the time watched over the
// changes of side, the stays cut off at both ends included; its error the
// mean over the square root of the changes.
#include "MeanStay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Case {
    const char* name;
    double start;            // the first tick's time
    std::vector<int> sides;  // at ticks one second apart
    std::uint64_t changes;
    double seconds;
};

class MeanStayCases : public testing::TestWithParam<Case> {};

TEST_P(MeanStayCases, IsTheTimeWatchedOverTheChanges)
{
    const Case& c = GetParam();
    MeanStay stay;
    for (std::size_t i = 0; i < c.sides.size(); ++i)
        stay.record(c.start + double(i), c.sides[i]);
    EXPECT_EQ(stay.sideChanges(), c.changes);
    ASSERT_EQ(stay.measured(), c.changes > 0);
    if (!stay.measured())
        return;
    EXPECT_DOUBLE_EQ(stay.seconds(), c.seconds);
    EXPECT_DOUBLE_EQ(stay.standardError(), c.seconds / std::sqrt(double(c.changes)));
}

INSTANTIATE_TEST_SUITE_P(
    Signals, MeanStayCases,
    testing::Values(
        // Before the first change there is no estimate, however long it stays.
        Case{"NoChangeYet", 0, {1, 1, 1, 1}, 0, 0},
        Case{"NothingRecorded", 0, {}, 0, 0},
        // One change at 2 s, watched 6 s: the cut stays on both sides count.
        Case{"OneChangeWithBothEndsCut", 0, {1, 1, -1, -1, -1, -1, -1}, 1, 6},
        Case{"TwoChanges", 0, {1, 1, -1, -1, -1, 1}, 2, 2.5},
        Case{"ChangeAtEveryTick", 0, {1, -1, 1, -1, 1}, 4, 1},
        // A signal recorded from 10 s on: the time watched starts there.
        Case{"WatchedFromItsFirstTick", 10, {-1, 1, 1, 1, 1}, 1, 4}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
