// One fixed step of the largest shipped bomb board's ropes (laid from their start slot to their plug
// in its tangled layout, then through the contact pass) beside the same count of plain sphere bodies
// moved by hand to the same spots through the same pass, in the same run (each rope's spheres under
// one holder, as links are under their rope). "x_plain" is the ropes' median step over the plain
// spheres'.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rope.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Clock.h"
#include "minigames/stadium/bomb_defuse/BombDefuseRecords.h"

namespace {

using engine::Vector3;

constexpr int kRounds = 300;

const BombDefuseLevel::RopeData& Largest() {
    static const BombDefuseLevel::RopeData largest = [] {
        const auto records = BombDefuseLevel::ShippedRecords();
        return *std::max_element(records.begin(), records.end(),
                                 [](const auto& a, const auto& b) { return a.ropeCount < b.ropeCount; });
    }();
    return largest;
}
const int kRopes = Largest().ropeCount;
const int kLinks = BombDefuseLevel::kLinksPerRope;

std::unique_ptr<engine::Runtime> MakeRuntime() {
    engine::Runtime::Options options;
    options.clock = std::make_shared<engine::ManualClock>();
    return std::make_unique<engine::Runtime>(options);
}

// The record's layout on a board at the origin: link 0 stands by the start slot, the plug in its socket.
Vector3 Slot(int i) { return Largest().datas[static_cast<size_t>(i)].linkPosses.front().pos; }
Vector3 Socket(int i) { return Largest().datas[static_cast<size_t>(i)].plugEndTransform.pos; }

double Median(std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

template <class Step>
double MedianStep(Step&& step) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (int i = 0; i < kRounds; ++i) {
        const auto t0 = Clock::now();
        step();
        times.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    return Median(times);
}

double PlainStep(float& wobble) {
    auto runtime = MakeRuntime();
    std::vector<engine::Transform*> spheres;
    std::vector<Vector3> spots;
    for (int r = 0; r < kRopes; ++r) {
        auto& holder = engine::GameObject::Create("Holder");
        for (int l = 0; l < kLinks; ++l) {
            auto& go = engine::GameObject::Create("Sphere");
            go.transform().SetParent(&holder.transform());
            const float t = static_cast<float>(l) / (kLinks - 1);
            spots.push_back(Vector3::LerpUnclamped(Slot(r), Socket(r), t));
            go.transform().SetPosition(spots.back());
            go.AddComponent<engine::SphereCollider>().SetRadius(0.12f);
            go.AddComponent<engine::Rigidbody>().SetUseGravity(false);
            spheres.push_back(&go.transform());
        }
    }
    engine::PhysicsWorld& world = engine::PhysicsWorld::Obtain();
    // The same spots the ropes reach, worked out by hand: only the rope component's own work differs.
    return MedianStep([&] {
        wobble = -wobble + 0.01f;
        for (int r = 0; r < kRopes; ++r) {
            const Vector3 a = Slot(r), b = Socket(r) + Vector3(wobble, 0, 0);
            for (int l = 0; l < kLinks; ++l) {
                const float t = static_cast<float>(l) / (kLinks - 1);
                Vector3 p = Vector3::LerpUnclamped(a, b, t);
                p.y -= 0.4f * 4.0f * t * (1.0f - t);
                spheres[static_cast<size_t>(r * kLinks + l)]->SetPosition(p);
            }
        }
        world.Simulate(0.02f);
    });
}

double RopeStep(float& wobble, double& pairs) {
    auto runtime = MakeRuntime();
    std::vector<engine::Rope*> ropes;
    std::vector<engine::Transform*> plugs;
    for (int r = 0; r < kRopes; ++r) {
        auto& slot = engine::GameObject::Create("Slot");
        slot.transform().SetPosition(Slot(r));
        auto& plug = engine::GameObject::Create("Plug");
        plug.transform().SetPosition(Socket(r));
        auto& ropeObject = engine::GameObject::Create("Rope");
        for (int l = 0; l < kLinks; ++l) engine::GameObject::Create("Link").transform().SetParent(&ropeObject.transform());
        auto& rope = ropeObject.AddComponent<engine::Rope>();
        rope.Rebuild();
        rope.BindStart(&slot.transform());
        rope.BindFirstNode(&plug.transform());
        ropes.push_back(&rope);
        plugs.push_back(&plug.transform());
    }
    engine::PhysicsWorld& world = engine::PhysicsWorld::Obtain();
    const double median = MedianStep([&] {
        wobble = -wobble + 0.01f;
        for (int r = 0; r < kRopes; ++r) plugs[static_cast<size_t>(r)]->SetPosition(Socket(r) + Vector3(wobble, 0, 0));
        for (auto* rope : ropes) rope->LayLinks();
        world.Simulate(0.02f);
    });
    pairs = static_cast<double>(world.contactPairCount());
    return median;
}

void BM_RopeBoardStep(benchmark::State& state) {
    float wobble = 0;
    double pairs = 0;
    double ropeRound = 0, plainRound = 0;
    for (auto _ : state) {
        ropeRound = RopeStep(wobble, pairs);
        plainRound = PlainStep(wobble);
    }
    state.counters["pairs"] = pairs;
    state.counters["x_plain"] = plainRound > 0 ? ropeRound / plainRound : 0;
}
BENCHMARK(BM_RopeBoardStep)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
