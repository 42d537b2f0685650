// What the fluctuation demonstration computes from its counts and from the
// geometry, without a window.
#include "FluctuationMode.h"

#include <gtest/gtest.h>

#include <cmath>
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

// An autoregressive series with rho = exp(-tick / tau): the pooled moments
// find its variance and its 1/e time, within their statistical errors
// (tau = 3 ticks over 200000 counts: about 1 % each; budget 5 %).
TEST(FluctuationMode, MomentsFindTheVarianceAndTheOneOverETimeOfAnExponentialSeries)
{
    const double tau = 3.0, tick = 0.5, sd = 10.0;
    const double a = std::exp(-tick / tau);
    std::mt19937 engine(7);
    std::normal_distribution<double> noise(0.0, sd * std::sqrt(1 - a * a));
    std::vector<std::vector<std::uint64_t>> series(20);
    for (auto& s : series) {
        double x = noise(engine) / std::sqrt(1 - a * a);
        for (int i = 0; i < 10000; ++i) {
            x = a * x + noise(engine);
            s.push_back(static_cast<std::uint64_t>(std::llround(1000 + x)));
        }
    }
    const fluctuation::CountMoments m = fluctuation::countMoments(series, 40);
    EXPECT_NEAR(m.mean, 1000, 0.5);
    EXPECT_NEAR(m.variance, sd * sd + 1.0 / 12, 0.05 * sd * sd);  // rounding adds 1/12
    EXPECT_NEAR(fluctuation::correlationTime(m.autocorrelation, tick), tau, 0.05 * tau);
    // A series that never falls to 1/e has no time yet.
    EXPECT_TRUE(std::isnan(fluctuation::correlationTime({1.0, 0.9, 0.8}, tick)));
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
