/*
 * Simulates one run of the speed demonstration and estimates from many such runs how fast the
 * speeds relax. A run steps the gas frame by frame and samples it at the counting ticks into
 * series of equal spacing. The relaxation estimate first averages these series over the runs and
 * only then looks for the 1/e point, because the point is not linear in the data. It repeats both
 * steps with each run left out in turn to get the error.
 */
#include "SpeedRun.h"

#include "FrameStep.h"
#include "RandomStart.h"
#include "SpeedTick.h"
#include "Vessel.h"

#include <cmath>
#include <random>
#include <tuple>
#include <utility>

SpeedRunResult runSpeed(const ParameterValues& p, ScreenSize screen, std::size_t frameRate,
                        std::uint64_t frames, std::uint32_t seed)
{
    const Vessel vessel(screen.width, screen.height, speedVesselSmallVolume, speedVesselHole);
    // The engine serves only the filling start; no random number is drawn from it during the
    // frames.
    std::mt19937 engine(seed);
    std::vector<Particle> particles = randomFill(vessel, p.particleCount, p.particleRadius,
                                                 p.speed, sf::Color::Blue, engine);
    SpeedState state = speedState(vessel, particles, p.particleRadius, frameRate);

    SpeedRunResult result;
    result.meanFreeTime = state.meanFreeTime;
    // The loop ends in the middle, after the tick and before the step, so that both the start and
    // the last frame can be sampled. With a period of 20 and 40 frames there are ticks at 0, 20
    // and 40, but just 40 steps.
    for (std::uint64_t frame = 0;; ++frame) {
        if (frame % countingPeriod == 0) {
            // The tick comes before the values are read from the state, so that the three series
            // get entries for the same frame and stay equally long.
            speedTick(state, frame, particles);
            result.distances.push_back(state.distance);
            result.fourthMoments.push_back(fourthMomentRatio(speedsOf(particles)));
            result.collisionsPerDisc.push_back(state.collisionsPerDisc);
        }
        if (frame == frames)
            break;
        // The pairs turned add up over the whole run and are not reset at a tick.
        state.pairsTurned += stepGas(particles, vessel).pairsTurned;
    }
    result.agreementTime = state.agreementTime;
    result.agreementCollisions = state.agreementCollisions;
    result.collisionTime = state.collisionTime;
    result.relativeStep = meanRelativeSpeed(particles);
    result.leftVessel = vessel.countOutside(particles);
    return result;
}

// Visits each pair once, so the cost grows with the square of the number of discs. Velocities of
// 1, 2 and 4 along one axis differ by 1, 3 and 2, which over the 3 pairs gives a mean of 2.
double meanRelativeSpeed(const std::vector<Particle>& particles)
{
    const std::size_t n = particles.size();
    if (n < 2)
        return 0;
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            const sf::Vector2f g = particles[i].velocity - particles[j].velocity;
            sum += std::hypot(static_cast<double>(g.x), static_cast<double>(g.y));
        }
    return sum / (static_cast<double>(n) * static_cast<double>(n - 1) / 2);
}

double relaxationTime(const std::vector<double>& times, const std::vector<double>& values,
                      double target)
{
    if (values.empty() || times.size() != values.size())
        return -1;
    const double start = std::fabs(target - values.front());
    // Written as a negation so that a NaN distance is turned away together with zero.
    if (!(start > 0))
        return -1;
    const double goal = start / std::exp(1.0);
    for (std::size_t i = 1; i < values.size(); ++i) {
        const double before = std::fabs(target - values[i - 1]);
        const double after = std::fabs(target - values[i]);
        // The first tick at or below the goal decides; a later rise above it is not looked at.
        if (after > goal)
            continue;
        // A distance of zero has no logarithm to interpolate with, so the tick's own time is
        // returned.
        if (!(after > 0) || !(before > goal))
            return times[i];
        // ln(distance) is linear between the two ticks.
        const double share = std::log(before / goal) / std::log(before / after);
        // With a first distance of 1 the goal is 0.368. If the distance falls from 0.5 at 1 s to
        // 0.25 at 2 s, the share is ln(0.5 / 0.368) / ln 2 = 0.44 and the result 1.44 s.
        return times[i - 1] + share * (times[i] - times[i - 1]);
    }
    return -1;
}

namespace {

// The mean over the runs, all but `leftOut`, of one per-tick series.
std::vector<double> meanSeries(const std::vector<SpeedRunResult>& runs, std::size_t leftOut,
                               std::vector<double> SpeedRunResult::*series)
{
    // The series must be equally long: the first one counted sets the length, and a shorter one
    // would add nothing to the late ticks yet still be counted in the divisor.
    std::vector<double> mean;
    std::size_t counted = 0;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        if (k == leftOut)
            continue;
        const std::vector<double>& m = runs[k].*series;
        if (mean.empty())
            mean.assign(m.size(), 0.0);
        for (std::size_t i = 0; i < mean.size() && i < m.size(); ++i)
            mean[i] += m[i];
        ++counted;
    }
    // With no run counted the mean is empty, so the division by zero is not reached.
    for (double& v : mean)
        v /= static_cast<double>(counted);
    return mean;
}

// The jackknife's standard error of the leave-one-out estimates.
double jackknifeError(const std::vector<double>& leaveOneOut)
{
    const double n = static_cast<double>(leaveOneOut.size());
    double mean = 0;
    for (double t : leaveOneOut)
        mean += t / n;
    double spread = 0;
    for (double t : leaveOneOut)
        spread += (t - mean) * (t - mean);
    // The estimates share nearly all their runs and so lie close together; the factor n - 1 makes
    // up for that. For the plain mean of 1, 2 and 3 they are 2.5, 2 and 1.5, the sum of squares is
    // 0.5, and the error sqrt(2/3 * 0.5) = 0.577 equals sd / sqrt(3).
    return std::sqrt((n - 1) / n * spread);
}

}  // namespace

RelaxationEstimate fourthMomentRelaxation(const std::vector<SpeedRunResult>& runs,
                                          const std::vector<double>& times, double target)
{
    RelaxationEstimate e;
    if (runs.empty())
        return e;
    // Both results come from the same averaged moments; only the axis on which the 1/e point is
    // read differs.
    const auto relaxation = [&](std::size_t leftOut) {
        const std::vector<double> moments =
            meanSeries(runs, leftOut, &SpeedRunResult::fourthMoments);
        const std::vector<double> collisions =
            meanSeries(runs, leftOut, &SpeedRunResult::collisionsPerDisc);
        return std::make_pair(relaxationTime(times, moments, target),
                              relaxationTime(collisions, moments, target));
    };
    // An index equal to the number of runs matches none of them, so this estimate uses all.
    std::tie(e.time, e.collisions) = relaxation(runs.size());
    // Leaving out the only run would leave nothing to average, so the errors stay 0.
    if (runs.size() < 2)
        return e;
    std::vector<double> times1, collisions1;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const auto [t, c] = relaxation(k);
        times1.push_back(t);
        collisions1.push_back(c);
    }
    e.standardError = jackknifeError(times1);
    e.collisionsError = jackknifeError(collisions1);
    return e;
}
