// 1,000 running tweens advanced for one frame: the tween stage alone, and whole engine frames with
// and without the tweens over the same 1,000 objects. The baseline for the tweens is the same 1,000
// moves stepped by hand, as a game without tweens would write them: each object's own elapsed time,
// the yoyo fold, the same OutQuad curve and an unclamped lerp into its transform, once a frame at
// the tween stage (the whole frame with them, and the stepping alone). "x_hand" on the tween stage
// is its time over the hand-stepped moves', both measured in this run, round by round in turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Clock.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kCount = 1000;
constexpr float kFrame = 1.0f / 60.0f;

enum class Mix { None, Moves, Mixed, HandMoves };

// One move stepped by hand: what Tweens::Move(t, to, 1 s) with endless yoyo loops does to it.
struct HandMove {
    engine::Transform* transform;
    engine::Vector3 from, to;
    double elapsed = 0.0;

    void Step(float dt) {
        elapsed += dt;
        const double loops = std::floor(elapsed);
        double f = elapsed - loops;
        if (static_cast<long long>(loops) % 2 == 1) f = 1.0 - f;
        const float eased = engine::Easing::Evaluate(engine::Ease::OutQuad, static_cast<float>(f));
        transform->SetPosition(engine::Vector3::LerpUnclamped(from, to, eased));
    }
};

struct Scene {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<HandMove> hand;

    void StepByHand() {
        for (HandMove& m : hand) m.Step(kFrame);
    }

    // `handBeside`: also 1,000 hand-stepped moves on objects of their own, stepped only when asked.
    explicit Scene(Mix mix, bool handBeside = false) {
        engine::Runtime::Options options;
        options.clock = clock;
        runtime = std::make_unique<engine::Runtime>(options);
        for (int i = 0; i < kCount; ++i) {
            engine::Transform& t = engine::GameObject::Create("Mover").transform();
            if (mix == Mix::None) continue;
            if (mix == Mix::HandMoves) {
                hand.push_back({&t, t.position(), {10.0f, 2.0f, -3.0f}});
                continue;
            }
            // Endless loops, so every tween is running in every measured frame.
            int kind = mix == Mix::Moves ? 0 : i % 4;
            engine::Tween tween;
            switch (kind) {
                case 0: tween = engine::Tweens::Move(t, {10.0f, 2.0f, -3.0f}, 1.0f); break;
                case 1: tween = engine::Tweens::LocalRotate(t, {0.0f, 180.0f, 0.0f}, 1.0f); break;
                case 2: tween = engine::Tweens::Scale(t, 2.0f, 1.0f).SetEase(engine::Ease::OutBack); break;
                default: tween = engine::Tweens::PunchScale(t, {0.2f, 0.2f, 0.2f}, 1.0f); break;
            }
            tween.SetLoops(-1, engine::LoopType::Yoyo);
        }
        for (int i = 0; handBeside && i < kCount; ++i) {
            engine::Transform& t = engine::GameObject::Create("HandMover").transform();
            hand.push_back({&t, t.position(), {10.0f, 2.0f, -3.0f}});
        }
        if (mix == Mix::HandMoves) runtime->AddSystem(engine::SystemStage::Tweens, [this] { StepByHand(); });
        Frame();  // the tweens start counting from here
    }
    void Frame() {
        clock->Advance(kFrame);
        runtime->Step(kFrame);
    }
};

void BM_EngineFrameWithoutTweens(benchmark::State& state) {
    Scene scene(Mix::None);
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_EngineFrameWithoutTweens);

// Median seconds of `a` over `b`, rounds run in turn so that a loaded machine slows both alike.
template <class A, class B>
double RatioInTurn(A&& a, B&& b) {
    using Clock = std::chrono::steady_clock;
    constexpr int kRounds = 200;
    std::vector<double> ta, tb;
    for (int i = 0; i < kRounds; ++i) {
        const auto t0 = Clock::now();
        a();
        const auto t1 = Clock::now();
        b();
        const auto t2 = Clock::now();
        ta.push_back(std::chrono::duration<double>(t1 - t0).count());
        tb.push_back(std::chrono::duration<double>(t2 - t1).count());
    }
    std::sort(ta.begin(), ta.end());
    std::sort(tb.begin(), tb.end());
    return tb[kRounds / 2] > 0.0 ? ta[kRounds / 2] / tb[kRounds / 2] : 0.0;
}

void BM_EngineFrameWith1000HandMoves(benchmark::State& state) {
    Scene scene(Mix::HandMoves);
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_EngineFrameWith1000HandMoves);

void BM_EngineFrameWith1000Moves(benchmark::State& state) {
    Scene scene(Mix::Moves);
    for (auto _ : state) scene.Frame();
    state.counters["tweens"] = static_cast<double>(engine::Tweens::ActiveCount());
}
BENCHMARK(BM_EngineFrameWith1000Moves);

void BM_HandStepped1000Moves(benchmark::State& state) {
    Scene scene(Mix::HandMoves);
    for (auto _ : state) {
        scene.StepByHand();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HandStepped1000Moves);

void BM_TweenStage1000Moves(benchmark::State& state) {
    Scene scene(Mix::Moves, true);
    engine::TweenManager& tweens = engine::TweenManager::Current();
    const double ratio = RatioInTurn([&] { tweens.Update(false); }, [&] {
        scene.StepByHand();
        benchmark::ClobberMemory();
    });
    for (auto _ : state) tweens.Update(false);
    state.counters["x_hand"] = ratio;
}
BENCHMARK(BM_TweenStage1000Moves);

void BM_TweenStage1000Mixed(benchmark::State& state) {
    Scene scene(Mix::Mixed);
    engine::TweenManager& tweens = engine::TweenManager::Current();
    for (auto _ : state) tweens.Update(false);
}
BENCHMARK(BM_TweenStage1000Mixed);

}  // namespace

BENCHMARK_MAIN();
