#include "PlotScript.h"

#include "AnimationTime.h"
#include "NumberFormat.h"
#include "PlotImage.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

namespace {

constexpr float rangeMargin = 10.0f;         // particles above or below the last count
// The x range of the signal ends at the whole seconds so far and starts 60
// before them, plus one: it spans the last 59 whole seconds.
constexpr std::int32_t signalWindow = 60;

const std::string dataStyle =
    "set style line 1 \\\n"
    "linecolor rgb '#000080' \\\n"
    "linetype 1 linewidth 3 \\\n"
    "pointtype 0\n";

const std::string curveStyle =
    "set style line 2 \\\n"
    "linetype 1 linewidth 2 \\\n"
    "linecolor rgb '#DC143C' \\\n"
    "pointtype 0\n";

// The tick numbers' character size as a share of the screen height. Their
// capitals are then 0.73 of it high: 10 minutes of arc, what a pupil with
// half of normal acuity still reads, seen from six screen heights away, the
// back row of a classroom (docs/plot-text.md).
constexpr float plotTextOfH = 0.024f;
// gnuplot's png terminal takes the font size in points at 96 dots per inch.
constexpr float pointsPerPixel = 72.0f / 96.0f;

// The terminal line: the picture's size, and the window's own font at the
// text size of this screen.
std::string pictureOutput(const PlotPicture& picture)
{
    const float points = std::round(picture.textPixels * pointsPerPixel * 10.0f) / 10.0f;
    return "set term png size " + std::to_string(picture.width) + ", " +
           std::to_string(picture.height) + " font \"" + fontPath + "," +
           formatNumber(points) + "\"\n"
           "set output \"" + plotImagePath + "\"\n"
           "set grid\n";
}

// gnuplot's own step between the x axis's numbers over `range`: a 1, 2 or
// 5 times a power of ten that gives from about four to ten numbers.
double gnuplotTicStep(double range)
{
    const double power = std::pow(10.0, std::floor(std::log10(range)));
    const double positions = 20.0 / (range / power);
    if (positions > 40) return 0.05 * power;
    if (positions > 20) return 0.1 * power;
    if (positions > 10) return 0.2 * power;
    if (positions > 4) return 0.5 * power;
    if (positions > 2) return power;
    if (positions > 0.5) return 2 * power;
    return std::ceil(range / power) * power;
}

// A digit's width and the room between two numbers, in character sizes, and
// the y axis's numbers and frame beside the x axis, in digits.
constexpr double digitWidthShare = 0.56;
constexpr double numberGapShare = 0.8;
constexpr double yAxisDigits = 8.0;

// "set xtics STEP" where gnuplot's own step would run the numbers of an x
// axis from `low` to `high` together in this picture (a narrow screen):
// the least 1, 2 or 5 times a power of ten at which they stand apart.
std::string xticsApart(const PlotPicture& picture, double low, double high)
{
    const double range = high - low;
    if (!(range > 0))
        return "";
    const double digit = digitWidthShare * picture.textPixels;
    const double digits = std::floor(std::log10(std::max({std::abs(low), std::abs(high), 1.0}))) + 1;
    const double perNumber = digits * digit + numberGapShare * picture.textPixels;
    const double axis = double(picture.width) - yAxisDigits * digit;
    double step = gnuplotTicStep(range);
    while (axis > 0 && (range / step + 1) * perNumber > axis) {
        const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        const double mantissa = step / power;
        const double larger = (mantissa < 1.5 ? 2 : mantissa < 3.5 ? 5 : 10) * power;
        if (larger > range)  // keep a number on the axis
            break;
        step = larger;
    }
    return step == gnuplotTicStep(range) ? "" : "set xtics " + formatNumber(step) + "\n";
}

const std::string footer =
    "unset output\n"
    "exit gnuplot\n";

const std::string curveClause = " with linespoints linestyle 2 notitle, ";
const std::string dataClause = " with linespoints linestyle 1 notitle\n";

const std::string startStyle =
    "set style line 3 \\\n"
    "linecolor rgb '#A0A0A0' \\\n"
    "linetype 1 linewidth 1\n";

std::string quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

// gnuplot refuses an empty x range (after it has emptied the picture) and
// turns the time axis round for a reversed one: before the range has a width,
// the first second is shown.
const std::string firstSecond = "0:1";

std::string timeRangeLine(std::uint64_t frameCounter, std::size_t frameRate)
{
    const float time = animationTime(frameCounter, frameRate);
    const std::string range = time > 0 ? "0:" + formatNumber(time) : firstSecond;
    return "set xrange[" + range + "]\n";
}

std::string plotLine(const std::string& curve, const std::string& dataPath)
{
    const std::string curvePart = curve.empty() ? "" : curve + curveClause;
    return "plot " + curvePart + quoted(dataPath) + dataClause;
}

// N * exp(-decayConstant * x). An infinite constant (no particle left at the
// fit) stands for the curve 0, and a constant that is not a number (no
// particles at all) draws no curve: gnuplot cannot read "inf" or "nan".
std::string decayCurve(std::size_t particleCount, float decayConstant)
{
    if (decayConstant == notFitted || std::isnan(decayConstant))
        return "";
    if (decayConstant == std::numeric_limits<float>::infinity())
        return "0";
    return std::to_string(particleCount) + " * exp(-" + formatNumber(decayConstant) + " * x)";
}

std::string arrivalCurve(float arrivalRate)
{
    if (arrivalRate == notFitted || !std::isfinite(arrivalRate))
        return "";
    return formatNumber(arrivalRate) + " * x";
}

std::string signalRangeLine(std::uint64_t frameCounter, std::size_t frameRate)
{
    const auto wholeSeconds = static_cast<std::int32_t>(frameCounter / frameRate);
    const std::int32_t first = std::max(wholeSeconds - signalWindow, 0) + 1;
    const std::string range = first < wholeSeconds
                                  ? std::to_string(first) + ":" + std::to_string(wholeSeconds)
                                  : firstSecond;
    return "set xrange [" + range + "]\n";
}

} // namespace

