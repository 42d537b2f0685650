#pragma once

#include <array>
#include <cstddef>

// What the table of demonstrations (DemonstrationTable.h) says about each
// demonstration. Both programs read it: the launcher builds its demonstration
// page and the command line from it, the simulation program reads the
// command line, names its files and titles its window by it.

// The parameters a demonstration can take. Each is one row of sliders on the
// launcher's demonstration page and one value on the command line.
enum class Parameter {
    Count,        // number of particles (an integer)
    Radius,       // disc radius, pixels
    Speed,        // bound of each initial velocity component (and, in the telegraph,
                  // the tracked particle's speed), pixels per frame
    SmallVolume,  // side of the small volume, fraction of the screen height
    Hole,         // width of the hole, fraction of the screen height
};
inline constexpr std::size_t parameterCount = 5;

// A slider of `count` positions 0 .. count - 1 mapped linearly onto min .. max.
struct SliderRange {
    double min;
    double max;
    int count;
};

// What a command-line value must be beyond a finite number.
enum class Check {
    None,
    NotNegative,  // a count below 0 would ask for an absurd number of particles
    AboveZero,    // the telegraph's number of other discs is 400 / radius
};

// One argument of a demonstration, in command-line order.
struct Argument {
    Parameter parameter;
    const char* name;      // as the usage texts show it
    SliderRange range;     // the launcher's slider for it
    double defaultValue;   // the launcher moves the slider to the position nearest to it
    Check check;
    const char* refusal;   // why a value failing `check` cannot be used, for the message
};

// Whether the launcher makes sure the discs fit on this screen before it
// starts the demonstration (lowering the radius if not): into the small
// volume, where they start, writing the correction's steps on its debug
// output or not; or into the whole vessel, where they start apart (see
// VesselFill.h), which the simulation program checks too.
enum class FitCheck { None, Quiet, Traced, WholeVessel };

// A text in both languages of the programs.
struct Texts {
    const char* russian;
    const char* english;
};

// The texts of the demonstration's window.
struct WindowTexts {
    Texts title;
    Texts timeAxis;
    Texts countAxis;
    Texts plotTitle;
    Texts deviationCaption;  // empty where the demonstration shows no deviation time
};

inline constexpr std::size_t maxArguments = parameterCount;

// What a demonstration runs: the code the simulation program animates it
// with and the runner makes its ensemble with. The kinds are listed beside
// the rows, in DemonstrationTable.h.
enum class RunKind;

// A value a demonstration fixes for a parameter it takes no argument for.
struct FixedValue {
    Parameter parameter;
    double value;
};

struct Demonstration {
    int number;                 // the mode on the command line, "1" for the first
    RunKind kind;               // the code that runs it
    Texts name;                 // the launcher's label of it
    std::array<Argument, maxArguments> arguments;  // the first argumentCount of them
    std::size_t argumentCount;
    FitCheck fitCheck;
    const char* statisticsPath;  // the file of its measurements, read by gnuplot
    const char* scriptPath;      // the gnuplot script rewritten at every plot refresh
    WindowTexts window;
    // The values it fixes (the first fixedCount of them).
    std::array<FixedValue, parameterCount> fixedValues{};
    std::size_t fixedCount = 0;

    // The argument that sets `parameter`, or nullptr when it takes none.
    constexpr const Argument* argumentFor(Parameter parameter) const
    {
        for (std::size_t i = 0; i < argumentCount; ++i)
            if (arguments[i].parameter == parameter)
                return &arguments[i];
        return nullptr;
    }

    // The value it fixes for `parameter`, which it must fix.
    constexpr double fixedValue(Parameter parameter) const
    {
        for (std::size_t i = 0; i < fixedCount; ++i)
            if (fixedValues[i].parameter == parameter)
                return fixedValues[i].value;
        throw "the demonstration fixes no value for this parameter";
    }

    // The argument count of its command line, the program's name included.
    constexpr std::size_t commandLineSize() const { return argumentCount + 2; }
};
