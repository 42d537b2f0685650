#include "FluctuationEnsemble.h"

#include "AnimationTime.h"
#include "CountingTick.h"
#include "EnsembleFormat.h"
#include "EnsembleRuns.h"
#include "FluctuationMode.h"
#include "FrameStep.h"

#include <cmath>
#include <random>

namespace {

// The autocorrelation is followed up to this many ticks (a minute at the
// counting ticks of 30 frames per second).
constexpr std::size_t maxLag = 90;

struct Estimate {
    double variance;
    double correlationTime;
};

Estimate estimate(const std::vector<std::vector<std::uint64_t>>& series, double tickSeconds)
{
    const fluctuation::CountMoments m = fluctuation::countMoments(series, maxLag);
    return {m.variance, fluctuation::correlationTime(m.autocorrelation, tickSeconds)};
}

}  // namespace

std::vector<std::uint64_t> runFluctuation(const ParameterValues& p, ScreenSize screen,
                                          std::size_t frameRate, std::uint64_t frames,
                                          std::uint32_t seed)
{
    (void)frameRate;  // the ticks fall on frames, whatever their rate
    Vessel vessel(screen.width, screen.height, p.smallVolumeFraction, p.holeFraction);
    std::mt19937 engine(seed);
    std::vector<Particle> particles = fluctuation::spreadStart(
        vessel, p.particleCount, p.particleRadius, p.speed, sf::Color::Blue, engine);
    std::vector<std::uint64_t> counts;
    for (std::uint64_t frame = 0;; ++frame) {
        if (frame % countingPeriod == 0)
            counts.push_back(vessel.countInSmallVolume(particles));
        if (frame == frames)
            break;
        stepGas(particles, vessel);
    }
    return counts;
}

FluctuationMeasurement measureFluctuations(const std::vector<std::vector<std::uint64_t>>& runs,
                                           std::size_t frameRate)
{
    const double tickSeconds = double(countingPeriod) / double(frameRate);
    const std::size_t skipped =
        static_cast<std::size_t>(std::ceil(fluctuationSettledSeconds / tickSeconds));
    std::vector<std::vector<std::uint64_t>> settled;
    for (const auto& r : runs)
        if (r.size() > skipped)
            settled.emplace_back(r.begin() + static_cast<std::ptrdiff_t>(skipped), r.end());

    FluctuationMeasurement m;
    const fluctuation::CountMoments all = fluctuation::countMoments(settled, maxLag);
    m.mean = all.mean;
    m.variance = all.variance;
    m.correlationTime = fluctuation::correlationTime(all.autocorrelation, tickSeconds);

    // Jackknife over the runs: each left out once.
    const std::size_t n = settled.size();
    if (n < 2)
        return m;
    double sumV = 0, sumT = 0, sumV2 = 0, sumT2 = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<std::vector<std::uint64_t>> others = settled;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        const Estimate e = estimate(others, tickSeconds);
        sumV += e.variance;
        sumV2 += e.variance * e.variance;
        sumT += e.correlationTime;
        sumT2 += e.correlationTime * e.correlationTime;
    }
    const double k = double(n - 1) / double(n);
    const double meanV = sumV / double(n), meanT = sumT / double(n);
    m.varianceError = std::sqrt(std::max(0.0, k * (sumV2 - double(n) * meanV * meanV)));
    m.correlationTimeError = std::sqrt(std::max(0.0, k * (sumT2 - double(n) * meanT * meanT)));
    return m;
}

int runFluctuationEnsemble(const EnsembleOptions& o, const ParameterValues& p)
{
    const std::vector<std::vector<std::uint64_t>> runs =
        runsOf<std::vector<std::uint64_t>>(o, [&](std::uint32_t seed, std::uint64_t frames) {
            return runFluctuation(p, o.screen, frameRate, frames, seed);
        });
    const FluctuationMeasurement m = measureFluctuations(runs, frameRate);
    const Vessel vessel(o.screen.width, o.screen.height, p.smallVolumeFraction, p.holeFraction);
    const fluctuation::Theory t =
        fluctuation::theory(vessel, p.particleCount, p.particleRadius, p.speed, frameRate);

    header(o, "Number fluctuations");
    row("packing eta; S of hard discs (Henderson)",
        fixed(t.packing, 4) + "; " + fixed(fluctuation::hardDiscCompressibility(t.packing), 4));
    row("packing as the frame step excludes; its S",
        fixed(t.steppedPacking, 4) + "; " + fixed(t.compressibility, 4));
    row("mean count in the small volume; N p", fixed(m.mean, 2) + "; " +
                                                   fixed(t.share * double(p.particleCount), 2));
    row("variance of the count, measured", withError(m.variance, m.varianceError, 2));
    row("variance, binomial N p (1 - p); times S",
        fixed(t.binomialVariance, 2) + "; " + fixed(t.variance, 2));
    row("correlation time (1/e), measured",
        std::isfinite(m.correlationTime)
            ? withError(m.correlationTime, m.correlationTimeError, 3) + " s"
            : "not reached");
    row("relaxation time of the exchange, (1 - p) S / lambda", fixed(t.correlationTime, 3) + " s");
    row("relaxation time without S, (1 - p) / lambda",
        fixed(t.correlationTime / t.compressibility, 3) + " s");
    return 0;
}
