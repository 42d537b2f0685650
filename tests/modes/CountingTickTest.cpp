/*
 * Drives the counting tick of the decay and arrival modes through chosen disc counts and checks
 * what each tick records, fits and reports. A small harness feeds one small-volume count per
 * counting period, starting at frame 0 unless a test sets the frame, and keeps the state, the
 * statistics file and the printed output for inspection. The tests follow a run in order: the
 * records of each tick, the fit at frame 160, then the search for a deviation from the fitted
 * curve. Frame and state carry over between calls of the harness, so a test can stop, check, and
 * continue the same run.
 */
#include "ArrivalMode.h"
#include "CountingTick.h"
#include "AnimationTime.h"
#include "DecayMode.h"
#include "StatisticsTick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <locale>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;


std::string readFile(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    // A file that is missing or empty inserts no characters, so the result is an empty string and
    // a failed comparison shows it as such.
    text << in.rdbuf();
    return text.str();
}

// Runs the counting ticks of one demonstration over the small-volume counts
// of frames 0, 20, 40, ... and keeps what they wrote.
template <class Mode>
class Ticks {
public:
    explicit Ticks(std::size_t particleCount) : particleCount(particleCount)
    {
        // The starting count depends on the mode (0 for arrivals) and must be set before the first
        // tick, because a tick's records and the decay's fit use the count before it.
        state.lastCount = Mode::initialLastCount(particleCount);
        fs::create_directories(dir);
    }
    ~Ticks() { fs::remove_all(dir); }

    // Counts in the small volume at frames 0, 20, 40, ...
    void run(std::initializer_list<std::uint64_t> smallVolumeCounts)
    {
        for (std::uint64_t n : smallVolumeCounts) {
            // The frame moves on after the tick, so the first count belongs to the current frame
            // and a later call goes on one period after the last count.
            countingTick<Mode>(state, frame, frameRate, particleCount, n, statistics, plotMutex, out);
            frame += countingPeriod;
        }
    }

    // Called in the middle of a run, so it relies on each tick's records having reached the file
    // by the time the tick returns.
    std::string file() const { return readFile(path); }

    const std::size_t particleCount;
    CountingState state;
    std::ostringstream out;
    std::uint64_t frame = 0;
    // The process id keeps test programs running side by side apart. Objects alive together in one
    // process share this directory and its file. Members are initialized in declaration order, so
    // dir must stay before path, and path before statistics.
    const fs::path dir = fs::temp_directory_path() / ("molbox-ticks-" + std::to_string(getpid()));
    const fs::path path = dir / "statistics.dat";
    StatisticsFile statistics{path.string()};
    std::mutex plotMutex;
};

// Counts for frames 0..140 (eight ticks) that leave the decay curve alone.
const std::initializer_list<std::uint64_t> firstEightTicks = {1000, 990, 980, 970,
                                                               960,  950, 940, 930};

TEST(CountingTickRecords, DecayWritesTheFirstLineAloneThenPairs)
{
    Ticks<DecayMode> ticks(1000);
    ticks.run({1000});
    EXPECT_EQ(ticks.file(), "0 1000\n") << "a run closed before frame 20 leaves one line";
    ticks.run({983, 947});
    // Each later tick writes the old count and the new one at the same time, which draws a step:
    // at frame 20, 20 / 30 = 0.666667 s, the count goes from 1000 to 983.
    EXPECT_EQ(ticks.file(), "0 1000\n"
                            "0.666667 1000\n"
                            "0.666667 983\n"
                            "1.33333 983\n"
                            "1.33333 947\n");
    EXPECT_EQ(ticks.state.lastCount, 947.0f);
}

TEST(CountingTickRecords, ArrivalRecordsTheLargeVolumeCount)
{
    Ticks<ArrivalMode> ticks(1000);
    EXPECT_EQ(ticks.state.lastCount, 0.0f);
    ticks.run({1000, 983, 947});
    // The small-volume counts are turned into arrivals: 1000 - 983 = 17, then 1000 - 947 = 53.
    EXPECT_EQ(ticks.file(), "0 0\n"
                            "0.666667 0\n"
                            "0.666667 17\n"
                            "1.33333 17\n"
                            "1.33333 53\n");
    EXPECT_EQ(ticks.state.lastCount, 53.0f);
}

TEST(CountingTickRecords, LaterTimesKeepSixDigits)
{
    Ticks<DecayMode> ticks(10);
    // Setting the frame directly skips the ticks before it; the first tick of the run still writes
    // a single line.
    ticks.frame = 3020;  // 100.667 s
    ticks.run({7});
    EXPECT_EQ(ticks.file(), "100.667 7\n");
}

