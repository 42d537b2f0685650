/*
 * Reads the runner's command line and writes the two texts that describe it. parseEnsembleOptions
 * walks the options from left to right, checks each value through the small converters and stops
 * at the first problem, returning a message instead of throwing. What follows the options is kept
 * as text for the demonstration. The usage text and the script list are both generated from the
 * demonstrations table, so a new row appears in both without a change here.
 */
#include "EnsembleOptions.h"

#include "CommandLine.h"
#include "DemonstrationTable.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

std::string ensembleUsage()
{
    std::string usage =
        "usage: molsim-ensemble [--runs R] [--seconds S] [--seed K] [--jobs J] [--screen WxH]\n"
        "                       [--out DIR] [--alone] [--passage LAUNCHES] MODE ARGS...\n"
        "  MODE ARGS as Molsim_project takes them:\n";
    for (const Demonstration& d : demonstrations) {
        usage += "    " + std::to_string(d.number);
        for (std::size_t i = 0; i < d.argumentCount; ++i)
            usage += std::string(" ") + d.arguments[i].name;
        usage += '\n';
    }
    return usage +
           "  Defaults: 40 runs of 60 s, seeds from 1 (run k has seed K + k), one job per core,\n"
           "  a 1920x1080 screen, results in the current folder.\n"
           "  --alone: the discs of modes 1 and 3 never meet one another; past the first\n"
           "  e-fold the walls keep some on closed paths (docs/physics.md, \"Closed orbits\").\n"
           "  --passage: measure the hole's passing width with LAUNCHES single discs per\n"
           "  velocity law instead (modes 1 and 3).\n"
           "  molsim-ensemble --demonstrations lists the demonstrations for scripts: one line\n"
           "  each, tab-separated: MODE, statistics file, gnuplot script, ARGS at their defaults.\n";
}

std::string demonstrationList()
{
    std::ostringstream list;
    // Scripts read this list, so its numbers must not take on the digit grouping or decimal comma
    // of the user's locale.
    list.imbue(std::locale::classic());
    for (const Demonstration& d : demonstrations) {
        list << d.number << '\t' << d.statisticsPath << '\t' << d.scriptPath << '\t';
        for (std::size_t i = 0; i < d.argumentCount; ++i)
            list << (i ? " " : "") << d.arguments[i].defaultValue;
        list << '\n';
    }
    return list.str();
}

namespace {

constexpr unsigned long maxRuns = 1000000;
constexpr double maxSeconds = 1e6;
constexpr unsigned long maxScreenSide = 100000;

// A whole number from min to max, all of the text.
bool toWhole(const std::string& text, unsigned long min, unsigned long max, unsigned long& value)
{
    // strtoul by itself would skip leading spaces and accept a sign, turning "-1" into a huge
    // number; demanding a digit first rules out both.
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoul(text.c_str(), &end, 10);
    // errno catches a number too large for the type, and *end catches trailing text such as the x
    // in "40x".
    return errno == 0 && *end == '\0' && value >= min && value <= max;
}

bool toSeconds(const std::string& text, double& value)
{
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // strtod also reads "inf" and "nan", which is why the value must be finite as well as in
    // range.
    return errno == 0 && *end == '\0' && std::isfinite(value) && value > 0 && value <= maxSeconds;
}

bool toScreen(const std::string& text, ScreenSize& screen)
{
    const std::size_t x = text.find('x');
    unsigned long w = 0, h = 0;
    // Splits at the first x: "1920x1080" gives 1920 and 1080. "1920x" fails on its empty second
    // half, and "800x600x2" on the text after 600. The screen is assigned only once both sides are
    // valid, so a failure leaves it as it was.
    if (x == std::string::npos || !toWhole(text.substr(0, x), 1, maxScreenSide, w) ||
        !toWhole(text.substr(x + 1), 1, maxScreenSide, h))
        return false;
    screen = {static_cast<unsigned>(w), static_cast<unsigned>(h)};
    return true;
}

bool hasControlCharacter(const std::string& text)
{
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative there,
    // compare below 0x20 and make a Cyrillic folder name unusable.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return true;
    return false;
}

ParsedOptions failure(const std::string& why)
{
    // The action keeps its default, Error, and the options read so far are dropped.
    ParsedOptions parsed;
    parsed.error = why;
    return parsed;
}

}  // namespace

ParsedOptions parseEnsembleOptions(const std::vector<std::string>& args)
{
    ParsedOptions parsed;
    EnsembleOptions& o = parsed.options;
    // Begins after the program name, which args must therefore contain. The loop ends at the first
    // argument without a leading "--", so anything after MODE belongs to the demonstration, even
    // if it looks like an option.
    std::size_t i = 1;
    for (; i < args.size() && args[i].rfind("--", 0) == 0; ++i) {
        const std::string& name = args[i];
        // Help and the list return at once: arguments after them are not checked, but a mistake
        // before them has already been reported.
        if (name == "--help") {
            parsed.action = ParsedOptions::Action::Help;
            return parsed;
        }
        if (name == "--demonstrations") {
            parsed.action = ParsedOptions::Action::List;
            return parsed;
        }
        // Has to be handled before a value is fetched below, or it would swallow the argument
        // after it, such as the mode's number.
        if (name == "--alone") {
            o.alone = true;
            continue;
        }
        if (i + 1 == args.size())
            return failure(unusableArgumentMessage(args, i, "needs a value after it"));
        // Steps onto the value; the loop's own increment then moves past it to the next option.
        const std::string& value = args[++i];
        unsigned long whole = 0;
        if (name == "--runs") {
            if (!toWhole(value, 1, maxRuns, whole))
                return failure("--runs takes a whole number from 1 to " + std::to_string(maxRuns));
            o.runs = whole;
        } else if (name == "--seconds") {
            if (!toSeconds(value, o.seconds))
                return failure("--seconds takes a number of seconds above 0");
        } else if (name == "--seed") {
            // The upper limit is the largest 32-bit seed, so the cast below loses nothing.
            if (!toWhole(value, 0, std::numeric_limits<std::uint32_t>::max(), whole))
                return failure("--seed takes a whole number from 0 to 4294967295");
            o.seed = static_cast<std::uint32_t>(whole);
        } else if (name == "--passage") {
            if (!toWhole(value, 1, maxRuns * 100, whole))
                return failure("--passage takes a whole number of launches from 1 to " +
                               std::to_string(maxRuns * 100));
            o.passageLaunches = whole;
        } else if (name == "--jobs") {
            // Starting at 1 keeps 0 for the default of one job per core, which cannot be asked for
            // by number.
            if (!toWhole(value, 1, 1024, whole))
                return failure("--jobs takes a whole number from 1 to 1024");
            o.jobs = whole;
        } else if (name == "--screen") {
            if (!toScreen(value, o.screen))
                return failure("--screen takes WIDTHxHEIGHT in pixels, e.g. 1920x1080");
        } else if (name == "--out") {
            if (value.empty() || hasControlCharacter(value))
                return failure("--out takes a folder whose name has no control characters");
            o.outDir = value;
        } else {
            // i already stands on the value, so i - 1 points the message back at the option's
            // name.
            return failure(unusableArgumentMessage(args, i - 1, "is not an option"));
        }
    }
    // Reached when the line held options alone or nothing at all.
    if (i == args.size())
        return failure("no demonstration given");
    // The mode and its arguments are copied unchecked; a Run action says nothing about whether
    // they are valid.
    o.modeArguments.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    parsed.action = ParsedOptions::Action::Run;
    return parsed;
}
