// The stadium grid's A* search: the literal search (ordered lists, linear scans and membership tests,
// the full reset) is the baseline; the shipped finder runs the same searches in the same run. Per
// call: median and p99 time, nodes expanded, allocations; the shipped benchmark's "ratio" counter is
// its median over the baseline's median for the same grid and case. For scale, a plain breadth-first
// search over the same nodes (its own visited marks, a queue, the route back) runs the same queries:
// "bfs_ratio" is the shipped median over its median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <new>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "minigames/stadium/grid/Halvo_Pathfinding.h"
#include "tests/minigames/stadium/grid/LiteralPathfinding.h"

namespace {

int64_t allocations = 0;

}  // namespace

// Every allocation of the program is counted; the replacement pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Size {
    int width, height;
};
const Size kSizes[] = {{4, 4}, {8, 8}, {7, 14}, {16, 16}, {32, 32}, {64, 64}};

enum Case { kOpen, kWalled, kBlocked30, kWalledOffEnd, kUnwalkableEnd, kCaseCount };
const char* const kCaseNames[] = {"open", "walled", "blocked30", "walled_off_end", "unwalkable_end"};

struct Search {
    std::vector<std::pair<int, int>> walls;
    int startX, startY, endX, endY;
};

Search Build(Size size, Case c) {
    const int w = size.width, h = size.height;
    Search s{{}, 0, 0, w - 1, h - 1};
    switch (c) {
        case kOpen:
            break;
        case kWalled:
            // A wall across the middle column, open at the top and bottom rows (on 4 x 4 the cells
            // (2, 1) and (2, 2), the route to (3, 2) going the long way round).
            for (int y = 1; y + 1 < h; ++y) s.walls.emplace_back(w / 2, y);
            s.endY = h / 2;
            break;
        case kBlocked30: {
            std::mt19937 random(4630u + static_cast<uint32_t>(w * 100 + h));
            std::bernoulli_distribution wall(0.3);
            for (int x = 0; x < w; ++x)
                for (int y = 0; y < h; ++y)
                    if (wall(random) && !(x == 0 && y == 0) && !(x == w - 1 && y == h - 1)) s.walls.emplace_back(x, y);
            break;
        }
        case kWalledOffEnd:
            s.walls = {{w - 2, h - 1}, {w - 1, h - 2}};
            break;
        case kUnwalkableEnd:
            s.walls = {{w - 1, h - 1}};
            break;
        default:
            break;
    }
    return s;
}

// What a caller who only wanted some shortest route would write: breadth-first over the finder's own
// nodes, reading their walkability, with arrays kept from call to call.
class BreadthFirst {
public:
    BreadthFirst(int32_t width, int32_t height, engine::Vector3 origin) : finder(width, height, origin) {}
    Halvo_PathNode* GetNode(int32_t x, int32_t y) const { return finder.GetNode(x, y); }

    std::optional<std::vector<Halvo_PathNode*>> FindPath(int32_t startX, int32_t startY, int32_t endX, int32_t endY) {
        const auto& grid = *finder.GetGrid();
        const int32_t width = grid.GetWidth(), height = grid.GetHeight();
        if (!grid.IsInside(startX, startY) || !grid.IsInside(endX, endY)) return std::nullopt;
        const auto* cells = grid.Cells();
        const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
        parent.assign(count, -2);
        queue.clear();
        const int32_t start = startX * height + startY, end = endX * height + endY;
        parent[static_cast<size_t>(start)] = -1;
        queue.push_back(start);
        for (size_t at = 0; at < queue.size(); ++at) {
            const int32_t cell = queue[at];
            if (cell == end) {
                std::vector<Halvo_PathNode*> route;
                for (int32_t c = end; c >= 0; c = parent[static_cast<size_t>(c)]) route.push_back(cells[c].get());
                std::reverse(route.begin(), route.end());
                return route;
            }
            const int32_t x = cell / height, y = cell % height;
            const int32_t around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : around) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height) continue;
                const int32_t next = n[0] * height + n[1];
                if (parent[static_cast<size_t>(next)] != -2 || !cells[next]->isWalkable) continue;
                parent[static_cast<size_t>(next)] = cell;
                queue.push_back(next);
            }
        }
        return std::nullopt;
    }

private:
    Halvo_Pathfinding finder;
    std::vector<int32_t> parent;
    std::vector<int32_t> queue;
};

template <class Finder>
void Apply(Finder& finder, const Search& s) {
    for (auto [x, y] : s.walls) finder.GetNode(x, y)->SetIsWalkable(false);
}

struct Stats {
    double median = 0, p99 = 0;
};

Stats Summarise(std::vector<double>& samples) {
    Stats stats;
    if (samples.empty()) return stats;
    std::sort(samples.begin(), samples.end());
    stats.median = samples[samples.size() / 2];
    stats.p99 = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
    return stats;
}

