#pragma once

#include "Demonstration.h"

#include <array>
#include <cstddef>
#include <iterator>

// The demonstrations Molbox offers, in the order the launcher lists them.
// A new demonstration starts here; docs/architecture.md ("Adding a
// demonstration") lists the other places it needs.

// What each demonstration runs, one kind per row. Each program says once per
// kind what it runs (runsOfTheTable below), and each kind's code finds its
// row by its kind (demonstrationOf).
enum class RunKind {
    Decay,      // the gas in the vessel, counting the small volume's discs
    Telegraph,  // one tracked disc in the telegraph's box
    Arrival,    // the gas in the vessel, counting the discs that left the small volume
    Speed,      // the gas in the whole vessel, counting its speeds
    Fluctuation,  // the gas spread over both volumes, counting the small volume's discs
};

namespace demonstrationTable {

// The slider rows as the gas in the vessel takes them.
inline constexpr SliderRange countRange{1.0, 1000.0, 1000};
inline constexpr SliderRange gasRadiusRange{1.0, 10.0, 100};
inline constexpr SliderRange gasSpeedRange{1.5, 5.0, 10};
inline constexpr SliderRange smallVolumeRange{0.1, 0.5, 10};
inline constexpr SliderRange gasHoleRange{0.005, 0.1, 1000};
// The telegraph box's.
inline constexpr SliderRange telegraphRadiusRange{15.0, 30.0, 100};
inline constexpr SliderRange telegraphSpeedRange{5.0, 20.0, 10};
// The hole from a closed partition up to 0.6 of the height: the partition,
// 0.76 inside the box, keeps 0.16 of it, more than two of the largest discs
// (60 px) on every screen from 750 px high and one on the smallest; from
// 0.76 on there would be no partition left at all.
inline constexpr SliderRange telegraphHoleRange{0.0, 0.6, 1000};

inline constexpr const char* negativeCount = "is a negative particle count";
inline constexpr const char* radiusNotAboveZero = "is not a radius above 0";

inline constexpr Argument count(double defaultValue)
{
    return {Parameter::Count, "particleCount", countRange, defaultValue, Check::NotNegative,
            negativeCount};
}
inline constexpr Argument argument(Parameter parameter, const char* name, SliderRange range,
                                   double defaultValue)
{
    return {parameter, name, range, defaultValue, Check::None, ""};
}

// The gas in the whole vessel: count, radius and speed.
inline constexpr std::array<Argument, maxArguments> fillArguments(double count, double radius,
                                                                 double speed)
{
    return {demonstrationTable::count(count),
            argument(Parameter::Radius, "particleRadius", gasRadiusRange, radius),
            argument(Parameter::Speed, "maxInitialSpeed", gasSpeedRange, speed)};
}

// The gas in the vessel: count, radius, speed, small volume and hole.
inline constexpr std::array<Argument, maxArguments> gasArguments(double count, double radius,
                                                                double speed, double smallVolume,
                                                                double hole)
{
    std::array<Argument, maxArguments> arguments = fillArguments(count, radius, speed);
    arguments[3] = argument(Parameter::SmallVolume, "smallVolumeFraction", smallVolumeRange,
                            smallVolume);
    arguments[4] = argument(Parameter::Hole, "holeFraction", gasHoleRange, hole);
    return arguments;
}

inline constexpr Texts seconds{"Время, с", "Time, s"};

}  // namespace demonstrationTable