TEST(CountingTickRecords, AFileThatCannotBeOpenedLosesOnlyThoseRecords)
{
    Ticks<DecayMode> ticks(100);
    fs::create_directories(ticks.path);  // a directory where the file should be
    ticks.run({100, 90});
    EXPECT_EQ(ticks.state.lastCount, 90.0f) << "the count is still published";
    fs::remove(ticks.path);
    ticks.run({80});
    // The step starts from 90, a count taken while nothing could be written, so the old value
    // comes from the state and not from the file.
    EXPECT_EQ(ticks.file(), "1.33333 90\n1.33333 80\n") << "recording resumes by itself";
}

TEST(CountingTickFit, DecayFitsAtFrame160FromThePreviousCount)
{
    Ticks<DecayMode> ticks(1000);
    ticks.run(firstEightTicks);
    EXPECT_EQ(ticks.state.fittedCoefficient, notFitted) << "nothing before frame 160";
    ticks.run({900});  // frame 160: uses the count of frame 140 (930)
    const float t = 160.0f / 30.0f;
    // With t = 5.333 s this is -ln(0.93) / 5.333, about 0.0136 per second. Using this tick's 900
    // instead would give about 0.0198.
    EXPECT_FLOAT_EQ(ticks.state.fittedCoefficient, -(1.0f / t) * std::log(930.0f / 1000.0f));
    const float fitted = ticks.state.fittedCoefficient;
    ticks.run({890, 880, 870, 860});
    EXPECT_EQ(ticks.state.fittedCoefficient, fitted) << "the fit is never revised";
}

TEST(CountingTickFit, ArrivalFitsAtFrame160FromThisCount)
{
    Ticks<ArrivalMode> ticks(1000);
    ticks.run(firstEightTicks);
    EXPECT_EQ(ticks.state.fittedCoefficient, notFitted);
    ticks.run({840});  // 160 in the large volume at 5.333 s
    // 160 arrivals in 160 / 30 = 5.333 s make 30 per second.
    EXPECT_FLOAT_EQ(ticks.state.fittedCoefficient, 30.0f);
}

