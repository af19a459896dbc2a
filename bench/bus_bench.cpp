// A publish to 10 subscribers on the bus (key-only and with an int payload), against the baseline
// of calling the same 10 handlers through std::function.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "core/events/ZeltaBus.h"

namespace {

using Zelta::Events::ZeltaBus;

constexpr int kSubscribers = 10;

struct Listener {
    // 64 bits because OnValue adds a rising payload: the sum of 1 to 65,536 is already past what a
    // 32-bit int holds.
    int64_t heard = 0;
    void On() { benchmark::DoNotOptimize(++heard); }
    void OnValue(int v) { benchmark::DoNotOptimize(heard += v); }
};

void BM_DirectCalls(benchmark::State& state) {
    std::vector<Listener> listeners(kSubscribers);
    std::vector<std::function<void()>> calls;
    // Each closure refers to an element in place, so the vector must not grow after this loop.
    for (auto& l : listeners) calls.emplace_back([&l] { l.On(); });
    for (auto _ : state)
        for (auto& c : calls) c();
}
BENCHMARK(BM_DirectCalls);

void BM_PublishKeyOnly(benchmark::State& state) {
    // The benchmark library may call this function several times to settle its iteration count;
    // the reset keeps each run at 10 subscribers.
    ZeltaBus::ResetForTesting();
    std::vector<Listener> listeners(kSubscribers);
    for (auto& l : listeners) ZeltaBus::Subscribe("menu_events.show_mainmenu", &l, &Listener::On);
    for (auto _ : state) ZeltaBus::Publish("menu_events.show_mainmenu");
    ZeltaBus::ResetForTesting();
}
BENCHMARK(BM_PublishKeyOnly);

void BM_PublishWithPayload(benchmark::State& state) {
    ZeltaBus::ResetForTesting();
    std::vector<Listener> listeners(kSubscribers);
    for (auto& l : listeners) ZeltaBus::Subscribe("resource_events.on_resource_changed", &l, &Listener::OnValue);
    int value = 0;
    for (auto _ : state) ZeltaBus::Publish("resource_events.on_resource_changed", ++value);
    // Reset before returning, since the bus was given pointers into the local vector.
    ZeltaBus::ResetForTesting();
}
BENCHMARK(BM_PublishWithPayload);

}  // namespace

BENCHMARK_MAIN();