inline constexpr Demonstration demonstrations[] = {
    {1,
     RunKind::Decay,
     {"Распад атомов", "Radioactive decay"},
     demonstrationTable::gasArguments(1000.0, 3.0, 5.0, 0.23, 0.05),
     5,
     FitCheck::Traced,
     "./src/animation_part/statistics.dat",
     "./src/animation_part/gnuscript_mode1.txt",
     {{"Режим 1", "Mode 1"},
      demonstrationTable::seconds,
      {"Число частиц в малом объеме", "Particles in the small volume"},
      {"График зависимости числа частиц\n\tв малом объеме от времени",
       "Particles in the small volume\n\tagainst time"},
      {"Приблизительное время,\nпосле которого график перестает\nбыть похожим на "
       "экспоненциальный: ",
       "The plot stops\nlooking exponential\nafter about: "}}},
    {2,
     RunKind::Telegraph,
     {"Телеграфный сигнал", "Telegraph signal"},
     {{{Parameter::Radius, "particleRadius", demonstrationTable::telegraphRadiusRange, 25.0,
        Check::AboveZero, demonstrationTable::radiusNotAboveZero},
       demonstrationTable::argument(Parameter::Speed, "speed",
                                    demonstrationTable::telegraphSpeedRange, 20.0),
       demonstrationTable::argument(Parameter::Hole, "holeFraction",
                                    demonstrationTable::telegraphHoleRange, 0.4)}},
     3,
     FitCheck::None,
     "./src/animation_part/statistics_mode2.dat",
     "./src/animation_part/gnuscript_mode2.txt",
     {{"Режим 2", "Mode 2"},
      demonstrationTable::seconds,
      {"Положение частицы", "Side of the tracked disc"},
      {"Телеграфный сигнал, отражающий зависимость\n\t\t\tположения частицы от времени",
       "Telegraph signal: which side\n\t\t\tthe tracked disc is on"},
      {"", ""}}},
    {3,
     RunKind::Arrival,
     {"Пуассоновский процесс", "Poisson process"},
     demonstrationTable::gasArguments(1000.0, 6.0, 5.0, 0.5, 0.05),
     5,
     FitCheck::Quiet,
     "./src/animation_part/statistics.dat",
     "./src/animation_part/gnuscript_mode3.txt",
     {{"Режим 3", "Mode 3"},
      demonstrationTable::seconds,
      {"Число частиц в большом объеме", "Particles in the large volume"},
      {"График зависимости числа частиц\n\tв большом объеме от времени",
       "Particles in the large volume\n\tagainst time"},
      {"Приблизительное время,\nпосле которого график перестает\nбыть похожим на линейный: ",
       "The plot stops\nlooking linear\nafter about: "}}},
    {4,
     RunKind::Speed,
     {"Распределение скоростей", "Speed distribution"},
     demonstrationTable::fillArguments(1000.0, 3.0, 5.0),
     3,
     FitCheck::WholeVessel,
     "./src/animation_part/statistics_mode4.dat",
     "./src/animation_part/gnuscript_mode4.txt",
     {{"Режим 4", "Mode 4"},
      {"Скорость, пикселей в секунду", "Speed, pixels per second"},
      {"Доля частиц на единицу скорости", "Fraction of discs per unit speed"},
      {"Скорости в начале (серые) и сейчас\n\t(синие), закон Максвелла (красный)",
       "Speeds at the start (grey) and now (blue),\n\twith Maxwell's law (red)"},
      {"Время, после которого скорости\nподчиняются закону Максвелла: ",
       "The speeds follow\nMaxwell's law after: "}},
     // A wide small volume and the widest hole of the sliders, so that the
     // two volumes hold one gas.
     {{{Parameter::SmallVolume, 0.3}, {Parameter::Hole, 0.1}}},
     2},
    // Half the decay's discs and of radius 2, a thin gas (packing 0.01 to 0.02) in
    // which the small volume holds a dozen discs: the count's spread is a
    // third of its mean, plain on the plot. The narrowest small volume but
    // one and the widest hole, so that a fluctuation dies away in 3 to 4 s
    // (the integrated correlation time): several counting ticks, and some
    // seven independent counts a minute for the histogram (wider volumes or
    // narrower holes take longer; docs/fluctuations.md).
    {5,
     RunKind::Fluctuation,
     {"Флуктуации числа частиц", "Number fluctuations"},
     demonstrationTable::gasArguments(500.0, 2.0, 5.0, 0.15, 0.1),
     5,
     FitCheck::WholeVessel,
     "./src/animation_part/statistics_mode5.dat",
     "./src/animation_part/gnuscript_mode5.txt",
     {{"Режим 5", "Mode 5"},
      {"Число частиц в малом объеме", "Particles in the small volume"},
      {"Доля отсчетов", "Share of the counts"},
      {"Сколько раз какое число частиц было\n\tв малом объеме; закон и его разброс (красный)",
       "How often each count was seen\n\tin the small volume; the law and its scatter (red)"},
      {"", ""}}},
};
inline constexpr std::size_t demonstrationCount = std::size(demonstrations);

