// Physics-lite: one raycast against 500 colliders, and the contacts of 200, 500 and 1,000 moving
// colliders (and of 200 and 1,000 that jump about) in one fixed step, each beside a plain baseline
// measured in the same run (the same count of bare sphere tests, and a brute-force overlap test of
// every pair of plain spheres). The moving crowd all shifts alike, so its contacts never change; the
// drifting one (200 and 1,000) moves each collider on its own course, so contacts appear and vanish
// every step, against a plain sort-and-sweep of plain spheres on the same courses.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Clock.h"

namespace {

using engine::Vector3;

struct PlainSphere {
    Vector3 c;
    float r;
};

std::unique_ptr<engine::Runtime> MakeRuntime() {
    engine::Runtime::Options options;
    options.clock = std::make_shared<engine::ManualClock>();
    return std::make_unique<engine::Runtime>(options);
}

// 500 colliders in a 25 x 20 wall ahead of the ray's origin; every other one a box.
constexpr int kRayTargets = 500;
Vector3 WallSpot(int i) { return {static_cast<float>(i % 25) * 2.0f - 24.0f, static_cast<float>(i / 25) * 2.0f - 19.0f, 50.0f + static_cast<float>(i % 7)}; }

void BM_PlainSphereRays(benchmark::State& state) {
    std::vector<PlainSphere> spheres;
    for (int i = 0; i < kRayTargets; ++i) spheres.push_back({WallSpot(i), 0.5f});
    const Vector3 o{0, 0, 0}, d = Vector3(0, 1, 53).normalized();
    for (auto _ : state) {
        float best = 1e30f;
        for (const PlainSphere& s : spheres) {
            Vector3 oc = o - s.c;
            float b = Vector3::Dot(oc, d), c = oc.sqrMagnitude() - s.r * s.r, disc = b * b - c;
            if (disc >= 0 && b < 0) best = std::fmin(best, -b - std::sqrt(disc));
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_PlainSphereRays);

void BM_Raycast500Colliders(benchmark::State& state) {
    auto runtime = MakeRuntime();
    for (int i = 0; i < kRayTargets; ++i) {
        auto& go = engine::GameObject::Create("Target");
        go.transform().SetPosition(WallSpot(i));
        if (i % 2) go.AddComponent<engine::BoxCollider>();
        else go.AddComponent<engine::SphereCollider>();
    }
    // Through the wall to the sphere at (0, 1, 53), past the bounds of all the others.
    const engine::Ray ray({0, 0, 0}, {0, 1, 53});
    int hits = 0;
    for (auto _ : state) {
        engine::RaycastHit hit;
        hits += engine::Physics::Raycast(ray, hit) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit"] = hits > 0 ? 1 : 0;
}
BENCHMARK(BM_Raycast500Colliders);

// N trigger spheres on a grid 20 wide, one unit apart, each reaching into its four neighbours,
// carried by kinematic bodies and moved by setting their transforms each step, as the game's
// movers are. The brute-force baseline tests every pair of plain spheres of the same layout; the
// "x_brute_force" counter is the engine's step over that baseline, both timed in this run.
Vector3 GridSpot(int i) { return {static_cast<float>(i % 20), static_cast<float>(i / 20), 0}; }

int BruteForcePairs(std::vector<PlainSphere>& spheres, float& wobble) {
    wobble = -wobble + 0.05f;
    int pairs = 0;
    for (auto& s : spheres) s.c.x += wobble;
    for (size_t i = 0; i < spheres.size(); ++i)
        for (size_t j = i + 1; j < spheres.size(); ++j) {
            float reach = spheres[i].r + spheres[j].r;
            if ((spheres[i].c - spheres[j].c).sqrMagnitude() <= reach * reach) ++pairs;
        }
    return pairs;
}

std::vector<PlainSphere> PlainGrid(int count) {
    std::vector<PlainSphere> spheres;
    for (int i = 0; i < count; ++i) spheres.push_back({GridSpot(i), 0.6f});
    return spheres;
}

void BM_PlainPairs(benchmark::State& state) {
    auto spheres = PlainGrid(static_cast<int>(state.range(0)));
    float wobble = 0;
    for (auto _ : state) benchmark::DoNotOptimize(BruteForcePairs(spheres, wobble));
}
BENCHMARK(BM_PlainPairs)->Arg(200)->Arg(500)->Arg(1000);

// N trigger spheres on the grid, carried by kinematic bodies; their transforms.
std::vector<engine::Transform*> MakeMovers(int count) {
    std::vector<engine::Transform*> movers;
    for (int i = 0; i < count; ++i) {
        auto& go = engine::GameObject::Create("Mover");
        go.transform().SetPosition(GridSpot(i));
        auto& sphere = go.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(0.6f);
        sphere.SetIsTrigger(true);
        go.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        movers.push_back(&go.transform());
    }
    return movers;
}

// Times the engine's step and the brute force round by round, in turn, so that a slow stretch of a
// loaded machine falls on both sides alike, then runs the benchmark's own loop of steps. The
// counters say the pairs and the engine's median round over the brute force's.
template <class Step>
void RunAgainstBruteForce(benchmark::State& state, int count, Step&& step) {
    using Clock = std::chrono::steady_clock;
    constexpr int kRounds = 200;
    auto spheres = PlainGrid(count);
    float plainWobble = 0;
    std::vector<double> brute, engineSteps;
    for (int i = 0; i < kRounds; ++i) {
        const auto b0 = Clock::now();
        benchmark::DoNotOptimize(BruteForcePairs(spheres, plainWobble));
        const auto e0 = Clock::now();
        step();
        const auto e1 = Clock::now();
        brute.push_back(std::chrono::duration<double>(e0 - b0).count());
        engineSteps.push_back(std::chrono::duration<double>(e1 - e0).count());
    }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double bruteRound = median(brute);
    const double engineRound = median(engineSteps);
    for (auto _ : state) step();
    state.counters["pairs"] = static_cast<double>(engine::PhysicsWorld::Obtain().contactPairCount());
    state.counters["x_brute_force"] = bruteRound > 0.0 ? engineRound / bruteRound : 0.0;
}

void BM_ContactsMovingColliders(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto runtime = MakeRuntime();
    const auto movers = MakeMovers(count);
    engine::PhysicsWorld& world = engine::PhysicsWorld::Obtain();
    float wobble = 0;
    RunAgainstBruteForce(state, count, [&] {
        wobble = -wobble + 0.05f;
        for (auto* t : movers) t->SetPosition(t->position() + Vector3(wobble, 0, 0));
        world.Simulate(0.02f);
    });
}
BENCHMARK(BM_ContactsMovingColliders)->Arg(200)->Arg(500)->Arg(1000);

// The same crowd, but every collider jumps to a new spot each step (a worst case for keeping the
// last step's order), against the brute force of the same count.
void BM_ContactsScatteredColliders(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto runtime = MakeRuntime();
    const auto movers = MakeMovers(count);
    // Spots drawn once, so the step times the contacts and not the drawing.
    std::vector<Vector3> spots;
    uint32_t seed = 7;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < count * 16; ++i) {
        const float u = next();
        spots.push_back({u * 20.0f, next() * static_cast<float>(count) / 20.0f, 0});
    }
    engine::PhysicsWorld& world = engine::PhysicsWorld::Obtain();
    size_t round = 0;
    RunAgainstBruteForce(state, count, [&] {
        const size_t base = (round++ % 16) * movers.size();
        for (size_t i = 0; i < movers.size(); ++i) movers[i]->SetPosition(spots[base + i]);
        world.Simulate(0.02f);
    });
}
BENCHMARK(BM_ContactsScatteredColliders)->Arg(200)->Arg(1000);

// Colliders that drift each on its own course inside a field, turning back at its edges: the crowd
// of the grid, loose enough that pairs meet and part all the time.
struct Drift {
    std::vector<Vector3> at, velocity;
    float width = 0, height = 0;

    explicit Drift(int count) {
        width = 40.0f;
        height = static_cast<float>(count) / 10.0f;
        uint32_t seed = 11;
        auto next = [&] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < count; ++i) {
            at.push_back({next() * width, next() * height, 0});
            velocity.push_back({(next() - 0.5f) * 6.0f, (next() - 0.5f) * 6.0f, 0});
        }
    }
    void Step(float dt) {
        for (size_t i = 0; i < at.size(); ++i) {
            Vector3& p = at[i];
            Vector3& v = velocity[i];
            p += v * dt;
            if (p.x < 0 || p.x > width) v.x = -v.x;
            if (p.y < 0 || p.y > height) v.y = -v.y;
        }
    }
};

// The overlapping pairs of plain spheres by a plain sort-and-sweep: sorted on their left edges each
// step, each tested against those after it until one starts beyond its right edge. Pairs (i < j)
// go to `out`.
void SortAndSweep(const std::vector<Vector3>& at, float radius, std::vector<int>& order, std::vector<std::pair<int, int>>& out) {
    out.clear();
    order.resize(at.size());
    for (size_t i = 0; i < at.size(); ++i) order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return at[static_cast<size_t>(a)].x < at[static_cast<size_t>(b)].x; });
    const float reach = 2.0f * radius;
    for (size_t k = 0; k < order.size(); ++k) {
        const Vector3& a = at[static_cast<size_t>(order[k])];
        for (size_t m = k + 1; m < order.size(); ++m) {
            const Vector3& b = at[static_cast<size_t>(order[m])];
            if (b.x - a.x > reach) break;
            if ((a - b).sqrMagnitude() <= reach * reach)
                out.push_back(std::minmax(order[k], order[m]));
        }
    }
}

