/*
 * Measures how far a gas's speeds lie from the Rayleigh law and supplies the values to judge that
 * by. The speeds are first copied out of the particles; the distance, the fourth-moment ratio and
 * the histogram then work on that list. Distance and ratio both scale by the sample's own mean
 * square, so they do not depend on the unit of speed.
 */
#include "SpeedDistribution.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

std::vector<double> speedsOf(const std::vector<Particle>& particles)
{
    std::vector<double> speeds;
    speeds.reserve(particles.size());
    for (const Particle& p : particles)
        speeds.push_back(std::hypot(double(p.velocity.x), double(p.velocity.y)));
    return speeds;
}

double meanSquare(const std::vector<double>& speeds)
{
    if (speeds.empty())
        return 0;
    double sum = 0;
    for (double v : speeds)
        sum += v * v;
    return sum / static_cast<double>(speeds.size());
}

double rayleighDensity(double speed, double meanSquareSpeed)
{
    // The mean square must be above 0 here and in rayleighCdf, since both divide by it without a
    // check.
    return 2 * speed / meanSquareSpeed * std::exp(-speed * speed / meanSquareSpeed);
}

double rayleighCdf(double speed, double meanSquareSpeed)
{
    // expm1 keeps the digits for slow speeds, where 1 - exp(-x) would cancel to almost nothing.
    return -std::expm1(-speed * speed / meanSquareSpeed);
}

double rayleighDistance(std::vector<double> speeds)
{
    const double m = meanSquare(speeds);
    if (!(m > 0))
        return 0;
    std::sort(speeds.begin(), speeds.end());
    const double n = static_cast<double>(speeds.size());
    double distance = 0;
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        const double cdf = rayleighCdf(speeds[i], m);
        // The empirical function jumps from i / n to (i + 1) / n at each sorted speed, so the gap
        // is checked on both sides of the jump. A single speed has cdf 1 - 1/e = 0.632, gaps 0.632
        // and 0.368, and distance 0.632.
        distance = std::max({distance, cdf - double(i) / n, double(i + 1) / n - cdf});
    }
    return distance;
}

namespace {

// sqrt(N) times the distance that Maxwell's speeds, judged against the law
// with their own mean square, reach or exceed once in a hundred: the 99th
// percentile of 10^6 samples of each N up to 300, of 3 x 10^5 beyond
// (tests/physics/AgreementLevels.cpp; each within 0.003 to 0.005 at 95 %).
struct LevelPoint {
    double count;
    double scaledDistance;
};
// The counts must rise strictly, because the lookup stops at the first one above N.
constexpr LevelPoint onePercentLevel[] = {
    {2, 0.8887},   {3, 1.0404},   {4, 1.1147},   {5, 1.1452},    {7, 1.1810},
    {10, 1.2063},  {15, 1.2298},  {20, 1.2394},  {30, 1.2517},   {50, 1.2641},
    {70, 1.2698},  {100, 1.2748}, {150, 1.2785}, {200, 1.2800},  {300, 1.2828},
    {500, 1.2841}, {700, 1.2885}, {1000, 1.2864}, {2000, 1.2935},
};

}  // namespace

double agreementDistance(std::size_t speedCount)
{
    const double n = static_cast<double>(speedCount);
    const LevelPoint* first = std::begin(onePercentLevel);
    const LevelPoint* last = std::end(onePercentLevel) - 1;
    if (n < first->count)
        return std::numeric_limits<double>::infinity();
    if (n >= last->count)
        return last->scaledDistance / std::sqrt(n);
    const LevelPoint* above = first;
    // The two returns above bound this scan: it advances at least once, so `above - 1` exists, and
    // it stops at the last entry at the latest.
    while (above->count <= n)
        ++above;
    const LevelPoint* below = above - 1;
    // Linear in 1 / sqrt N, in which the table is nearly straight.
    const double x = 1 / std::sqrt(n);
    const double x0 = 1 / std::sqrt(below->count), x1 = 1 / std::sqrt(above->count);
    const double share = (x - x0) / (x1 - x0);
    const double scaled =
        below->scaledDistance + share * (above->scaledDistance - below->scaledDistance);
    // For N = 1500, between 1000 and 2000, the share is 0.627, the scaled value 1.2908 and the
    // distance 1.2908 / sqrt(1500) = 0.0333.
    return scaled * x;
}

double fourthMomentRatio(const std::vector<double>& speeds)
{
    const double m = meanSquare(speeds);
    if (!(m > 0))
        return 0;
    double fourth = 0;
    for (double v : speeds)
        fourth += v * v * v * v;
    // Speeds 1 and 3 have mean square 5 and mean fourth power 41, so the ratio is 41 / 25 = 1.64.
    return fourth / static_cast<double>(speeds.size()) / (m * m);
}

double equilibriumFourthMomentRatio(std::size_t particleCount)
{
    // With the total energy E fixed, one disc's v^2 = u is distributed as
    // (1 - u / E)^(N - 2): <u> = E / N, <u^2> = 2 E^2 / (N (N + 1)).
    const double n = static_cast<double>(particleCount);
    return 2 * n / (n + 1);
}

SpeedHistogram speedHistogram(const std::vector<double>& speeds, double speedMax,
                              std::size_t binCount)
{
    SpeedHistogram h;
    h.speedMax = speedMax;
    h.density.assign(binCount, 0.0);
    if (binCount == 0 || !(speedMax > 0) || speeds.empty())
        return h;
    const double width = h.binWidth();
    for (double v : speeds) {
        const double bin = std::floor(v / width);
        // The range is tested before the cast, because converting a double that does not fit the
        // integer type is undefined.
        if (bin >= 0 && bin < static_cast<double>(binCount))
            h.density[static_cast<std::size_t>(bin)] += 1;
    }
    // Speeds outside the bins still count in the divisor. With four speeds, one of them outside,
    // and width 0.5, each counted speed adds 0.5 and the total area is 0.75.
    const double perSpeed = 1 / (static_cast<double>(speeds.size()) * width);
    for (double& d : h.density)
        d *= perSpeed;
    return h;
}
