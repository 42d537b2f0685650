#pragma once

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string>

// "0.044 ± 0.003": a measured value with its standard error, held together by
// non-breaking spaces so that a line is never broken inside it. The error keeps
// one significant digit (two where the first is a 1, so that 0.0014 does not
// read as 0.001), and the value is written to the same decimal place. Where
// the error is not a positive finite number the value stands alone, with
// two significant digits.
// U+00A0 in UTF-8: a space the window's lines are not broken at.
inline constexpr const char* nonBreakingSpace = "\u00a0";

inline std::string measuredValueText(double value, double error)
{
    const bool withError = std::isfinite(error) && error > 0;
    const double leading = withError ? error : std::fabs(value);
    int decimals = 0;
    if (leading > 0 && std::isfinite(leading)) {
        const int exponent = static_cast<int>(std::floor(std::log10(leading)));
        const double firstDigits = leading / std::pow(10.0, exponent);
        const int significant = !withError || firstDigits < 1.95 ? 2 : 1;
        decimals = std::max(0, significant - 1 - exponent);
    }
    if (value == 0)
        value = 0;  // never "-0"
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals) << value;
    if (withError)
        text << nonBreakingSpace << "±" << nonBreakingSpace << error;
    return text.str();
}
