#pragma once

#include "RandomStart.h"
#include "Vessel.h"

#include <random>
#include <vector>

// The gas the launcher starts for the decay demonstration by default, on a
// 1920 x 1080 screen: 1000 discs of radius 3, initial speed components up to
// 5 pixels per frame, small volume 0.233333 of the height. Tests and
// benchmarks share it; the seed makes the start repeatable.
struct GasScenario {
    static constexpr unsigned screenWidth = 1920;
    static constexpr unsigned screenHeight = 1080;
    static constexpr float smallVolumeFraction = 0.233333f;
    static constexpr float openHoleFraction = 0.04998f;
    static constexpr float particleRadius = 3.0f;
    static constexpr float maxInitialSpeed = 5.0f;

    Vessel vessel;
    std::vector<Particle> particles;

    GasScenario(float holeFraction, std::size_t particleCount, unsigned seed)
        : vessel(screenWidth, screenHeight, smallVolumeFraction, holeFraction)
    {
        std::mt19937 engine(seed);
        particles = randomStart(vessel, particleCount, particleRadius, maxInitialSpeed,
                                sf::Color(0, 0, 255, 255), engine);
    }
};
