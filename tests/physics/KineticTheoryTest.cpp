#include "KineticTheory.h"

#include "Particle.h"
#include "Vessel.h"
#include "Wall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr std::size_t samples = 200000;

// Means over many draws of the start's velocities (components uniform in
// [-v, v]) and of the Maxwell law with the same energy.
struct SampledSpeeds {
    double squareMean = 0, squareDiagonalOutward = 0, maxwellMean = 0;
    double squarePositiveX = 0, squarePositiveDiagonal = 0, maxwellPositive = 0;

    explicit SampledSpeeds(float v)
    {
        std::mt19937 engine(7);
        std::uniform_real_distribution<float> component(-v, v);
        std::normal_distribution<double> maxwell(0, v / std::sqrt(3.0));
        for (std::size_t i = 0; i < samples; ++i) {
            const double vx = component(engine), vy = component(engine);
            squareMean += std::hypot(vx, vy);
            squareDiagonalOutward += std::max(0.0, (vx + vy) / std::sqrt(2.0));
            squarePositiveX += std::max(0.0, vx);
            const double mx = maxwell(engine), my = maxwell(engine);
            maxwellMean += std::hypot(mx, my);
            maxwellPositive += std::max(0.0, mx);
        }
        squareMean /= samples;
        squareDiagonalOutward /= samples;
        squarePositiveX /= samples;
        maxwellMean /= samples;
        maxwellPositive /= samples;
    }
};

TEST(KineticTheory, MeanSpeedsAreThoseOfTheVelocityLaws)
{
    const float v = 5;
    const SampledSpeeds sampled(v);
    EXPECT_NEAR(squareStartMeanSpeed(v), sampled.squareMean, 0.005 * sampled.squareMean);
    EXPECT_NEAR(squareStartDiagonalOutwardSpeed(v), sampled.squareDiagonalOutward,
                0.005 * sampled.squareDiagonalOutward);
    EXPECT_NEAR(relaxedMeanSpeed(v), sampled.maxwellMean, 0.005 * sampled.maxwellMean);
    EXPECT_LT(squareStartDiagonalOutwardSpeed(v),
              isotropicOutwardSpeed(squareStartMeanSpeed(v)))
        << "square velocities flow less through a turned hole than isotropic ones";
}

// The depth of a frame's step at a face is the mean positive speed towards it.
TEST(KineticTheory, StepSlackIsTheMeanPositiveSpeedTowardsTheFace)
{
    const float v = 5;
    const SampledSpeeds sampled(v);
    EXPECT_NEAR(squareStartStepSlack(v).axisFaces, sampled.squarePositiveX,
                0.005 * sampled.squarePositiveX);
    EXPECT_NEAR(squareStartStepSlack(v).diagonalFaces, sampled.squareDiagonalOutward,
                0.005 * sampled.squareDiagonalOutward);
    EXPECT_NEAR(relaxedStepSlack(v).axisFaces, sampled.maxwellPositive,
                0.005 * sampled.maxwellPositive);
    EXPECT_NEAR(partitionOutwardSpeed(v, Velocities::Relaxed), sampled.maxwellPositive,
                0.005 * sampled.maxwellPositive);
}

// The room for the centres, integrated by sampling points and asking the
// program's own overlap test whether a disc there touches a face.
struct SampledRoom {
    double total = 0;    // inside the vessel, touching no face
    double counted = 0;  // of that, counted in the small volume

