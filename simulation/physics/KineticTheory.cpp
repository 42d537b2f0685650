/*
 * Turns the vessel's geometry and a law for the discs' velocities into rates at which discs leave
 * through a hole, and into the counts and energies that follow. Room is measured as an area for
 * disc centres: convex polygons are cut back by a Reach, the distance at which a wall stops a
 * centre. A rate is then hole width times mean outward speed over that area. decayTheory chains
 * these pieces, refining one effect after another, and the telegraph functions apply them to a box
 * with two halves.
 */
#include "KineticTheory.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

const double pi = std::acos(-1.0);
const double sqrt2 = std::sqrt(2.0);

struct Point {
    double x, y;
};
using Polygon = std::vector<Point>;  // convex, either orientation

// Keeps the part of a convex polygon where a x + b y <= c.
Polygon clip(const Polygon& polygon, double a, double b, double c)
{
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point p = polygon[i];
        const Point q = polygon[(i + 1) % polygon.size()];
        const double fp = a * p.x + b * p.y - c;
        const double fq = a * q.x + b * q.y - c;
        if (fp <= 0)
            kept.push_back(p);
        // Strict signs leave a corner lying on the line to the test above, so it is not added
        // twice. For x <= 1 and the edge (0,0) to (4,0), fp = -1, fq = 3 and s = 0.25 give (1,0).
        if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
            const double s = fp / (fp - fq);
            kept.push_back({p.x + s * (q.x - p.x), p.y + s * (q.y - p.y)});
        }
    }
    return kept;
}

double area(const Polygon& polygon)
{
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point p = polygon[i];
        const Point q = polygon[(i + 1) % polygon.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twice) / 2;
}

Polygon box(double left, double top, double right, double bottom)
{
    if (right <= left || bottom <= top)
        return {};
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// Coordinates u, v from the large volume's top-left corner C. The small
// square is the diamond |u - c| + |v - c| <= 2c, c = a / (2 sqrt 2): its
// upper-left side is u + v = 0, the partition u + v = 4c, the lower-left
// side u - v = -2c, the upper-right side u - v = 2c.

// Inside the large volume's walls (2t thick); the small square, widened by
// the reach from its outer faces, is taken off this.
Polygon largeRoom(const Vessel& vessel, const Reach& reach)
{
    const double t = vessel.wallThickness, L = vessel.largeVolumeSide;
    const double inset = 2 * t + reach.axisFaces;
    return box(inset, inset, L - inset, L - inset);
}

// The part of a region within the small square widened by the reach: an
// octagon (the turned faces keep a centre back by the diagonal reach, the
// corners by the axis reach).
Polygon insideWidenedSquare(const Polygon& region, const Vessel& vessel, const Reach& reach)
{
    const double c = vessel.smallVolumeSide / (2 * sqrt2);
    // Moving a 45 degree line by r along its normal changes u + v or u - v by sqrt2 r, so the
    // diagonal reach is scaled while the axis reach is added as it is.
    const double diagonal = 2 * c + sqrt2 * reach.diagonalFaces;
    const double axis = 2 * c + reach.axisFaces;
    Polygon p = region;
    for (const double su : {1.0, -1.0})
        for (const double sv : {1.0, -1.0})
            p = clip(p, su, sv, diagonal + su * c + sv * c);
    // The diagonal cuts alone would leave each corner sqrt2 times the diagonal reach beyond the
    // square's own; these four bring it back to the axis reach.
    p = clip(p, 1, 0, axis + c);
    p = clip(p, -1, 0, axis - c);
    p = clip(p, 0, 1, axis + c);
    p = clip(p, 0, -1, axis - c);
    return p;
}

// The membership region of the small volume: t inside three side lines, t
// beyond the partition line.
Polygon membership(const Polygon& region, const Vessel& vessel)
{
    const double c = vessel.smallVolumeSide / (2 * sqrt2);
    const double t = vessel.wallThickness;
    Polygon p = clip(region, -1, -1, -sqrt2 * t);
    p = clip(p, 1, 1, 4 * c + sqrt2 * t);
    p = clip(p, -1, 1, 2 * c - sqrt2 * t);
    return clip(p, 1, -1, 2 * c - sqrt2 * t);
}

double squared(double x)
{
    // A negative length means no room: squared(-3) is 0, where plain squaring would give 9.
    return x > 0 ? x * x : 0;
}

}  // namespace

