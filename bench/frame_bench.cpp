// One engine frame with 1,000 updating behaviours and 1,000 routines waiting, against the plain
// baseline of 1,000 virtual calls to the same update body.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Clock.h"

namespace {

constexpr int kCount = 1000;

struct Counter : engine::Behaviour {
    int64_t ticks = 0;
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

// The same body behind a plain virtual call.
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

void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < kCount; ++i) objects.push_back(std::make_unique<PlainCounter>());
    for (auto _ : state)
        for (auto& o : objects) o->Update();
}
BENCHMARK(BM_PlainVirtualLoop);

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
    for (auto _ : state) {
        clock->Advance(1.0 / 60.0);
        runtime.Step(1.0f / 60.0f);
    }
    state.counters["routines"] = static_cast<double>(runtime.Routines().PendingCount());
}
BENCHMARK(BM_EngineFrame);

}  // namespace

BENCHMARK_MAIN();
