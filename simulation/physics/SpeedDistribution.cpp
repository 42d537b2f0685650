#include "SpeedDistribution.h"

#include <algorithm>
#include <cmath>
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
    return 2 * speed / meanSquareSpeed * std::exp(-speed * speed / meanSquareSpeed);
}

double rayleighCdf(double speed, double meanSquareSpeed)
{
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
        distance = std::max({distance, cdf - double(i) / n, double(i + 1) / n - cdf});
    }
    return distance;
}

double agreementDistance(std::size_t speedCount)
{
    if (speedCount == 0)
        return std::numeric_limits<double>::infinity();
    constexpr double onePercent = 1.628;  // sqrt(-ln(0.005) / 2)
    const double root = std::sqrt(static_cast<double>(speedCount));
    return onePercent / (root + 0.12 + 0.11 / root);
}

double fourthMomentRatio(const std::vector<double>& speeds)
{
    const double m = meanSquare(speeds);
    if (!(m > 0))
        return 0;
    double fourth = 0;
    for (double v : speeds)
        fourth += v * v * v * v;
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
        if (bin >= 0 && bin < static_cast<double>(binCount))
            h.density[static_cast<std::size_t>(bin)] += 1;
    }
    const double perSpeed = 1 / (static_cast<double>(speeds.size()) * width);
    for (double& d : h.density)
        d *= perSpeed;
    return h;
}