float plotTextPixels(float screenHeight)
{
    return plotTextOfH * screenHeight;
}

std::string decayScript(const PlotPicture& picture, const std::string& statisticsPath,
                        std::size_t particleCount, float lastCount, std::uint64_t frameCounter,
                        std::size_t frameRate, float decayConstant)
{
    return dataStyle + curveStyle + pictureOutput(picture)
         + "set yrange[" + formatNumber(std::max(0.0f, lastCount - rangeMargin)) + ":"
         + std::to_string(std::max<std::size_t>(particleCount, 1)) + "]\n"
         + timeRangeLine(frameCounter, frameRate)
         + plotLine(decayCurve(particleCount, decayConstant), statisticsPath)
         + footer;
}

std::string arrivalScript(const PlotPicture& picture, const std::string& statisticsPath,
                          float lastCount, std::uint64_t frameCounter, std::size_t frameRate,
                          float arrivalRate)
{
    return dataStyle + curveStyle + pictureOutput(picture)
         + "set yrange[0:" + formatNumber(lastCount + rangeMargin) + "]\n"
         + timeRangeLine(frameCounter, frameRate)
         + plotLine(arrivalCurve(arrivalRate), statisticsPath)
         + footer;
}

std::string telegraphScript(const PlotPicture& picture, const std::string& statisticsPath,
                            std::uint64_t frameCounter, std::size_t frameRate)
{
    return dataStyle + pictureOutput(picture)
         + "set yrange[-2:2]\n"
         + signalRangeLine(frameCounter, frameRate)
         + plotLine("", statisticsPath)
         + footer;
}

std::string speedScript(const PlotPicture& picture, const std::string& statisticsPath,
                        float speedMax, float meanSquareSpeed)
{
    const std::string range = speedMax > 0 ? "0:" + formatNumber(speedMax) : firstSecond;
    const std::string data = quoted(statisticsPath);
    std::string plot = "plot " + data +
                       " using 1:2 with boxes fill solid 0.4 linestyle 3 notitle, " + data +
                       " using 1:3 with histeps linestyle 1 notitle";
    if (meanSquareSpeed > 0) {
        const std::string m = formatNumber(meanSquareSpeed);
        plot += ", 2 * x / " + m + " * exp(-x * x / " + m + ") with lines linestyle 2 notitle";
    }
    return dataStyle + curveStyle + startStyle + pictureOutput(picture)
         + "set samples 200\n"
         + "set xrange[" + range + "]\n"
         + (speedMax > 0 ? xticsApart(picture, 0, speedMax) : "")
         + "set yrange[0:*]\n"
         + plot + "\n"
         + footer;
}

std::string fluctuationScript(const PlotPicture& picture, const std::string& statisticsPath,
                              double countMin, double countMax)
{
    const std::string data = quoted(statisticsPath);
    return dataStyle + curveStyle + pictureOutput(picture)
         + "set xrange[" + formatNumber(countMin) + ":" + formatNumber(countMax)
         + "]\n"
         + xticsApart(picture, countMin, countMax)
         + "set yrange[0:*]\n"
         + "set boxwidth 0.8\n"
         + "plot " + data + " using 1:2 with boxes fill solid 0.4 linestyle 1 notitle, " + data
         + " using 1:3 with lines linestyle 2 notitle, " + data
         + " using 1:3:4:5 with yerrorbars linestyle 2 pointtype 7 pointsize 0.6 notitle\n"
         + footer;
}

void writeScript(const std::string& path, const std::string& text)
{
    std::ofstream script(path, std::ios::out | std::ios::trunc);
    script << text;
}
