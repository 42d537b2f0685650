// A measured value as the windows write it: the error to one significant
// digit (two where it starts with a 1), the value to the same place, joined
// by non-breaking spaces, and the value alone with two significant digits
// where there is no error.
#include "MeasuredValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>

namespace {

struct Case {
    double value, error;
    const char* text;
};

class MeasuredValue : public testing::TestWithParam<Case> {};

TEST_P(MeasuredValue, IsWrittenToTheErrorsDecimalPlace)
{
    EXPECT_EQ(measuredValueText(GetParam().value, GetParam().error), GetParam().text);
}

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, MeasuredValue,
    testing::Values(Case{0.04712, 0.00304, "0.047\u00a0±\u00a00.003"},   // one digit of the error
                    Case{7.54, 1.166, "7.5\u00a0±\u00a01.2"},            // a leading 1 keeps two
                    Case{0.0440, 0.0014, "0.0440\u00a0±\u00a00.0014"},   // zeros the place needs
                    Case{6.1, 1.96, "6\u00a0±\u00a02"},                  // 1.96 rounds to 2: one digit
                    Case{6.1, 0.097, "6.10\u00a0±\u00a00.10"},           // 0.097 rounds up to 0.10
                    Case{123.4, 25.0, "123\u00a0±\u00a025"},             // no decimals, never tens
                    Case{0.05, 0.0, "0.050"},                  // no error: two digits
                    Case{-0.0, 0.0, "0"},                      // never "-0"
                    Case{5.0, inf, "5.0"},                     // an error that is no number
                    Case{0.047, nan, "0.047"}));

// A comma for the decimal point in the global locale changes nothing.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(MeasuredValueLocale, KeepsItsPointUnderACommaLocale)
{
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string text = measuredValueText(7.54, 1.166);
    std::locale::global(previous);
    EXPECT_EQ(text, "7.5\u00a0±\u00a01.2");
}

}  // namespace