template <class Finder>
double TimeOnce(Finder& finder, const Search& s) {
    const auto start = std::chrono::steady_clock::now();
    auto route = finder.FindPath(s.startX, s.startY, s.endX, s.endY);
    benchmark::DoNotOptimize(route);
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// A baseline's median for a grid and case, measured once per run.
template <class Finder>
double BaselineMedian(int sizeIndex, Case c) {
    static std::map<std::pair<int, int>, double> cache;
    const auto key = std::make_pair(sizeIndex, static_cast<int>(c));
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const Size size = kSizes[sizeIndex];
    const Search s = Build(size, c);
    Finder finder(size.width, size.height, engine::Vector3::zero);
    Apply(finder, s);
    std::vector<double> samples;
    double spent = 0;
    while (samples.size() < 2000 && (spent < 3e8 || samples.size() < 5)) {
        samples.push_back(TimeOnce(finder, s));
        spent += samples.back();
    }
    return cache[key] = Summarise(samples).median;
}

template <class Finder>
void Report(benchmark::State& state, Finder& finder, Size size, const Search& s, std::vector<double>& samples) {
    const Stats stats = Summarise(samples);
    state.counters["median_ns"] = stats.median;
    state.counters["p99_ns"] = stats.p99;
    const int64_t before = allocations;
    auto route = finder.FindPath(s.startX, s.startY, s.endX, s.endY);
    state.counters["allocs"] = static_cast<double>(allocations - before);
    state.counters["found"] = route ? 1 : 0;
    // The two searches expand the same nodes; the literal one counts them.
    LiteralPathfinding counter(size.width, size.height, engine::Vector3::zero);
    Apply(counter, s);
    counter.FindPath(s.startX, s.startY, s.endX, s.endY);
    state.counters["expansions"] = static_cast<double>(counter.expansions);
}

void BM_FindPathLiteral(benchmark::State& state) {
    const Size size = kSizes[state.range(0)];
    const Search s = Build(size, static_cast<Case>(state.range(1)));
    LiteralPathfinding finder(size.width, size.height, engine::Vector3::zero);
    Apply(finder, s);
    std::vector<double> samples;
    for (auto _ : state) samples.push_back(TimeOnce(finder, s));
    Report(state, finder, size, s, samples);
    state.SetLabel(kCaseNames[state.range(1)]);
}

void BM_FindPathShipped(benchmark::State& state) {
    const Size size = kSizes[state.range(0)];
    const Case c = static_cast<Case>(state.range(1));
    const Search s = Build(size, c);
    const double baseline = BaselineMedian<LiteralPathfinding>(static_cast<int>(state.range(0)), c);
    const double breadthFirst = BaselineMedian<BreadthFirst>(static_cast<int>(state.range(0)), c);
    Halvo_Pathfinding finder(size.width, size.height, engine::Vector3::zero);
    Apply(finder, s);
    std::vector<double> samples;
    for (auto _ : state) samples.push_back(TimeOnce(finder, s));
    Report(state, finder, size, s, samples);
    state.counters["ratio"] = Summarise(samples).median / baseline;
    state.counters["bfs_ratio"] = Summarise(samples).median / breadthFirst;
    state.SetLabel(kCaseNames[c]);
}

void BM_FindPathBreadthFirst(benchmark::State& state) {
    const Size size = kSizes[state.range(0)];
    const Search s = Build(size, static_cast<Case>(state.range(1)));
    BreadthFirst finder(size.width, size.height, engine::Vector3::zero);
    Apply(finder, s);
    std::vector<double> samples;
    for (auto _ : state) samples.push_back(TimeOnce(finder, s));
    const Stats stats = Summarise(samples);
    state.counters["median_ns"] = stats.median;
    state.counters["p99_ns"] = stats.p99;
    state.SetLabel(kCaseNames[state.range(1)]);
}

void BM_BuildPathfinding(benchmark::State& state) {
    const Size size = kSizes[state.range(0)];
    for (auto _ : state) {
        Halvo_Pathfinding finder(size.width, size.height, engine::Vector3::zero);
        benchmark::DoNotOptimize(finder);
    }
    const int64_t before = allocations;
    { Halvo_Pathfinding finder(size.width, size.height, engine::Vector3::zero); }
    state.counters["allocs"] = static_cast<double>(allocations - before);
    state.counters["cells"] = size.width * size.height;
}

void Grids(benchmark::internal::Benchmark* b) {
    for (int c = 0; c < kCaseCount; ++c)
        for (int i = 0; i < static_cast<int>(std::size(kSizes)); ++i) b->Args({i, c});
}

BENCHMARK(BM_FindPathLiteral)->Apply(Grids)->ArgNames({"size", "case"});
BENCHMARK(BM_FindPathShipped)->Apply(Grids)->ArgNames({"size", "case"});
BENCHMARK(BM_FindPathBreadthFirst)->Apply(Grids)->ArgNames({"size", "case"});
BENCHMARK(BM_BuildPathfinding)->DenseRange(0, static_cast<int>(std::size(kSizes)) - 1)->ArgName("size");

}  // namespace

BENCHMARK_MAIN();
