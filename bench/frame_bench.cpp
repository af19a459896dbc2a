// One engine frame with 1,000 updating behaviours and 1,000 routines waiting, against the baseline
// of 1,000 real virtual calls to the same update body (objects made in another translation unit,
// so the calls stay calls). The loop the compiler may inline, with no call left in it, is kept
// under its own name for comparison; "x_virtual_calls" is the engine frame over the virtual calls,
// both timed in this run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Clock.h"
#include "support/PlainObjects.h"

namespace {

constexpr int kCount = 1000;

struct Counter : engine::Behaviour {
    int64_t ticks = 0;
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

// The same body where the compiler sees every type: the loop below it inlines.
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainCounter : PlainBase {
    int64_t ticks = 0;
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

engine::Routine LongWait() {
    // Pending for the whole run: each frame checks it and leaves it waiting.
    co_await engine::WaitForSeconds{1e9f};
}

void BM_InlinedLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < kCount; ++i) objects.push_back(std::make_unique<PlainCounter>());
    for (auto _ : state)
        for (auto& o : objects) o->Update();
}
BENCHMARK(BM_InlinedLoop);

void RunVirtualCalls(const std::vector<std::unique_ptr<bench::PlainBase>>& objects) {
    for (const auto& o : objects) o->Update();
}

void BM_VirtualCallLoop(benchmark::State& state) {
    auto objects = bench::MakePlainCounters(kCount);
    for (auto _ : state) RunVirtualCalls(objects);
}
BENCHMARK(BM_VirtualCallLoop);

void BM_EngineFrame(benchmark::State& state) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Runtime::Options options;
    options.clock = clock;
    engine::Runtime runtime(options);
    for (int i = 0; i < kCount; ++i) {
        auto& go = engine::GameObject::Create("Counter");
        auto& c = go.AddComponent<Counter>();
        c.StartCoroutine(LongWait());
    }
    runtime.Step(1.0f / 60.0f);  // runs the Starts
    auto frame = [&] {
        clock->Advance(1.0 / 60.0);
        runtime.Step(1.0f / 60.0f);
    };
    // The ratio's two sides over the same number of rounds, alternating blocks.
    auto objects = bench::MakePlainCounters(kCount);
    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0, callSeconds = 0;
    for (int block = 0; block < 20; ++block) {
        auto t0 = Clock::now();
        for (int i = 0; i < 500; ++i) frame();
        auto t1 = Clock::now();
        for (int i = 0; i < 500; ++i) RunVirtualCalls(objects);
        auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        callSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    for (auto _ : state) frame();
    state.counters["routines"] = static_cast<double>(runtime.Routines().PendingCount());
    state.counters["x_virtual_calls"] = callSeconds > 0 ? engineSeconds / callSeconds : 0.0;
}
BENCHMARK(BM_EngineFrame);

}  // namespace

BENCHMARK_MAIN();