// What every row must be: a number of its own above 0, a kind of its own
// (the kind's code finds its row by it), each parameter at most once (taken
// or fixed), and defaults within sliders of two positions or more.
constexpr bool rowIsSound(const Demonstration& d)
{
    if (d.number <= 0 || d.argumentCount > maxArguments || d.fixedCount > parameterCount)
        return false;
    for (std::size_t i = 0; i < d.fixedCount; ++i)
        if (d.argumentFor(d.fixedValues[i].parameter))
            return false;
    for (std::size_t i = 0; i < d.argumentCount; ++i) {
        const Argument& a = d.arguments[i];
        if (a.range.count < 2 || a.range.max <= a.range.min || a.defaultValue < a.range.min ||
            a.defaultValue > a.range.max)
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (d.arguments[j].parameter == a.parameter)
                return false;
    }
    return true;
}
constexpr bool tableIsSound()
{
    for (std::size_t i = 0; i < demonstrationCount; ++i) {
        if (!rowIsSound(demonstrations[i]))
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (demonstrations[j].number == demonstrations[i].number ||
                demonstrations[j].kind == demonstrations[i].kind)
                return false;
    }
    return true;
}
static_assert(tableIsSound(), "a row of the demonstration table is not sound (see rowIsSound)");

// The place in the table of the demonstration with this number, or
// demonstrationCount. (An index, not a pointer: a pointer compared with null
// is no constant expression in the sanitized builds.)
constexpr std::size_t demonstrationIndex(int number)
{
    for (std::size_t i = 0; i < demonstrationCount; ++i)
        if (demonstrations[i].number == number)
            return i;
    return demonstrationCount;
}

// The demonstration with this number, or nullptr.
constexpr const Demonstration* findDemonstration(int number)
{
    const std::size_t i = demonstrationIndex(number);
    return i < demonstrationCount ? &demonstrations[i] : nullptr;
}

// The demonstration with this number, which must be in the table: a
// compile-time constant where the number is one.
constexpr const Demonstration& demonstration(int number)
{
    const std::size_t i = demonstrationIndex(number);
    return i < demonstrationCount ? demonstrations[i] : throw "no demonstration has this number";
}

// The demonstration of this kind, which must be in the table: what the
// kind's code takes its number, files and texts from.
constexpr const Demonstration& demonstrationOf(RunKind kind)
{
    std::size_t i = 0;
    while (i < demonstrationCount && demonstrations[i].kind != kind)
        ++i;
    return i < demonstrationCount ? demonstrations[i] : throw "no demonstration is of this kind";
}

// A program's runs, made from the table: for each row, in the table's
// order, what `runOf` gives for the row's kind. A program says once per kind
// what it runs, in its `runOf`, which throws for a kind it has no run for;
// made as a constant, the runs of a table with a row of such a kind do not
// compile.
template <class Run>
constexpr std::array<Run, demonstrationCount> runsOfTheTable(Run (*runOf)(RunKind))
{
    std::array<Run, demonstrationCount> runs{};
    for (std::size_t i = 0; i < demonstrationCount; ++i)
        runs[i] = runOf(demonstrations[i].kind);
    return runs;
}

// The row of this demonstration in the table and in a program's runs.
inline std::size_t rowOf(const Demonstration& demonstration)
{
    return static_cast<std::size_t>(&demonstration - demonstrations);
}

// Where a parameter's row takes its range while the chosen demonstration
// takes no value for it (the row is hidden then): from the first
// demonstration that takes it.
constexpr SliderRange defaultRange(Parameter parameter)
{
    for (const Demonstration& d : demonstrations)
        if (const Argument* a = d.argumentFor(parameter))
            return a->range;
    return {0.0, 0.0, 0};
}