Reach discReach(double radius)
{
    return {radius, radius, radius};
}

Reach boundingSquareReach(double radius)
{
    // A square of half side r meets an axis-parallel line at distance r, but a 45 degree line with
    // its corner, at sqrt2 r. It extends as far along the partition.
    return {radius, sqrt2 * radius, sqrt2 * radius};
}

Reach withStepSlack(const Reach& reach, const Reach& slack)
{
    // slack.holeEnds is not read: steppedHoleWidth accounts for the steps at the hole's ends.
    return {reach.axisFaces - slack.axisFaces, reach.diagonalFaces - slack.diagonalFaces,
            reach.holeEnds};
}

Reach squareStartStepSlack(double maxSpeed)
{
    // Mean velocity component towards a face, discs moving away counted as zero, for components
    // uniform in [-V, V]. V = 6 gives 1.5 at an axis-parallel face and 1.41 at a diagonal one.
    return {maxSpeed / 4, maxSpeed / (3 * sqrt2), 0};
}

Reach relaxedStepSlack(double maxSpeed)
{
    // The same mean for the relaxed law, equal in every direction: relaxedMeanSpeed(V) / pi.
    const double slack = maxSpeed / std::sqrt(6 * pi);
    return {slack, slack, 0};
}

double squareStartMeanSpeed(double maxSpeed)
{
    return maxSpeed * (sqrt2 + std::log(1 + sqrt2)) / 3;
}

double rayleighMeanSpeed(double meanSquareSpeed)
{
    // A two-dimensional Maxwell law with spread s per component has mean square 2 s^2 and mean
    // speed s sqrt(pi / 2); eliminating s gives this.
    return std::sqrt(pi * meanSquareSpeed / 4);
}

double relaxedMeanSpeed(double maxSpeed)
{
    // Elastic collisions keep the energy, so the start's mean square, V^2 / 3 per component,
    // carries over.
    return rayleighMeanSpeed(2 * maxSpeed * maxSpeed / 3);
}

double isotropicOutwardSpeed(double meanSpeed)
{
    // The cosine to the wall's normal, averaged over all directions with the receding half counted
    // as zero, is 1 / pi.
    return meanSpeed / pi;
}

double squareStartDiagonalOutwardSpeed(double maxSpeed)
{
    return maxSpeed / (3 * sqrt2);
}

double steppedHoleWidth(double openWidth, double faceThickness, double maxSpeed,
                        Velocities velocities)
{
    // A grid over the two velocity components, each cell weighted by the
    // law's density and the outward flux; a few fractions of a frame for
    // the part of the step gone before the overlap is found.
    if (!(openWidth > 0))
        return 0;
    constexpr int cells = 200;
    constexpr int stepFractions = 8;
    const double sigma = maxSpeed / std::sqrt(3.0);  // the Maxwell law's, same energy
    const double span = velocities == Velocities::SquareStart ? maxSpeed : 5 * sigma;
    double passed = 0, flux = 0;
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            const double vx = span * (2.0 * (i + 0.5) / cells - 1);
            const double vy = span * (2.0 * (j + 0.5) / cells - 1);
            const double outward = (vx + vy) / sqrt2;
            if (outward <= 0)
                continue;
            const double along = std::fabs(vx - vy) / sqrt2;
            const double density = velocities == Velocities::SquareStart
                                       ? 1.0
                                       : std::exp(-(vx * vx + vy * vy) / (2 * sigma * sigma));
            double lost = 0;
            for (int k = 0; k < stepFractions; ++k) {
                // While crossing the rest of the face, the disc drifts sideways by along / outward
                // times that rest. With outward and along 2, thickness 3 and open width 10, the
                // loss averages 2 and the gain is 1, so 9 remains.
                const double gone = (k + 0.5) / stepFractions * outward;
                lost += std::min(openWidth, along / outward * std::max(0.0, faceThickness - gone)) /
                        stepFractions;
            }
            // At the other end a disc over the piece that is already past
            // the end when the overlap would be found goes through: on
            // average half a frame's step along the partition is gained.
            const double gained = along / 2;
            passed += density * outward * std::max(0.0, openWidth - lost + gained);
            flux += density * outward;
        }
    return flux > 0 ? passed / flux : openWidth;
}

