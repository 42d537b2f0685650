#pragma once

#include <cmath>
#include <random>
#include <vector>

// Samples of N speeds for the Monte Carlo of the speed demonstration's
// agreement test (AgreementLevels.cpp and SpeedDistributionTest.cpp).

// N speeds of Maxwell's law in two dimensions: both velocity components
// normal, of any common width (the test takes the scale from the speeds).
template <class Engine>
std::vector<double> maxwellSpeeds(std::size_t n, Engine& engine)
{
    std::normal_distribution<double> component(0.0, 1.0);
    std::vector<double> speeds(n);
    for (double& v : speeds) {
        const double x = component(engine);
        v = std::hypot(x, component(engine));
    }
    return speeds;
}

// N speeds of a relaxed gas of fixed energy: the 2N velocity components
// uniform on the sphere of that energy (Maxwell's components scaled to it).
template <class Engine>
std::vector<double> fixedEnergySpeeds(std::size_t n, Engine& engine)
{
    std::vector<double> speeds = maxwellSpeeds(n, engine);
    double energy = 0;
    for (double v : speeds)
        energy += v * v;
    const double scale = std::sqrt(static_cast<double>(n) / energy);
    for (double& v : speeds)
        v *= scale;
    return speeds;
}

// N speeds of the demonstration's start: each component uniform in [-1, 1),
// drawn in float as the start draws them.
template <class Engine>
std::vector<double> squareStartSpeeds(std::size_t n, Engine& engine)
{
    std::uniform_real_distribution<float> component(-1.0f, 1.0f);
    std::vector<double> speeds(n);
    for (double& v : speeds) {
        const float x = component(engine);
        v = std::hypot(double(x), double(component(engine)));
    }
    return speeds;
}
