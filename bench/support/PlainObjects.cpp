/*
 * Makes counters that callers can reach only through their base class.
 */
#include "support/PlainObjects.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {
struct PlainCounter : PlainBase {
    int64_t ticks = 0;
    // Nothing reads the count, so DoNotOptimize keeps the increment from being dropped.
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};
}  // namespace

std::vector<std::unique_ptr<PlainBase>> MakePlainCounters(int count) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    // A zero or negative count yields an empty vector.
    for (int i = 0; i < count; ++i) objects.push_back(std::make_unique<PlainCounter>());
    return objects;
}

}  // namespace bench