// The fit's standard error is the binomial one of the count the fit used:
// the decay's the count of the tick before, the arrivals' this tick's.
TEST(CountingTickFit, TheErrorIsTheBinomialOneOfTheCountTheFitUsed)
{
    const double t = 160.0 / 30.0;
    Ticks<DecayMode> decay(1000);
    decay.run(firstEightTicks);  // the last of them: 930 left at frame 140
    decay.run({900});
    // Here 70 of 1000 had left: sqrt(70 / 930000) / 5.333 is about 0.0016.
    EXPECT_NEAR(decay.state.fittedError, std::sqrt(70.0 / (1000.0 * 930.0)) / t, 1e-7);

    Ticks<ArrivalMode> arrival(1000);
    arrival.run(firstEightTicks);
    arrival.run({840});  // 160 of 1000 arrived
    EXPECT_NEAR(arrival.state.fittedError, std::sqrt(160.0 * 840.0 / 1000.0) / t, 1e-5);

    Ticks<ArrivalMode> none(1000);
    none.run({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
    EXPECT_EQ(none.state.fittedError, 0.0f) << "nothing arrived: no scatter to speak of";
}

// What the window writes: the words, the value to the error's decimal
// place, the unit; the value alone where the error is no positive number.
TEST(CountingTickFit, TheConstantIsWrittenWithItsErrorAndItsOwnWords)
{
    const auto decay = [](float value, float error, Language language) {
        return fittedConstantText(value, error, DecayMode::constantSymbol, DecayMode::constantUnit,
                                  language);
    };
    EXPECT_EQ(decay(0.04712f, 0.00304f, Language::Russian),
              "Постоянная распада: λ\u00a0=\u00a00.047\u00a0±\u00a00.003\u00a01/с")
        << "one unbreakable group after the words";
    EXPECT_EQ(decay(0.04712f, 0.00304f, Language::English),
              "Decay constant: λ\u00a0=\u00a00.047\u00a0±\u00a00.003\u00a01/s");
    EXPECT_EQ(decay(0.0f, 0.0f, Language::Russian), "Постоянная распада: λ\u00a0=\u00a00\u00a01/с");
    EXPECT_EQ(decay(std::numeric_limits<float>::infinity(), 0.0f, Language::Russian), "");
    // The error 1.166 keeps two figures, 1.2, where 0.00304 above keeps one, 0.003; either way the
    // value is rounded to the error's last place.
    EXPECT_EQ(fittedConstantText(7.54f, 1.166f, ArrivalMode::constantSymbol,
                                 ArrivalMode::constantUnit, Language::Russian),
              "Скорость прихода: k\u00a0=\u00a07.5\u00a0±\u00a01.2\u00a0частиц/с");
    EXPECT_EQ(fittedConstantText(7.54f, 1.166f, ArrivalMode::constantSymbol,
                                 ArrivalMode::constantUnit, Language::English),
              "Arrival rate: k\u00a0=\u00a07.5\u00a0±\u00a01.2\u00a0particles/s");
}

TEST(CountingTickDeviation, ArrivalThresholdIsStrictAndTheTextIsSetOnce)
{
    Ticks<ArrivalMode> ticks(1000);  // N / 50 = 20
    ticks.run(firstEightTicks);
    ticks.run({840, 820});  // frames 160 and 180: on the line k = 30
    EXPECT_FALSE(ticks.state.deviationShown);
    // A second run is needed because frame 200 can be given only one count per run: 780 here, 779
    // in the other.
    Ticks<ArrivalMode> exact(1000);
    exact.run(firstEightTicks);
    exact.run({840, 820, 780});  // frame 200: 220 against 200, exactly 20 away
    EXPECT_FALSE(exact.state.deviationShown);

    ticks.run({779});  // frame 200: 221, 21 away
    EXPECT_TRUE(ticks.state.deviationShown);
    EXPECT_EQ(ticks.state.deviationTime, "6.7 секунд");
    // Frame 220 has 240 arrivals against 220 expected, again exactly 20 away; frame 240 has 1
    // against 240, which must not replace the time already set.
    ticks.run({760, 999});  // back on the line, then far off
    EXPECT_EQ(ticks.state.deviationTime, "6.7 секунд");
    EXPECT_EQ(ticks.out.str(), "") << "the arrival demonstration prints nothing";
}

TEST(CountingTickDeviation, DecayWithAFlatCurveFiresBeyondFivePercent)
{
    // Nothing left by frame 140: decayConstant is -0.0, the curve stays at N.
    Ticks<DecayMode> ticks(1000);  // N / 20 = 50
    ticks.run({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
    ticks.run({950});  // frame 160: 50 away, not more
    EXPECT_EQ(ticks.state.fittedCoefficient, 0.0f);
    // The comparison above holds for 0.0 and -0.0 alike, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(ticks.state.fittedCoefficient.load()));
    EXPECT_FALSE(ticks.state.deviationShown);
    // The curve still expects 1000, so 949 is the first count beyond the limit of 50, at 180 / 30
    // = 6.0 s.
    ticks.run({949});  // frame 180: 51 away
    EXPECT_TRUE(ticks.state.deviationShown);
    EXPECT_EQ(ticks.state.deviationTime, "6.0 секунд");
    EXPECT_EQ(ticks.out.str(), "1000 949") << "expected and measured, no line end";
}

TEST(CountingTickDeviation, DecayWithEverythingGoneExpectsZero)
{
    Ticks<DecayMode> ticks(1000);
    ticks.run({1000, 800, 600, 400, 200, 100, 50, 0});
    ticks.run({0});  // frame 160: log(0) gives an infinite decayConstant
    EXPECT_EQ(ticks.state.fittedCoefficient, std::numeric_limits<float>::infinity());
    EXPECT_FALSE(ticks.state.deviationShown);
    // The infinite constant brings the expected count to 0: 50 at frame 180 is still within the
    // limit, 51 at frame 200 is beyond it.
    ticks.run({50, 51});
    EXPECT_TRUE(ticks.state.deviationShown);
    EXPECT_EQ(ticks.state.deviationTime, "6.7 секунд");
    EXPECT_EQ(ticks.out.str(), "0 51");
}

TEST(CountingTickDeviation, NoParticlesNeverDeviate)
{
    Ticks<DecayMode> decay(0);
    // Eleven ticks reach frame 200, so the deviation is tested after the fit as well. Comparisons
    // with NaN are false, so none can fire.
    decay.run({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(std::isnan(decay.state.fittedCoefficient.load())) << "0 / 0 counts as fitted";
    EXPECT_FALSE(decay.state.deviationShown);

    Ticks<ArrivalMode> arrival(0);
    arrival.run({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Nothing arrived, so the expected count, the measured one and the limit are all 0, and the
    // strict comparison stays false.
    EXPECT_EQ(arrival.state.fittedCoefficient, 0.0f);
    EXPECT_FALSE(arrival.state.deviationShown);
    EXPECT_EQ(arrival.file().substr(0, 4), "0 0\n");
}

// A locale whose decimal point is a comma.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(CountingTick, DeviationTimeHasOneDecimalWhateverTheLocale)
{
    // Built on the classic locale, so no comma locale has to be installed on the machine. The
    // locale object owns the new facet and deletes it.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string text = deviationTimeText(12.3333f);
    // Restored before the checks, so that neither they nor later tests run under the comma.
    std::locale::global(previous);
    EXPECT_EQ(text, "12.3 секунд");
    EXPECT_EQ(deviationTimeText(12.3333f), "12.3 секунд");
    EXPECT_EQ(deviationTimeText(6.0f), "6.0 секунд");
}

}  // namespace
