#pragma once
// Frame timing the level benchmarks share: plain frames for the baseline, and busy frames timed one
// by one, so that the untimed set-up a benchmark does between them stays out of the sum.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/testing/World.h"

namespace bench {

// Seconds per frame over `frames` steps of `world`.
inline double SecondsPerFrame(engine::testing::World& world, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) world.Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

class FrameTimer {
public:
    // One timed step of `world`.
    void Step(engine::testing::World& world) {
        const auto start = std::chrono::steady_clock::now();
        world.Step();
        busy_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++measured_;
    }
    int measured() const { return measured_; }
    double PerFrame() const { return measured_ > 0 ? busy_ / measured_ : 0.0; }
    // "ratio": the busy frame's time over `baseline` seconds per frame; "ms_per_frame": its own time.
    void Report(benchmark::State& state, double baseline) const {
        const double perFrame = PerFrame();
        state.counters["ratio"] = baseline > 0.0 ? perFrame / baseline : 0.0;
        state.counters["ms_per_frame"] = perFrame * 1000.0;
    }

private:
    double busy_ = 0.0;
    int measured_ = 0;
};

}  // namespace bench