    SampledRoom(const Vessel& vessel, float radius)
    {
        const double sqrt2 = std::sqrt(2.0);
        const double a = vessel.smallVolumeSide, L = vessel.largeVolumeSide;
        const double left = vessel.marginX, top = vessel.marginY;
        const double cx = left + a / (2 * sqrt2), cy = top + a / (2 * sqrt2);
        const double right = cx + L, bottom = cy + L;
        std::mt19937 engine(3);
        std::uniform_real_distribution<double> x(left, right), y(top, bottom);
        const double box = (right - left) * (bottom - top);
        std::size_t free = 0, small = 0;
        for (std::size_t i = 0; i < samples; ++i) {
            const sf::Vector2f p(static_cast<float>(x(engine)), static_cast<float>(y(engine)));
            const bool inLargeSquare = p.x >= cx && p.y >= cy;
            const double u = p.x - (left + a / sqrt2), w = p.y - (top + a / sqrt2);
            const bool inSmallSquare = std::fabs(u) + std::fabs(w) <= a / sqrt2;
            if (!inLargeSquare && !inSmallSquare)
                continue;
            const Particle disc(p, {0, 0}, radius, sf::Color::Blue, 20);
            bool touchesAFace = false;
            for (const Wall& wall : vessel.walls)
                touchesAFace = touchesAFace || touches(disc, wall);
            if (touchesAFace)
                continue;
            ++free;
            if (vessel.inSmallVolume(p))
                ++small;
        }
        total = box * static_cast<double>(free) / samples;
        counted = box * static_cast<double>(small) / samples;
    }
};

class VesselRoomTest : public testing::TestWithParam<float> {};

TEST_P(VesselRoomTest, IsTheRoomTheOverlapTestLeavesTheCentres)
{
    const float radius = GetParam();
    const Vessel vessel(1920, 1080, 0.3f, 0.1f);
    const VesselRoom room = vesselRoom(vessel, boundingSquareReach(radius));
    const SampledRoom sampled(vessel, radius);
    // Sampling errors: about 0.1 % of the total, 0.7 % of the counted room.
    EXPECT_NEAR(room.totalArea(), sampled.total, 0.005 * sampled.total);
    EXPECT_NEAR(room.countedArea, sampled.counted, 0.03 * sampled.counted);
}

INSTANTIATE_TEST_SUITE_P(Radii, VesselRoomTest, testing::Values(1.0f, 3.0f, 6.0f));

TEST(VesselRoom, DrawnSizesAreTheSquareAndTheHole)
{
    const Vessel vessel(1920, 1080, 0.3f, 0.1f);
    const VesselRoom drawn = drawnRoom(vessel);
    EXPECT_FLOAT_EQ(static_cast<float>(drawn.smallArea), 324.0f * 324.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(drawn.holeWidth), 108.0f);
}

TEST(SteppedHoleWidth, AClosedHoleStaysClosed)
{
    EXPECT_EQ(steppedHoleWidth(0, 10.8, 5, Velocities::SquareStart), 0.0);
    EXPECT_EQ(steppedHoleWidth(-3, 10.8, 5, Velocities::Relaxed), 0.0);
}

TEST(SteppedHoleWidth, LosesAboutAFaceThickness)
{
    const double open = 51.15, face = 10.8;
    const double width = steppedHoleWidth(open, face, 5, Velocities::SquareStart);
    EXPECT_LT(width, open - face / 2);
    EXPECT_GT(width, open - face);
}

TEST(ExpectedSmallCount, StartsAtNFallsAtLambdaAndSettlesAtTheShare)
{
    const double n = 1000, lambda = 0.05, share = 0.1;
    EXPECT_DOUBLE_EQ(expectedSmallCount(n, lambda, share, 0), n);
    const double dt = 1e-6;
    EXPECT_NEAR((expectedSmallCount(n, lambda, share, dt) - n) / dt, -lambda * n, 1e-3);
    EXPECT_NEAR(expectedSmallCount(n, lambda, share, 1e4), share * n, 1e-9);
}

