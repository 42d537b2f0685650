/*
 * Checks that formatNumber writes animation times and script values with six significant digits,
 * as printf's %g does, under the default locale and under one with a decimal comma. One table
 * sends frame counts through animationTime before formatting, the other formats floats directly.
 */
#include "AnimationTime.h"
#include "NumberFormat.h"

#include "CommaLocale.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct TimeCase {
    std::uint64_t frameCounter;
    std::size_t frameRate;
    std::string text;
};

// gtest finds this overload through the argument's namespace, so it must stay in the same
// namespace as the struct.
void PrintTo(const TimeCase& c, std::ostream* out)
{
    *out << c.frameCounter << " frames at " << c.frameRate;
}

class AnimationTimeText : public testing::TestWithParam<TimeCase> {};

TEST_P(AnimationTimeText, IsWrittenWithSixSignificantDigits)
{
    const TimeCase& c = GetParam();
    EXPECT_EQ(formatNumber(animationTime(c.frameCounter, c.frameRate)), c.text);
}

// Seconds are frames divided by the rate, then rounded: 3020 / 30 = 100.6667 is written 100.667,
// while 300 / 30 gives a bare 10.
INSTANTIATE_TEST_SUITE_P(CountingAndSignalTicks, AnimationTimeText, testing::Values(
    TimeCase{0, 30, "0"},
    TimeCase{10, 30, "0.333333"},
    TimeCase{20, 30, "0.666667"},
    TimeCase{40, 30, "1.33333"},
    TimeCase{60, 30, "2"},
    TimeCase{80, 30, "2.66667"},
    TimeCase{300, 30, "10"},
    TimeCase{3020, 30, "100.667"}));

struct ValueCase {
    float value;
    std::string text;
};

void PrintTo(const ValueCase& c, std::ostream* out)
{
    *out << c.text;
}

class ScriptNumberText : public testing::TestWithParam<ValueCase> {};

TEST_P(ScriptNumberText, IsWrittenAsPrintfG)
{
    EXPECT_EQ(formatNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(FittedAndRangeValues, ScriptNumberText, testing::Values(
    ValueCase{0.0905f, "0.0905"},
    ValueCase{51.0f, "51"},
    ValueCase{-5.0f, "-5"},
    ValueCase{1.5e-05f, "1.5e-05"},
    ValueCase{1234567.0f, "1.23457e+06"},
    ValueCase{-0.0f, "-0"},
    ValueCase{990.0f, "990"},
    ValueCase{12345.0f, "12345"}));

TEST(NumberFormat, KeepsFullStopAndNoGroupingUnderACommaLocale)
{
    const CommaLocale germanLike;
    // Proves that an ordinary stream picks up the comma locale; without this check the
    // expectations below could pass with no such locale in force.
    std::ostringstream probe;
    probe << 0.5 << ' ' << 12345;
    ASSERT_EQ(probe.str(), "0,5 12.345") << "the comma locale is not in effect";

    EXPECT_EQ(formatNumber(animationTime(20, 30)), "0.666667");
    EXPECT_EQ(formatNumber(12345.0f), "12345");
    EXPECT_EQ(formatNumber(1234567.0f), "1.23457e+06");
}

} // namespace
