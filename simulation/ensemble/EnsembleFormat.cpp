/*
 * Turns numbers into text and prints the report's lines. The text helpers build on one another,
 * meanSd on withError and withError on fixed, so the classic locale set in fixed reaches them all.
 * Results go to standard output and a failed write to standard error, which keeps a redirected
 * report free of error messages.
 */
#include "EnsembleFormat.h"

#include <iomanip>
#include <iostream>
#include <sstream>

std::string fixed(double value, int decimals)
{
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << std::fixed << std::setprecision(decimals) << value;
    return s.str();
}

std::string withError(double value, double error, int decimals)
{
    return fixed(value, decimals) + " ± " + fixed(error, decimals);
}

std::string meanSd(const MeanAndSpread& m, int decimals)
{
    return withError(m.mean, m.sd, decimals);
}

void row(const std::string& what, const std::string& value)
{
    // The width applies to the description alone, since setw lasts for one output; the value
    // follows unpadded.
    std::cout << "  " << std::left << std::setw(58) << what << value << '\n';
}

void header(const EnsembleOptions& o, const std::string& demonstration)
{
    std::string arguments;
    for (const std::string& a : o.modeArguments)
        arguments += (arguments.empty() ? "" : " ") + a;
    // The seeds run without gaps, so 40 runs from seed 1 end at 1 + 40 - 1 = 40.
    std::cout << demonstration << ": " << arguments << " on " << o.screen.width << 'x'
              << o.screen.height << ", " << o.runs << " runs of " << fixed(o.seconds, 1)
              << " s, seeds " << o.seed << " to " << o.seed + o.runs - 1 << '\n';
}

void reportFile(bool written, const std::string& path)
{
    if (written)
        std::cout << "  written: " << path << '\n';
    else
        std::cerr << "molsim-ensemble: could not write " << path << '\n';
}

std::string lawName(Velocities law)
{
    return law == Velocities::Relaxed ? "relaxed (Maxwell)" : "the start's (square)";
}