// Without the discs that come back, the small volume of a relaxed gas that
// loses its fast discs first follows N / (1 + lambda t / 4)^4 and
// m0 / (1 + lambda t / 4)^2; with them, both volumes settle at the start's
// mean square speed and the share s, and the energy of the whole gas stays.
TEST(EffusionCooling, FollowsTheClosedFormAndSettlesBack)
{
    const double n = 1000, m0 = 15000, lambda = 0.05;
    const std::vector<double> times{0, 10, 40};
    const auto alone = effusionCooling(n, m0, lambda, 0, times);
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double x = 1 + lambda * times[i] / 4;
        EXPECT_NEAR(alone[i].smallCount, n / std::pow(x, 4), 1e-6 * n) << times[i];
        EXPECT_NEAR(alone[i].smallMeanSquareSpeed, m0 / (x * x), 1e-6 * m0) << times[i];
    }
    const double share = 0.1;
    const auto both = effusionCooling(n, m0, lambda, share, {20, 3000});
    EXPECT_LT(both[0].smallMeanSquareSpeed, m0) << "the fast discs left first";
    EXPECT_GT(both[0].smallMeanSquareSpeed, effusionCooling(n, m0, lambda, 0, {20})[0]
                                                .smallMeanSquareSpeed)
        << "the discs that come back are warmer than those left behind";
    EXPECT_NEAR(both[1].smallCount, share * n, 1e-3 * n);
    EXPECT_NEAR(both[1].smallMeanSquareSpeed, m0, 1e-3 * m0);
}

// On the hole's line, in front of the hole, half the directions look back at
// it; far away the hole spans an angle of about its width over the distance.
TEST(HoleViewShare, IsHalfAtTheHoleAndTheAngleOverTwoPiFarAway)
{
    EXPECT_NEAR(holeViewShare(200, 40, 99, 101, 0.001, 0.01), 0.5, 0.01);
    const double far = holeViewShare(20000, 40, 9999, 10001, 999, 1001);
    EXPECT_NEAR(far, 40.0 / 1000 / (2 * std::acos(-1.0)), 1e-4);
    EXPECT_EQ(holeViewShare(200, 0, 0, 200, 1, 200), 0.0);
    // Over a whole room, the larger the hole against the side, the more.
    VesselRoom room{};
    room.smallArea = 200.0 * 200.0;
    room.holeWidth = 20;
    const double narrow = roomHoleViewShare(room);
    room.holeWidth = 40;
    EXPECT_EQ(roomHoleViewShare(room), holeViewShare(200, 40, 0, 200, 1e-3, 200));
    EXPECT_GT(roomHoleViewShare(room), narrow);
}

// Kinetic theory's mean free time against a count of meetings. An ideal gas
// of N discs of radius r (centres uniform in a periodic square of area A,
// velocities Maxwell's of mean square M, straight paths): a pair whose
// relative velocity is g meets when the other's centre enters the circle of
// radius 2r around the first's, which happens within a time dt for the
// relative positions in the band swept ahead, 2 (2r) |g| dt of area. So a
// disc meets (N - 1) / A 4r <|g|> others per unit time, <|g|> = sqrt(2)
// <|v|> for Maxwell's law: 1 / tau with the strip 4r, for a gas thin enough
// that Enskog's factor is 1 (here 1.01, taken out).
// Expected: the counted rate 2 meetings / (N dt) equals 1 / (tau chi).
// Budget: 4 standard errors of the count (Poisson, about 10 000 meetings:
// 4 %); the band is exact and the minimum image exact while |g| dt stays
// below half the side (|g| > 9.8 has the chance e^-48). The strip 2r would
// give half the rate.
TEST(MeanFreeTime, IsTheTimeBetweenMeetingsCountedInAThinIdealGas)
{
    constexpr std::size_t n = 2000;
    constexpr double side = 2000, radius = 4, meanSquareSpeed = 1, dt = 100;
    constexpr int draws = 10;
    const double area = side * side;
    const double sigma = 2 * radius;
    std::mt19937 engine(11);
    std::uniform_real_distribution<double> place(0, side);
    std::normal_distribution<double> component(0, std::sqrt(meanSquareSpeed / 2));
    const auto wrapped = [&](double d) {
        return d > side / 2 ? d - side : d < -side / 2 ? d + side : d;
    };
    std::size_t meetings = 0;
    for (int draw = 0; draw < draws; ++draw) {
        std::vector<double> x(n), y(n), vx(n), vy(n);
        for (std::size_t i = 0; i < n; ++i) {
            x[i] = place(engine);
            y[i] = place(engine);
            vx[i] = component(engine);
            vy[i] = component(engine);
        }
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j) {
                const double dx = wrapped(x[j] - x[i]), dy = wrapped(y[j] - y[i]);
                if (dx * dx + dy * dy <= sigma * sigma)
                    continue;  // already within reach: no entry
                const double gx = vx[j] - vx[i], gy = vy[j] - vy[i];
                const double g2 = gx * gx + gy * gy;
                const double t = std::clamp(-(dx * gx + dy * gy) / g2, 0.0, dt);
                const double cx = dx + gx * t, cy = dy + gy * t;
                meetings += cx * cx + cy * cy < sigma * sigma ? 1 : 0;
            }
    }
    const double counted = 2.0 * static_cast<double>(meetings) / (n * dt * draws);
    const double coveredShare = n * std::acos(-1.0) * radius * radius / area;
    const double expected =
        1 / (meanFreeTime(n, area, radius, meanSquareSpeed) * enskogContactFactor(coveredShare));
    const double othersShare = (n - 1.0) / n;
    EXPECT_NEAR(counted, othersShare * expected,
                4 * counted / std::sqrt(static_cast<double>(meetings)));
    // Enskog's factor is 1 in the thin limit, and raises the rate as discs crowd.
    EXPECT_DOUBLE_EQ(enskogContactFactor(0), 1.0);
    EXPECT_GT(meanFreeTime(n, area, radius, meanSquareSpeed),
              meanFreeTime(n, area / 4, radius, meanSquareSpeed) * 4);
}

