// What the fluctuation demonstration computes from its counts and from the
// geometry, without a window.
#include "FluctuationMode.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <tuple>
#include <random>

namespace {

TEST(FluctuationMode, BinomialLawSumsToOneWithItsMeanAndVariance)
{
    for (const auto& [n, p] : {std::pair<std::size_t, double>{500, 0.023}, {20, 0.5}, {1, 0.3}}) {
        double sum = 0, mean = 0, square = 0;
        for (std::size_t k = 0; k <= n; ++k) {
            const double q = fluctuation::binomialProbability(n, p, k);
            sum += q;
            mean += q * double(k);
            square += q * double(k) * double(k);
        }
        EXPECT_NEAR(sum, 1.0, 1e-9) << n;
        EXPECT_NEAR(mean, double(n) * p, 1e-9 * double(n)) << n;
        EXPECT_NEAR(square - mean * mean, double(n) * p * (1 - p), 1e-8 * double(n)) << n;
    }
    EXPECT_EQ(fluctuation::binomialProbability(10, 0.0, 0), 1.0);
    EXPECT_EQ(fluctuation::binomialProbability(10, 0.2, 11), 0.0);
}

// S = 1 / d(eta Z)/d(eta) for Henderson's Z, against a numerical derivative;
// 1 for a thin gas, below it as the discs crowd.
TEST(FluctuationMode, HardDiscFactorIsTheInverseSlopeOfHendersonsPressure)
{
    const auto etaZ = [](double eta) {
        return eta * (1 + eta * eta / 8) / ((1 - eta) * (1 - eta));
    };
    EXPECT_DOUBLE_EQ(fluctuation::hardDiscCompressibility(0.0), 1.0);
    // Discs that would cover the whole area have no fluid law to follow.
    EXPECT_TRUE(std::isnan(fluctuation::hardDiscCompressibility(1.0)));
    EXPECT_TRUE(std::isnan(fluctuation::hardDiscCompressibility(1.4)));
    for (double eta : {0.02, 0.1, 0.23, 0.5}) {
        const double h = 1e-6;
        const double slope = (etaZ(eta + h) - etaZ(eta - h)) / (2 * h);
        EXPECT_NEAR(fluctuation::hardDiscCompressibility(eta), 1 / slope, 1e-7) << eta;
    }
}

// The law of the count: the binomial law where the discs do not crowd
// (S = 1), and otherwise a law of the same mean, within a tenth of a count,
// whose variance is the binomial's times S, within 2 % where the count is
// near normal (a mean of 20 and more) -- the law the plot draws is the one
// the text's variance comes from.
TEST(FluctuationMode, CountLawIsTheBinomialNarrowedByTheCrowding)
{
    const auto moments = [](const std::vector<double>& law) {
        double sum = 0, mean = 0, square = 0;
        for (std::size_t k = 0; k < law.size(); ++k) {
            sum += law[k];
            mean += law[k] * double(k);
            square += law[k] * double(k) * double(k);
        }
        return std::array<double, 3>{sum, mean, square - mean * mean};
    };
    EXPECT_EQ(fluctuation::countLaw(500, 0.025, 1.0), fluctuation::binomialLaw(500, 0.025));
    for (const auto& [n, p, s] : {std::tuple<std::size_t, double, double>{1000, 0.025, 0.7},
                                  {1000, 0.1, 0.45},
                                  {500, 0.2, 0.9}}) {
        const auto [sum, mean, variance] = moments(fluctuation::countLaw(n, p, s));
        EXPECT_NEAR(sum, 1.0, 1e-9);
        EXPECT_NEAR(mean, double(n) * p, 0.1) << n << ' ' << s;
        EXPECT_NEAR(variance, double(n) * p * (1 - p) * s, 0.02 * double(n) * p * (1 - p) * s)
            << n << ' ' << s;
    }
}

// The spread start puts every centre in the room and, at a packing far
// from jamming, no two discs on one another; the small volume holds about
// its share of them.
TEST(FluctuationMode, SpreadStartFillsTheRoomWithoutOverlaps)
{
    const Vessel vessel(1366, 768, 0.15f, 0.1f);
    std::mt19937 engine(3);
    const float radius = 5.0f;
    const auto particles =
        fluctuation::spreadStart(vessel, 1000, radius, 5.0f, sf::Color::Blue, engine);
    ASSERT_EQ(particles.size(), 1000u);
    for (std::size_t i = 0; i < particles.size(); ++i) {
        EXPECT_TRUE(vessel.inFillRegion(particles[i].centre(), radius)) << i;
        for (std::size_t j = 0; j < i; ++j) {
            const sf::Vector2f d = particles[i].centre() - particles[j].centre();
            ASSERT_GT(d.x * d.x + d.y * d.y, 4 * radius * radius) << i << ' ' << j;
        }
    }
    const fluctuation::Theory t = fluctuation::theory(vessel, 1000, radius, 5.0, 30);
    const double small = double(vessel.countInSmallVolume(particles));
    EXPECT_NEAR(small, 1000 * t.share, 5 * std::sqrt(t.binomialVariance));
}

}  // namespace
