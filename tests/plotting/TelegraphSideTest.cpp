/*
 * Checks the two rules that decide on which side of the centre line a particle counts. signalSide,
 * used at each record, cuts the centre to a whole number first and keeps the last side when the
 * result lies on the line. startSide has no last side to keep, compares the uncut centre and
 * counts the line itself as left.
 */
#include "TelegraphSide.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr float exampleCentreLine = 508.8f;   // 1920 x 1080 screen
constexpr float wholeCentreLine = 500.0f;

// `side` is the expected result. The start rule takes no last side, so its rows put 0 there.
struct SideCase {
    float centreX;
    float centreLine;
    int lastSide;
    int side;
};

void PrintTo(const SideCase& c, std::ostream* out)
{
    *out << "x " << c.centreX << " line " << c.centreLine << " last " << c.lastSide;
}

class SignalSideRule : public testing::TestWithParam<SideCase> {};

TEST_P(SignalSideRule, ComparesTheTruncatedCentreWithTheLine)
{
    const SideCase& c = GetParam();
    EXPECT_EQ(signalSide(c.centreX, c.centreLine, c.lastSide), c.side);
}

// The last side is mostly the opposite of the expected one, so a rule that merely returned it
// would fail. Centres such as 3e9 do not fit an int, and converting them directly is undefined in
// C++, yet they must still land on the proper side; NaN lies on neither and keeps the last one.
INSTANTIATE_TEST_SUITE_P(Cases, SignalSideRule, testing::Values(
    SideCase{300.0f, exampleCentreLine, rightSide, leftSide},
    SideCase{700.0f, exampleCentreLine, leftSide, rightSide},
    SideCase{508.9f, exampleCentreLine, rightSide, leftSide},    // truncated to 508, left of 508.8
    SideCase{509.0f, exampleCentreLine, leftSide, rightSide},
    SideCase{500.7f, wholeCentreLine, rightSide, rightSide},     // truncated onto the line: unchanged
    SideCase{500.7f, wholeCentreLine, leftSide, leftSide},
    SideCase{500.0f, wholeCentreLine, rightSide, rightSide},
    SideCase{501.0f, wholeCentreLine, leftSide, rightSide},
    SideCase{499.99f, wholeCentreLine, rightSide, leftSide},
    // A particle flown beyond every int, to infinity or to NaN.
    SideCase{3e9f, exampleCentreLine, leftSide, rightSide},
    SideCase{-3e38f, exampleCentreLine, rightSide, leftSide},
    SideCase{std::numeric_limits<float>::infinity(), exampleCentreLine, leftSide, rightSide},
    SideCase{-std::numeric_limits<float>::infinity(), exampleCentreLine, rightSide, leftSide},
    SideCase{std::numeric_limits<float>::quiet_NaN(), exampleCentreLine, rightSide, rightSide},
    SideCase{std::numeric_limits<float>::quiet_NaN(), exampleCentreLine, leftSide, leftSide}));

class StartSideRule : public testing::TestWithParam<SideCase> {};

TEST_P(StartSideRule, ComparesTheUntruncatedCentreWithTheLine)
{
    const SideCase& c = GetParam();
    EXPECT_EQ(startSide(c.centreX, c.centreLine), c.side);
}

// 500.5 against a line at 500 is right here, whereas signalSide would cut it to 500 and keep the
// last side.
INSTANTIATE_TEST_SUITE_P(Cases, StartSideRule, testing::Values(
    SideCase{287.4f, exampleCentreLine, 0, leftSide},
    SideCase{730.0f, exampleCentreLine, 0, rightSide},
    SideCase{508.9f, exampleCentreLine, 0, rightSide},           // not truncated at the start
    SideCase{500.0f, wholeCentreLine, 0, leftSide},              // on the line counts as left
    SideCase{500.5f, wholeCentreLine, 0, rightSide}));

} // namespace
