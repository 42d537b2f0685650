#include "SpeedRun.h"

#include "FrameStep.h"
#include "RandomStart.h"
#include "SpeedTick.h"
#include "Vessel.h"

#include <cmath>
#include <random>

SpeedRunResult runSpeed(const ParameterValues& p, ScreenSize screen, std::size_t frameRate,
                        std::uint64_t frames, std::uint32_t seed)
{
    const Vessel vessel(screen.width, screen.height, speedVesselSmallVolume, speedVesselHole);
    std::mt19937 engine(seed);
    std::vector<Particle> particles = randomFill(vessel, p.particleCount, p.particleRadius,
                                                 p.speed, sf::Color::Blue, engine);
    SpeedState state = speedState(vessel, particles, p.particleRadius, frameRate);

    SpeedRunResult result;
    result.meanFreeTime = state.meanFreeTime;
    for (std::uint64_t frame = 0;; ++frame) {
        if (frame % countingPeriod == 0) {
            speedTick(state, frame, particles);
            result.distances.push_back(state.distance);
            result.fourthMoments.push_back(fourthMomentRatio(speedsOf(particles)));
        }
        if (frame == frames)
            break;
        stepGas(particles, vessel);
    }
    result.agreementTime = state.agreementTime;
    result.leftVessel = vessel.countOutside(particles);
    return result;
}

double relaxationTime(const std::vector<double>& times, const std::vector<double>& values,
                      double target)
{
    if (values.empty() || times.size() != values.size())
        return -1;
    const double start = std::fabs(target - values.front());
    if (!(start > 0))
        return -1;
    const double goal = start / std::exp(1.0);
    for (std::size_t i = 1; i < values.size(); ++i) {
        const double before = std::fabs(target - values[i - 1]);
        const double after = std::fabs(target - values[i]);
        if (after > goal)
            continue;
        if (!(after > 0) || !(before > goal))
            return times[i];
        // ln(distance) is linear between the two ticks.
        const double share = std::log(before / goal) / std::log(before / after);
        return times[i - 1] + share * (times[i] - times[i - 1]);
    }
    return -1;
}

namespace {

std::vector<double> meanFourthMoments(const std::vector<SpeedRunResult>& runs,
                                      std::size_t leftOut)
{
    std::vector<double> mean;
    std::size_t counted = 0;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        if (k == leftOut)
            continue;
        const std::vector<double>& m = runs[k].fourthMoments;
        if (mean.empty())
            mean.assign(m.size(), 0.0);
        for (std::size_t i = 0; i < mean.size() && i < m.size(); ++i)
            mean[i] += m[i];
        ++counted;
    }
    for (double& v : mean)
        v /= static_cast<double>(counted);
    return mean;
}

}  // namespace

RelaxationEstimate fourthMomentRelaxation(const std::vector<SpeedRunResult>& runs,
                                          const std::vector<double>& times, double target)
{
    RelaxationEstimate e;
    if (runs.empty())
        return e;
    e.time = relaxationTime(times, meanFourthMoments(runs, runs.size()), target);
    if (runs.size() < 2)
        return e;
    const double n = static_cast<double>(runs.size());
    std::vector<double> leaveOneOut;
    for (std::size_t k = 0; k < runs.size(); ++k)
        leaveOneOut.push_back(relaxationTime(times, meanFourthMoments(runs, k), target));
    double mean = 0;
    for (double t : leaveOneOut)
        mean += t / n;
    double spread = 0;
    for (double t : leaveOneOut)
        spread += (t - mean) * (t - mean);
    e.standardError = std::sqrt((n - 1) / n * spread);
    return e;
}