void BM_ContactsDriftingColliders(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int count = static_cast<int>(state.range(0));
    auto runtime = MakeRuntime();
    const auto movers = MakeMovers(count);
    engine::PhysicsWorld& world = engine::PhysicsWorld::Obtain();
    Drift engineCrowd(count), plainCrowd(count);
    std::vector<int> order;
    std::vector<std::pair<int, int>> pairs, last;
    auto engineStep = [&] {
        engineCrowd.Step(0.02f);
        for (size_t i = 0; i < movers.size(); ++i) movers[i]->SetPosition(engineCrowd.at[i]);
        world.Simulate(0.02f);
    };
    // In turn, as against the brute force; the plain side also counts the pairs met and parted.
    constexpr int kRounds = 200;
    std::vector<double> plain, engineSteps;
    double changed = 0;
    for (int i = 0; i < kRounds; ++i) {
        const auto p0 = Clock::now();
        plainCrowd.Step(0.02f);
        SortAndSweep(plainCrowd.at, 0.6f, order, pairs);
        benchmark::DoNotOptimize(pairs.data());
        const auto e0 = Clock::now();
        engineStep();
        const auto e1 = Clock::now();
        plain.push_back(std::chrono::duration<double>(e0 - p0).count());
        engineSteps.push_back(std::chrono::duration<double>(e1 - e0).count());
        std::sort(pairs.begin(), pairs.end());
        std::vector<std::pair<int, int>> diff;
        std::set_symmetric_difference(pairs.begin(), pairs.end(), last.begin(), last.end(), std::back_inserter(diff));
        if (i > 0) changed += static_cast<double>(diff.size());
        last = pairs;
    }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double plainRound = median(plain), engineRound = median(engineSteps);
    for (auto _ : state) engineStep();
    state.counters["pairs"] = static_cast<double>(world.contactPairCount());
    state.counters["pairs_met_or_parted_per_step"] = changed / (kRounds - 1);
    state.counters["x_sort_and_sweep"] = plainRound > 0.0 ? engineRound / plainRound : 0.0;
}
BENCHMARK(BM_ContactsDriftingColliders)->Arg(200)->Arg(1000);

// The plain sort-and-sweep alone, for its absolute time.
void BM_PlainSortAndSweepDrifting(benchmark::State& state) {
    Drift crowd(static_cast<int>(state.range(0)));
    std::vector<int> order;
    std::vector<std::pair<int, int>> pairs;
    for (auto _ : state) {
        crowd.Step(0.02f);
        SortAndSweep(crowd.at, 0.6f, order, pairs);
        benchmark::DoNotOptimize(pairs.data());
        benchmark::ClobberMemory();
    }
    state.counters["pairs"] = static_cast<double>(pairs.size());
}
BENCHMARK(BM_PlainSortAndSweepDrifting)->Arg(200)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