TEST(ContactsSeen, AllOfKineticTheorysForSlowPairsAHalfDiscOfOverlapsForFastOnes)
{
    const double pi = std::acos(-1.0);
    // Pairs that move a small part of a diameter per frame: every contact,
    // the band 2 sigma wide that a disc sweeps.
    EXPECT_NEAR(contactsSeenPerDensity(0.001, 1), 2 * 2 * 0.001, 1e-8);
    // A step of a diameter or more: the overlaps found at a frame's start
    // while approaching, half of the disc of radius sigma.
    EXPECT_NEAR(contactsSeenPerDensity(2, 1), pi * 4 / 2, 1e-9);
    EXPECT_NEAR(contactsSeenPerDensity(50, 1), pi * 4 / 2, 1e-9);
    // In between it rises with the step, below kinetic theory's line.
    const double half = contactsSeenPerDensity(1, 1);
    EXPECT_GT(half, contactsSeenPerDensity(0.5, 1));
    EXPECT_LT(half, pi * 4 / 2);
    EXPECT_LT(half, 2 * 2 * 1.0);
    EXPECT_EQ(contactsSeenPerDensity(5, 0), 0.0);
}

// Two discs passing at the relative step s, moved by the program's own pair
// rule (Particle::collide, then move, frame by frame), at a random impact
// parameter within `reach` and a random phase: the mean number of frame
// starts at which their centres are closer than sigma, times 2 reach s, is
// the area the others' centres take around a disc, per unit density, as the
// counts see the gas. The excluded area is pi sigma^2 less that, with four
// standard errors of the passes drawn as its budget.
struct ExcludedAreaCase {
    float radius;
    float relativeStep;
};

class FrameStepExcludedArea : public testing::TestWithParam<ExcludedAreaCase> {};

TEST_P(FrameStepExcludedArea, IsWhatTheProgramsPairRuleLeavesAtTheFramesStarts)
{
    const auto [radius, step] = GetParam();
    const double pi = std::acos(-1.0);
    const double sigma = 2.0 * radius, reach = sigma + 1;
    constexpr int passes = 100000;
    std::mt19937 engine(5);
    std::uniform_real_distribution<float> impact(float(-reach), float(reach));
    std::uniform_real_distribution<float> phase(0, 1);
    const int frames = int(std::ceil(2 * reach / step)) + 4;
    double sum = 0, sumSquares = 0;
    for (int pass = 0; pass < passes; ++pass) {
        const float start = -float(reach) - step * (1 + phase(engine));
        Particle moving({start, impact(engine)}, {step, 0}, radius, sf::Color::White, 8);
        Particle resting({0, 0}, {0, 0}, radius, sf::Color::White, 8);
        int inside = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const sf::Vector2f d = moving.centre() - resting.centre();
            inside += d.x * d.x + d.y * d.y < sigma * sigma ? 1 : 0;
            moving.collide(resting);
            moving.move();
            resting.move();
        }
        sum += inside;
        sumSquares += double(inside) * inside;
    }
    const double mean = sum / passes;
    const double spread = std::sqrt(std::max(0.0, sumSquares / passes - mean * mean));
    const double present = 2 * reach * step * mean;
    const double error = 2 * reach * step * spread / std::sqrt(double(passes));
    EXPECT_NEAR(pi * sigma * sigma - present, frameStepExcludedArea(step, radius),
                4 * error + 1e-9);
}