double escapeRate(double holeWidth, double outwardSpeed, double area)
{
    // Share of evenly spread discs that leaves per frame: width 10, speed 2 and area 4000 give
    // 0.005.
    return holeWidth * outwardSpeed / area;
}

VesselRoom drawnRoom(const Vessel& vessel)
{
    const double a = vessel.smallVolumeSide;
    const double L = vessel.largeVolumeSide;
    VesselRoom room;
    room.smallArea = a * a;
    room.passageArea = 0;
    room.largeArea = L * L - a * a / 2;
    room.countedArea = room.smallArea;
    room.holeWidth = vessel.holeWidth;
    return room;
}

VesselRoom vesselRoom(const Vessel& vessel, const Reach& reach)
{
    const double a = vessel.smallVolumeSide, t = vessel.wallThickness;
    VesselRoom room;
    room.holeWidth = std::max(0.0, vessel.holeWidth - 2 * reach.holeEnds);
    // Each side loses a wall of 2t and the reach at both ends: a = 100, t = 2 and reach 3 leave 86
    // squared.
    room.smallArea = squared(a - 4 * t - 2 * reach.diagonalFaces);

    // The passage: across the partition's two faces, from the reach inside
    // them to the reach beyond the partition line.
    const double passageDepth = 2 * t + 2 * reach.diagonalFaces;
    room.passageArea = room.holeWidth * passageDepth;
    // Membership ends t beyond the partition line, so a passage reaching farther counts only up to
    // there. With t = 2 and reach 3, the passage is 10 deep and 9 of it count.
    const double countedDepth = 2 * t + reach.diagonalFaces + std::min(reach.diagonalFaces, t);
    const double countedPassage = room.holeWidth * countedDepth;

    const Polygon large = largeRoom(vessel, reach);
    const Polygon largeCounted = membership(large, vessel);
    room.largeArea = area(large) - area(insideWidenedSquare(large, vessel, reach));
    room.countedArea = room.smallArea + countedPassage + area(largeCounted) -
                       area(insideWidenedSquare(largeCounted, vessel, reach));
    return room;
}

double expectedSmallCount(double particleCount, double rate, double share, double time)
{
    // Returning discs make the count settle at particleCount * share; dividing by (1 - share)
    // keeps the starting loss at rate per disc. 100 discs, rate 0.008, share 0.2 and time 100 give
    // about 49. share must be below 1.
    return particleCount * (share + (1 - share) * std::exp(-rate * time / (1 - share)));
}

HalfRoom telegraphRoom(const TelegraphBox& box, double radius)
{
    const double t = box.wallThickness, L = box.boxSide;
    const double xLeft = box.marginX + t + radius;
    const double xPartition = box.partitionLeft() - radius;
    const double height = L - 2 * t - 2 * radius;
    HalfRoom room;
    room.holeWidth = std::max(0.0, box.holeWidth - 2 * radius);
    const double passage = room.holeWidth * (t + 2 * radius);
    // Each factor is clamped by itself, since two negative lengths would multiply to a positive
    // area. Both halves share the passage equally.
    room.halfArea = std::max(0.0, xPartition - xLeft) * std::max(0.0, height) + passage / 2;
    return room;
}

double switchingRate(const HalfRoom& room, double meanSpeed)
{
    return escapeRate(room.holeWidth, isotropicOutwardSpeed(meanSpeed), room.halfArea);
}

double telegraphMeanSquareSpeed(double speed, double otherCount)
{
    // One disc counts with exactly `speed`, the others with the mean square of components uniform
    // in [-speed, speed]. Speed 3 and two others give (9 + 12) / 3 = 7.
    return (speed * speed + otherCount * 2 * speed * speed / 3) / (otherCount + 1);
}

