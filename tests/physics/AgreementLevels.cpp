// The Monte Carlo behind the speed demonstration's agreement test: the
// critical values of the Kolmogorov-Smirnov distance from Maxwell's law when
// the law's mean square is the speeds' own (rayleighDistance), and how often
// the start's square law passes the test. docs/physics.md, "The agreement
// test's level", shows its output and how the table of agreementDistance
// came from it.
//
//   AgreementLevels [samples [level [seed [N ...]]]]
//
// For each N: the distance d exceeded by a share `level` of `samples`
// samples of N speeds of Maxwell's law, as sqrt(N) d, with the 95 %
// interval of that quantile from the order statistics; the share of the
// samples above the program's agreementDistance(N); and the share of the
// start's samples (components uniform in a square) that the program's test
// rejects, that is, tells from Maxwell's law.
#include "SpeedDistribution.h"
#include "SpeedSamples.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

struct Level {
    double critical, low, high;  // sqrt(N) d: the quantile and its 95 % interval
};

Level levelOf(std::vector<double> scaled, double level)
{
    std::sort(scaled.begin(), scaled.end());
    const double m = static_cast<double>(scaled.size());
    const double k = (1 - level) * m;
    const double spread = 1.96 * std::sqrt(m * level * (1 - level));
    const auto at = [&](double index) {
        const double i = std::clamp(std::floor(index), 0.0, m - 1);
        return scaled[static_cast<std::size_t>(i)];
    };
    return {at(k), at(k - spread), at(k + spread)};
}

}  // namespace

int main(int argc, char* argv[])
{
    const long samples = argc > 1 ? std::atol(argv[1]) : 1000000;
    const double level = argc > 2 ? std::atof(argv[2]) : 0.01;
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atol(argv[3])) : 1;
    std::vector<std::size_t> counts;
    for (int i = 4; i < argc; ++i)
        counts.push_back(static_cast<std::size_t>(std::atol(argv[i])));
    if (counts.empty())
        counts = {2, 3, 4, 5, 7, 10, 15, 20, 30, 50, 70, 100, 150, 200, 300, 500, 700, 1000, 2000};

    std::printf("# %ld samples of each N, level %g, seed %u\n", samples, level, seed);
    std::printf("# N  sqrt(N)d  (95%% interval)  above agreementDistance  start rejected\n");
    for (std::size_t n : counts) {
        std::mt19937_64 engine(seed * 1000003ull + n);
        const double root = std::sqrt(static_cast<double>(n));
        const double program = agreementDistance(n);
        std::vector<double> scaled(static_cast<std::size_t>(samples));
        long above = 0;
        for (double& s : scaled) {
            const double d = rayleighDistance(maxwellSpeeds(n, engine));
            s = root * d;
            above += !(d < program);
        }
        long rejected = 0;
        const long startSamples = std::min(samples, 100000L);
        for (long i = 0; i < startSamples; ++i)
            rejected += !(rayleighDistance(squareStartSpeeds(n, engine)) < program);
        const Level l = levelOf(scaled, level);
        std::printf("%6zu  %.4f  (%.4f %.4f)  %.5f  %.4f\n", n, l.critical, l.low, l.high,
                    double(above) / samples, double(rejected) / startSamples);
        std::fflush(stdout);
    }
}
