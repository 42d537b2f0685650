// Drawing the discs of one frame into an off-screen picture of the window's
// size: each sf::CircleShape on its own, and all of them as one batch. Each
// timing waits until the GL driver has finished the picture.
#include "BenchmarkGases.h"
#include "DiscBatch.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/OpenGL.hpp>
#include <benchmark/benchmark.h>

namespace {

const sf::Color background(220, 220, 220, 255);

template <class DrawDiscs>
void drawFrame(benchmark::State& state, DrawDiscs drawDiscs)
{
    const GasScenario gas(benchmarkGas(state.range(0)), benchmarkSeed);
    sf::RenderTexture picture;
    if (!picture.create(GasScenario::screenWidth, GasScenario::screenHeight)) {
        state.SkipWithError("no X display to draw on (set DISPLAY)");
        return;
    }
    for (auto _ : state) {
        picture.clear(background);
        drawDiscs(picture, gas.particles);
        picture.display();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Clearing and finishing the picture alone: what both ways below pay besides
// the discs.
void DrawNoDisc(benchmark::State& state)
{
    drawFrame(state, [](sf::RenderTexture&, const std::vector<Particle>&) {});
}

void DrawEachDisc(benchmark::State& state)
{
    drawFrame(state, [](sf::RenderTexture& picture, const std::vector<Particle>& discs) {
        for (const Particle& p : discs)
            picture.draw(p.shape);
    });
}

void DrawDiscBatch(benchmark::State& state)
{
    DiscBatch batch;
    drawFrame(state, [&batch](sf::RenderTexture& picture, const std::vector<Particle>& discs) {
        batch.clear();
        for (const Particle& p : discs)
            batch.add(p.shape);
        batch.draw(picture);
    });
}

BENCHMARK(DrawNoDisc)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawEachDisc)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawDiscBatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
