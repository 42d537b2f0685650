/*
 * Runs the telegraph box without a window and reads numbers from the signal it leaves. The side is
 * sampled at the signal ticks only, so dwells are whole multiples of the signal period. The
 * counting of changes and the mean stay work from the stored signal afterwards and need no new
 * simulation.
 */
#include "TelegraphRun.h"

#include "TelegraphBox.h"
#include "TelegraphSide.h"
#include "TelegraphStep.h"

#include <optional>
#include <random>

TelegraphRunResult runTelegraph(const ParameterValues& p, ScreenSize screen,
                                std::size_t frameRate, std::uint64_t frames, std::uint32_t seed)
{
    std::mt19937 engine(seed);
    // The box, the tracked disc and the others draw from one engine in this order; another order
    // would give a different run for the same seed.
    const TelegraphBox box(screen.width, screen.height, p.holeFraction, engine);
    Particle tracked = trackedStart(box, p.particleRadius, p.speed, sf::Color::Blue, engine);
    std::vector<Particle> others = otherStart(box, p.particleRadius, p.speed, sf::Color::Blue,
                                              engine);

    TelegraphRunResult result;
    int lastSide = startSide(tracked.centre().x, box.centreLine);
    std::optional<std::uint64_t> lastChange;  // frame of the last change of side
    for (std::uint64_t frame = 0;; ++frame) {
        if (frame % signalPeriod == 0) {
            const int side = signalSide(tracked.centre().x, box.centreLine, lastSide);
            if (side != lastSide) {
                if (lastChange) {
                    // The dwell is credited to the side being left, so lastSide may be updated
                    // only after this. Changes at frames 120 and 300 at 60 frames per second make
                    // a dwell of 3 s.
                    const double dwell = static_cast<double>(frame - *lastChange) /
                                         static_cast<double>(frameRate);
                    (lastSide == leftSide ? result.leftDwells : result.rightDwells).push_back(dwell);
                }
                lastChange = frame;
            }
            lastSide = side;
            result.signal.push_back(side);
        }
        if (frame == frames)
            break;
        stepTelegraph(tracked, others, box);
    }
    return result;
}

SideChanges sideChanges(const std::vector<TelegraphRunResult>& runs, std::size_t frameRate)
{
    SideChanges total;
    for (const TelegraphRunResult& r : runs) {
        if (r.signal.empty())
            continue;
        // The signal +1 +1 -1 -1 +1 has two changes in four periods; the time watched counts the
        // gaps between samples, not the samples.
        for (std::size_t i = 1; i < r.signal.size(); ++i)
            total.changes += r.signal[i] != r.signal[i - 1] ? 1 : 0;
        total.watched += double((r.signal.size() - 1) * signalPeriod) / double(frameRate);
    }
    return total;
}

MeanStay meanStayOf(const TelegraphRunResult& run, std::size_t frameRate, double seconds)
{
    MeanStay stay;
    for (std::size_t i = 0; i < run.signal.size(); ++i) {
        const double time = double(i * signalPeriod) / double(frameRate);
        // A sample exactly at the limit still counts, and an infinite limit takes in the whole
        // run.
        if (time > seconds)
            break;
        stay.record(time, run.signal[i]);
    }
    return stay;
}
