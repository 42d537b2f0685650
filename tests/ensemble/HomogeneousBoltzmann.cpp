/*
 * Follows how the velocities of a uniform gas of equal discs relax through random pair collisions,
 * without positions or walls. A run starts from velocities spread evenly over a square and records
 * the ratio of the fourth moment to the squared second moment at equal steps of collisions per
 * disc. boltzmannRelaxation gathers runs of successive seeds and their mean; on its result,
 * meanWithout gives the mean with one run left out, and valuesAt reads a curve between its points.
 */
#include "HomogeneousBoltzmann.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

struct Velocity {
    double x = 0, y = 0;
};

double squareOf(Velocity v) { return v.x * v.x + v.y * v.y; }

// Free of the unit of speed, since a common factor cancels. The even square of the start gives
// (28/45) / (4/9) = 1.4 and a Maxwell distribution in the plane gives 2, so a curve climbs from
// about 1.4 towards 2.
double fourthMomentRatio(const std::vector<Velocity>& v)
{
    double second = 0, fourth = 0;
    for (const Velocity& w : v) {
        const double s = squareOf(w);
        second += s;
        fourth += s * s;
    }
    const double n = static_cast<double>(v.size());
    return (fourth / n) / ((second / n) * (second / n));
}

// Turns the pair about the unit normal (nx, ny): the components of their
// relative velocity along it change places, as in Particle::collide.
void turn(Velocity& a, Velocity& b, double nx, double ny)
{
    // With a unit normal, momentum and energy are kept, and n and -n do the same. For a = (1, 0),
    // b = (0, 0) and n = (1, 0), k is 1 and the two swap velocities.
    const double k = (a.x - b.x) * nx + (a.y - b.y) * ny;
    a.x -= k * nx;
    a.y -= k * ny;
    b.x += k * nx;
    b.y += k * ny;
}

// One run: the ratio every `step` collisions per disc.
std::vector<double> oneRun(std::size_t discs, double collisionsPerDisc, double step,
                           std::uint32_t seed, FrameStepLaw frameStep)
{
    std::mt19937_64 engine(seed);
    const double u = frameStep.speed > 0 ? frameStep.speed : 1.0;
    std::uniform_real_distribution<double> component(-u, u);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::uniform_int_distribution<std::size_t> pick(0, discs - 1);
    std::vector<Velocity> v(discs);
    double fastest = 0;
    for (Velocity& w : v) {
        w = {component(engine), component(engine)};
        fastest = std::max(fastest, std::sqrt(squareOf(w)));
    }
    const bool frames = frameStep.speed > 0 && frameStep.radius > 0;
    const double sigma = 2 * frameStep.radius;

    std::vector<double> ratios{fourthMomentRatio(v)};
    // The small addition saves a point that rounding would lose: 0.3 / 0.1 comes out just below 3
    // and would be floored to 2.
    const std::size_t points = static_cast<std::size_t>(std::floor(collisionsPerDisc / step + 1e-9));
    std::size_t accepted = 0;
    while (ratios.size() <= points) {
        // Needs at least two discs: with one, i equals j every time and the loop never ends.
        const std::size_t i = pick(engine), j = pick(engine);
        if (i == j)
            continue;
        const double gx = v[i].x - v[j].x, gy = v[i].y - v[j].y;
        const double g = std::hypot(gx, gy);
        // |g| <= |v_i| + |v_j| <= 2 fastest: a majorant of the rate.
        if (!(g > 0) || share(engine) * 2 * fastest > g)
            continue;
        const double b = 2 * share(engine) - 1;  // impact parameter over the diameter
        // Distance from contact to closest approach along g, in diameters: b = 0.6 gives 0.8.
        const double along = std::sqrt(1 - b * b);
        const double ex = gx / g, ey = gy / g;    // along g
        double nx = -ex * along - ey * b;         // from j to i at contact:
        double ny = -ey * along + ex * b;         // i approaches along g
        if (frames) {
            // The first frame after contact starts a share of a step in.
            const double depth = share(engine) * g;
            if (depth >= along * sigma)
                continue;  // past the closest approach: never seen
            // Moves the pair on by `depth` and takes the normal from there. With sigma 10, b = 0.6
            // and depth 3, the centres are sqrt(100 - 48 + 9), about 7.8, apart at the turn.
            const double px = nx * sigma + ex * depth, py = ny * sigma + ey * depth;
            const double d = std::hypot(px, py);
            nx = px / d;
            ny = py / d;
        }
        turn(v[i], v[j], nx, ny);
        // A collision can make a disc faster than any before, so the bound has to rise with it. It
        // never falls, which costs extra rejections but keeps the rates right.
        fastest = std::max({fastest, std::sqrt(squareOf(v[i])), std::sqrt(squareOf(v[j]))});
        ++accepted;
        // A collision counts for both its discs: 500 among 1000 discs make one per disc.
        const double perDisc = 2.0 * static_cast<double>(accepted) / static_cast<double>(discs);
        // A loop and not a single test, because one collision can pass several points when `step`
        // is small.
        while (ratios.size() <= points && perDisc >= static_cast<double>(ratios.size()) * step)
            ratios.push_back(fourthMomentRatio(v));
    }
    return ratios;
}

}  // namespace

// Needs at least one run, as the points are laid out by the first. Run k has the seed `seed` + k,
// so calls whose seed ranges overlap share runs.
BoltzmannCurve boltzmannRelaxation(std::size_t discs, std::size_t runs, double collisionsPerDisc,
                                   double step, std::uint32_t seed, FrameStepLaw frameStep)
{
    BoltzmannCurve curve;
    for (std::size_t k = 0; k < runs; ++k)
        curve.runs.push_back(
            oneRun(discs, collisionsPerDisc, step, seed + static_cast<std::uint32_t>(k), frameStep));
    for (std::size_t i = 0; i < curve.runs.front().size(); ++i)
        curve.collisions.push_back(static_cast<double>(i) * step);
    // `runs` is one past the last index, so no run is left out of this mean.
    curve.fourthMoments = meanWithout(curve, runs);
    return curve;
}

// At least one run must remain after the omission, or the mean is 0 / 0.
std::vector<double> meanWithout(const BoltzmannCurve& curve, std::size_t leftOut)
{
    std::vector<double> mean(curve.collisions.size(), 0.0);
    std::size_t counted = 0;
    for (std::size_t k = 0; k < curve.runs.size(); ++k) {
        if (k == leftOut)
            continue;
        for (std::size_t i = 0; i < mean.size(); ++i)
            mean[i] += curve.runs[k][i];
        ++counted;
    }
    for (double& m : mean)
        m /= static_cast<double>(counted);
    return mean;
}

// Interpolates linearly and holds the end values outside the curve; `values` needs one entry per
// point of curve.collisions. With points 0, 0.5 and 1, x = 0.75 finds i = 2 and a share of 0.5,
// halfway between the last two values.
std::vector<double> valuesAt(const BoltzmannCurve& curve, const std::vector<double>& values,
                             const std::vector<double>& collisions)
{
    std::vector<double> at;
    const std::vector<double>& c = curve.collisions;
    for (double x : collisions) {
        const auto above = std::upper_bound(c.begin(), c.end(), x);
        if (above == c.end()) {
            at.push_back(values.back());
            continue;
        }
        const std::size_t i = static_cast<std::size_t>(above - c.begin());
        if (i == 0) {
            at.push_back(values.front());
            continue;
        }
        const double share = (x - c[i - 1]) / (c[i] - c[i - 1]);
        at.push_back(values[i - 1] + share * (values[i] - values[i - 1]));
    }
    return at;
}
