/*
 * Models discs draining through a hole and coming back. A closed formula gives the count at a
 * constant rate, and a midpoint sum gives the share of directions that face the hole. The cooling
 * run instead integrates counts and energies of both volumes, because the rates fall as fast discs
 * leave.
 */
#include "Effusion.h"

#include "RungeKutta.h"
#include "TheoryConstants.h"

#include <algorithm>
#include <array>
#include <cmath>

using theoryConstants::pi;

double escapeRate(double holeWidth, double outwardSpeed, double area)
{
    return holeWidth * outwardSpeed / area;
}

double expectedSmallCount(double particleCount, double rate, double share, double time)
{
    // Starts at N and settles at N times share; share must stay below 1.
    return particleCount * (share + (1 - share) * std::exp(-rate * time / (1 - share)));
}

double holeViewShare(double side, double holeWidth, double alongFrom, double alongTo,
                     double depthFrom, double depthTo)
{
    constexpr int cells = 400;
    const double left = side / 2 - holeWidth / 2, right = side / 2 + holeWidth / 2;
    double sum = 0;
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            const double x = alongFrom + (alongTo - alongFrom) * (i + 0.5) / cells;
            const double z = depthFrom + (depthTo - depthFrom) * (j + 0.5) / cells;
            // The angle between the lines to the hole's two ends, over a full turn. Positive depth
            // keeps both angles between 0 and pi, so their difference never wraps.
            sum += std::fabs(std::atan2(z, left - x) - std::atan2(z, right - x)) / (2 * pi);
        }
    return sum / (double(cells) * cells);
}

double roomHoleViewShare(const VesselRoom& room)
{
    const double side = std::sqrt(room.smallArea);
    return holeViewShare(side, room.holeWidth, 0, side, 1e-3, side);
}

std::vector<CoolingPoint> effusionCooling(double particleCount, double meanSquareSpeed,
                                          double escapeRate, double share,
                                          const std::vector<double>& times)
{
    // The two volumes' discs and kinetic energies (in mean square speeds
    // times discs): n1, e1, n2, e2.
    using State = std::array<double, 4>;
    const double m0 = meanSquareSpeed;
    // Balances the flows at equilibrium: with n1 = sN and n2 = (1 - s)N, both equal lambda s N.
    const double back = share < 1 ? escapeRate * share / (1 - share) : 0;
    auto slope = [&](const State& s) {
        const double n1 = s[0], e1 = s[1], n2 = s[2], e2 = s[3];
        const double m1 = n1 > 0 ? e1 / n1 : m0;
        const double m2 = n2 > 0 ? e2 / n2 : m0;
        const double out = escapeRate * std::sqrt(std::max(0.0, m1 / m0)) * n1;
        const double in = back * std::sqrt(std::max(0.0, m2 / m0)) * n2;
        // Discs crossing a hole carry 1.5 times the mean energy in two dimensions, since faster
        // ones cross more often.
        const double energy = 1.5 * (m2 * in - m1 * out);
        return State{in - out, energy, out - in, -energy};
    };
    State s{particleCount, particleCount * m0, 0, 0};
    double now = 0;
    std::vector<CoolingPoint> points;
    // Times must ascend; an earlier one would just repeat the current state.
    for (const double until : times) {
        while (now < until) {
            const double h = std::min(0.25, until - now);
            s = rungeKuttaStep(s, h, slope);
            now += h;
        }
        points.push_back({s[0], s[0] > 0 ? s[1] / s[0] : m0});
    }
    return points;
}
