#pragma once

#include "RandomStart.h"
#include "Vessel.h"

#include <cstddef>
#include <random>
#include <vector>

// A gas as the launcher starts it for the decay demonstration, on a
// 1920 x 1080 screen. The defaults are the launcher's: 1000 discs of radius
// 3, initial speed components up to 5 pixels per frame, small volume
// 0.233333 of the height, hole 0.04998 of the height. Tests and benchmarks
// share it; the seed makes the start repeatable.
struct GasScenario {
    static constexpr unsigned screenWidth = 1920;
    static constexpr unsigned screenHeight = 1080;
    static constexpr float smallVolumeFraction = 0.233333f;
    static constexpr float openHoleFraction = 0.04998f;
    static constexpr float particleRadius = 3.0f;
    static constexpr float maxInitialSpeed = 5.0f;

    // The launcher's five gas values.
    struct Parameters {
        std::size_t particleCount = 1000;
        float particleRadius = GasScenario::particleRadius;
        float maxInitialSpeed = GasScenario::maxInitialSpeed;
        float smallVolumeFraction = GasScenario::smallVolumeFraction;
        float holeFraction = GasScenario::openHoleFraction;
    };

    Vessel vessel;
    std::vector<Particle> particles;

    GasScenario(const Parameters& gas, unsigned seed)
        : vessel(screenWidth, screenHeight, gas.smallVolumeFraction, gas.holeFraction)
    {
        std::mt19937 engine(seed);
        particles = randomStart(vessel, gas.particleCount, gas.particleRadius,
                                gas.maxInitialSpeed, sf::Color(0, 0, 255, 255), engine);
    }

    // The default gas with another hole and number of discs.
    GasScenario(float holeFraction, std::size_t particleCount, unsigned seed)
        : GasScenario(withHoleAndCount(holeFraction, particleCount), seed)
    {
    }

private:
    static Parameters withHoleAndCount(float holeFraction, std::size_t particleCount)
    {
        Parameters gas;
        gas.holeFraction = holeFraction;
        gas.particleCount = particleCount;
        return gas;
    }
};
