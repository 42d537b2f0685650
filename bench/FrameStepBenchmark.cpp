// One frame step of the decay demonstration, as the literal loops and as the
// program does it, over the first frames after the random start.
#include "BenchmarkGases.h"
#include "FrameStep.h"
#include "LiteralFrameStep.h"

#include <benchmark/benchmark.h>

namespace {

// Each run covers this many frames from the start, then starts again, so the
// literal and the fast step are timed on the same stretch of the same gas.
const int framesPerRun = 100;

template <auto step>
void frameStep(benchmark::State& state)
{
    const GasScenario start(benchmarkGas(state.range(0)), benchmarkSeed);
    std::vector<Particle> gas = start.particles;
    int frame = 0;
    for (auto _ : state) {
        if (frame == framesPerRun) {
            state.PauseTiming();
            gas = start.particles;
            frame = 0;
            state.ResumeTiming();
        }
        step(gas, start.vessel);
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void LiteralFrameStep(benchmark::State& state) { frameStep<literalStepGas>(state); }
void FastFrameStep(benchmark::State& state) { frameStep<stepGas>(state); }

BENCHMARK(LiteralFrameStep)->Arg(250)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FastFrameStep)->Arg(250)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