double telegraphSwitchingRate(const TelegraphBox& box, double radius, double speed)
{
    const double others = static_cast<double>(otherParticleCount(static_cast<float>(radius)));
    return switchingRate(telegraphRoom(box, radius),
                         rayleighMeanSpeed(telegraphMeanSquareSpeed(speed, others)));
}

double enskogContactFactor(double coveredShare)
{
    return (1 - 7 * coveredShare / 16) / squared(1 - coveredShare);
}

double meanFreeTime(double particleCount, double area, double radius, double meanSquareSpeed)
{
    const double density = particleCount / area;
    const double coveredShare = particleCount * pi * radius * radius / area;
    const double collisionRate = sqrt2 * density * 2 * radius *
                                 rayleighMeanSpeed(meanSquareSpeed) *
                                 enskogContactFactor(coveredShare);
    return 1 / collisionRate;
}

double vesselFillArea(const Vessel& vessel, double radius)
{
    return vesselRoom(vessel, discReach(radius)).totalArea();
}

double partitionOutwardSpeed(double maxSpeed, Velocities velocities)
{
    // The partition runs at 45 degrees, so the square start needs its diagonal value, about 0.236
    // maxSpeed; the relaxed law gives about 0.230.
    return velocities == Velocities::SquareStart
               ? squareStartDiagonalOutwardSpeed(maxSpeed)
               : isotropicOutwardSpeed(relaxedMeanSpeed(maxSpeed));
}

DecayTheory decayTheory(const Vessel& vessel, double radius, double maxSpeed,
                        Velocities velocities)
{
    const double speed = partitionOutwardSpeed(maxSpeed, velocities);
    auto rate = [speed](const VesselRoom& room) {
        return escapeRate(room.holeWidth, speed, room.smallArea + room.passageArea);
    };
    DecayTheory theory;
    theory.velocities = velocities;
    theory.outwardSpeed = speed;
    const VesselRoom drawn = drawnRoom(vessel);
    theory.drawn = rate(drawn);
    const VesselRoom walls = vesselRoom(vessel, discReach(0));
    theory.walls = escapeRate(drawn.holeWidth, speed, walls.smallArea);
    theory.discs = rate(vesselRoom(vessel, discReach(radius)));
    theory.overlapTest = rate(vesselRoom(vessel, boundingSquareReach(radius)));
    const Reach slack = velocities == Velocities::SquareStart ? squareStartStepSlack(maxSpeed)
                                                              : relaxedStepSlack(maxSpeed);
    VesselRoom room = vesselRoom(vessel, withStepSlack(boundingSquareReach(radius), slack));
    theory.frameStep = rate(room);
    // frameStep must be taken before this line, which overwrites the hole width. The areas in
    // theory.room stay those of the unstepped width.
    room.holeWidth = steppedHoleWidth(room.holeWidth, vessel.wallThickness, maxSpeed, velocities);
    theory.holeEnds = rate(room);
    theory.room = room;
    return theory;
}

double contactsSeenPerDensity(double relativeStep, double radius)
{
    const double sigma = 2 * radius;
    if (!(sigma > 0))
        return 0;
    const double s = std::min(relativeStep, sigma);
    const double inside = std::sqrt(sigma * sigma - s * s);  // b*: below it every contact is seen
    // Pairs turn only while approaching, so at impact parameter b a contact is open over a path of
    // sqrt(sigma^2 - b^2). This integrates the smaller of that and s from b = -sigma to sigma. For
    // sigma = s = 2 it is 6.28, against 2 sigma s = 8 if none were missed.
    return s * inside + sigma * sigma * std::asin(s / sigma);
}

