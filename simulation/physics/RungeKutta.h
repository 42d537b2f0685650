#pragma once

#include <array>
#include <cstddef>

// One classical fourth-order Runge-Kutta step of dy/dt = slope(y) for a
// state of N numbers.
template <std::size_t N, class Slope>
std::array<double, N> rungeKuttaStep(const std::array<double, N>& y, double h, Slope slope)
{
    using State = std::array<double, N>;
    auto along = [&y](const State& d, double step) {
        State moved;
        for (std::size_t i = 0; i < N; ++i)
            moved[i] = y[i] + step * d[i];
        return moved;
    };
    const State k1 = slope(y), k2 = slope(along(k1, h / 2)), k3 = slope(along(k2, h / 2)),
                k4 = slope(along(k3, h));
    State next;
    for (std::size_t i = 0; i < N; ++i)
        next[i] = y[i] + h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
    return next;
}