// A quarter, a half and nearly all of a diameter per frame, past the
// diameter, and past two diameters, where a pass is never found overlapping
// more often than free discs are.
INSTANTIATE_TEST_SUITE_P(Steps, FrameStepExcludedArea,
                         testing::Values(ExcludedAreaCase{5, 2.5f}, ExcludedAreaCase{5, 5},
                                         ExcludedAreaCase{5, 9}, ExcludedAreaCase{2, 5},
                                         ExcludedAreaCase{2, 9}));

TEST(RelaxedExcludedArea, IsHardDiscsLessTheBandOfTheMeanStepAndFallsAsTheGasSpeedsUp)
{
    const double pi = std::acos(-1.0);
    const double radius = 5, sigma = 10;
    // A slow gas: pi sigma^2 - 2 sigma <|g|> to the step's third order,
    // <|g|> the Rayleigh mean of mean square 2 M.
    const double slow = 0.01;
    EXPECT_NEAR(relaxedExcludedArea(slow, radius),
                pi * sigma * sigma - 2 * sigma * rayleighMeanSpeed(2 * slow), 1e-3);
    // Faster gases keep less, and a gas far faster than a diameter per frame
    // almost nothing.
    EXPECT_GT(relaxedExcludedArea(1, radius), relaxedExcludedArea(16.7, radius));
    EXPECT_LT(relaxedExcludedArea(1e4, radius), 0.01 * pi * sigma * sigma);
}

TEST(VelocityRegime, ADiscThatMeetsOthersOftenIsRelaxed)
{
    const double pi = std::acos(-1.0);
    // 100 discs of radius 1 in 44 500 px^2 at 5 px per frame: kinetic
    // theory's mean free path is 79 px, but a pair passes 5 px per frame
    // against a diameter of 2 px, so the frame step sees a contact only where
    // two discs overlap at a frame's start: n pi sigma^2 / 2 per frame, 0.56
    // by frame 40, and the start's law holds.
    const VelocityRegime dilute = velocityRegime(100, 44500, 1, 5, 40);
    EXPECT_NEAR(dilute.meanFreePath, 44500 / (std::sqrt(2.0) * 100 * 4), 1e-9);
    EXPECT_NEAR(dilute.collisions, 40 * 100 / 44500.0 * pi * 4 / 2, 1e-9);
    EXPECT_EQ(dilute.law, Velocities::SquareStart);
    // Ten times the discs collide 5.6 times: relaxed.
    EXPECT_EQ(velocityRegime(1000, 44500, 1, 5, 40).law, Velocities::Relaxed);
    // Slow discs (a step of a twentieth of a diameter) are seen at nearly
    // every contact: kinetic theory's rate within a thousandth.
    const VelocityRegime slow = velocityRegime(1000, 44500, 3, 0.2, 40);
    const double kinetic = 40 * squareStartMeanSpeed(0.2) / slow.meanFreePath;
    EXPECT_NEAR(slow.collisions, kinetic, 1e-3 * kinetic);
    EXPECT_LT(slow.collisions, kinetic);
    EXPECT_EQ(velocityRegime(100, 44500, 0.01f, 5, 40).law, Velocities::SquareStart);
    EXPECT_EQ(velocityRegime(0, 44500, 1, 5, 40).law, Velocities::SquareStart);
}

}  // namespace