VelocityRegime velocityRegime(double particleCount, double room, double radius, double maxSpeed,
                              double windowStart)
{
    VelocityRegime regime;
    const double density = particleCount / room;
    regime.meanFreePath = density > 0 && radius > 0 ? 1 / (sqrt2 * density * 4 * radius)
                                                    : std::numeric_limits<double>::infinity();
    const double relativeStep = sqrt2 * squareStartMeanSpeed(maxSpeed);
    const double seenPerFrame = density * contactsSeenPerDensity(relativeStep, radius);
    regime.collisionTime = seenPerFrame > 0 ? 1 / seenPerFrame
                                            : std::numeric_limits<double>::infinity();
    regime.collisions = windowStart / regime.collisionTime;
    // Poisson probability of at most one collision: 2 expected collisions give 0.41 and the
    // relaxed law, 1 gives 0.74 and the square start's.
    regime.unrelaxedShare = std::exp(-regime.collisions) * (1 + regime.collisions);
    regime.law = regime.unrelaxedShare < 0.5 ? Velocities::Relaxed : Velocities::SquareStart;
    return regime;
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
            // Angle under which the hole, lying on z = 0, is seen, as a share of the full circle.
            // From z = 1 before the middle of a hole 2 wide, the angles are 135 and 45 degrees:
            // 0.25. Depths must be positive.
            sum += std::fabs(std::atan2(z, left - x) - std::atan2(z, right - x)) / (2 * pi);
        }
    return sum / (double(cells) * cells);
}

double roomHoleViewShare(const VesselRoom& room)
{
    const double side = std::sqrt(room.smallArea);
    return holeViewShare(side, room.holeWidth, 0, side, 1e-3, side);
}

// `times` must ascend: the state is carried from one time to the next and not rewound, so an
// earlier time repeats the current point.
std::vector<CoolingPoint> effusionCooling(double particleCount, double meanSquareSpeed,
                                          double escapeRate, double share,
                                          const std::vector<double>& times)
{
    // The two volumes' discs and kinetic energies (in mean square speeds
    // times discs), stepped with fourth-order Runge-Kutta.
    struct State {
        double n1, e1, n2, e2;
    };
    const double m0 = meanSquareSpeed;
    // Balances the two flows, at equal temperatures, when the first volume holds `share` of the
    // discs: rate 0.008 and share 0.2 give 0.002.
    const double back = share < 1 ? escapeRate * share / (1 - share) : 0;
    auto slope = [&](const State& s) {
        const double m1 = s.n1 > 0 ? s.e1 / s.n1 : m0;
        const double m2 = s.n2 > 0 ? s.e2 / s.n2 : m0;
        const double out = escapeRate * std::sqrt(std::max(0.0, m1 / m0)) * s.n1;
        const double in = back * std::sqrt(std::max(0.0, m2 / m0)) * s.n2;
        // Faster discs reach the hole more often, so in two dimensions those passing carry 1.5
        // times the mean energy and the volume they leave cools. The opposite signs below keep
        // total count and energy constant.
        const double energy = 1.5 * (m2 * in - m1 * out);
        return State{in - out, energy, out - in, -energy};
    };
    auto add = [](const State& s, const State& d, double h) {
        return State{s.n1 + h * d.n1, s.e1 + h * d.e1, s.n2 + h * d.n2, s.e2 + h * d.e2};
    };
    State s{particleCount, particleCount * m0, 0, 0};
    double now = 0;
    std::vector<CoolingPoint> points;
    for (const double until : times) {
        while (now < until) {
            const double h = std::min(0.25, until - now);
            const State k1 = slope(s), k2 = slope(add(s, k1, h / 2)), k3 = slope(add(s, k2, h / 2)),
                        k4 = slope(add(s, k3, h));
            s = {s.n1 + h / 6 * (k1.n1 + 2 * k2.n1 + 2 * k3.n1 + k4.n1),
                 s.e1 + h / 6 * (k1.e1 + 2 * k2.e1 + 2 * k3.e1 + k4.e1),
                 s.n2 + h / 6 * (k1.n2 + 2 * k2.n2 + 2 * k3.n2 + k4.n2),
                 s.e2 + h / 6 * (k1.e2 + 2 * k2.e2 + 2 * k3.e2 + k4.e2)};
            now += h;
        }
        points.push_back({s.n1, s.n1 > 0 ? s.e1 / s.n1 : m0});
    }
    return points;
}
