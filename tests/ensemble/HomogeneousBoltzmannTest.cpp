#include "HomogeneousBoltzmann.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Both laws start at the square law's 1.4 (components uniform in [-u, u]:
// <v^2> = 2/3 u^2, <v^4> = 2 u^4 / 5 + 2 (u^2 / 3)^2 = 28/45 u^4) and relax
// to the equilibrium of N discs of fixed energy, 2N / (N + 1); the curve is
// recorded at every step of collisions per disc.
// Budget: 4 standard errors of the runs' mean at the start and at the end
// (the ratio's spread over runs is computed here).
TEST(HomogeneousBoltzmann, StartsAtTheSquareLawAndRelaxesToTheEquilibriumOfNDiscs)
{
    constexpr std::size_t discs = 200, runs = 200;
    const double equilibrium = 2.0 * discs / (discs + 1);
    for (const FrameStepLaw law : {FrameStepLaw{}, FrameStepLaw{5.0, 3.0}}) {
        const BoltzmannCurve curve = boltzmannRelaxation(discs, runs, 15, 0.5, 3, law);
        ASSERT_EQ(curve.collisions.size(), 31u);
        ASSERT_EQ(curve.fourthMoments.size(), 31u);
        EXPECT_DOUBLE_EQ(curve.collisions[2], 1.0);
        const auto errorAt = [&](std::size_t i) {
            double spread = 0;
            for (const std::vector<double>& run : curve.runs)
                spread += std::pow(run[i] - curve.fourthMoments[i], 2);
            return std::sqrt(spread / (runs - 1) / runs);
        };
        EXPECT_NEAR(curve.fourthMoments.front(), 1.4, 4 * errorAt(0));
        EXPECT_NEAR(curve.fourthMoments.back(), equilibrium, 4 * errorAt(30));
        // Halfway by about three collisions per disc (2.6 for hard discs),
        // not at once nor never.
        EXPECT_LT(curve.fourthMoments[2], 1.4 + 0.5 * (equilibrium - 1.4));
        EXPECT_GT(curve.fourthMoments[12], 1.4 + 0.5 * (equilibrium - 1.4));
    }
}

// The frame step's law sees nearly every contact of pairs that move little
// per frame, and turns them close to contact: the hard discs' curve.
// Budget: 4 standard errors of the difference at one collision per disc.
TEST(HomogeneousBoltzmann, TheFrameStepsLawOfSlowPairsIsThatOfHardDiscs)
{
    constexpr std::size_t discs = 500, runs = 100;
    const BoltzmannCurve hard = boltzmannRelaxation(discs, runs, 2, 1, 7);
    const BoltzmannCurve slow = boltzmannRelaxation(discs, runs, 2, 1, 7 + runs, {0.01, 3.0});
    const BoltzmannCurve fast = boltzmannRelaxation(discs, runs, 2, 1, 7 + 2 * runs, {5.0, 1.0});
    const auto spreadAt = [](const BoltzmannCurve& c, std::size_t i) {
        double spread = 0;
        for (const std::vector<double>& run : c.runs)
            spread += std::pow(run[i] - c.fourthMoments[i], 2);
        return spread / (c.runs.size() - 1) / c.runs.size();
    };
    const double error = std::sqrt(spreadAt(hard, 1) + spreadAt(slow, 1));
    EXPECT_NEAR(slow.fourthMoments[1], hard.fourthMoments[1], 4 * error);
    // Steps five times a diameter: the turns found deep in the overlap
    // relax the speeds less per collision.
    EXPECT_LT(fast.fourthMoments[1], hard.fourthMoments[1] - 4 * error);
}

}  // namespace
