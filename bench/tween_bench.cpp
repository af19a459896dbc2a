// 1,000 running tweens advanced for one frame: the tween stage alone, and whole engine frames with
// and without the tweens over the same 1,000 objects, so the tweens' share of a frame reads as the
// difference against a baseline measured in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kCount = 1000;
constexpr float kFrame = 1.0f / 60.0f;

enum class Mix { None, Moves, Mixed };

struct Scene {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Runtime> runtime;

    explicit Scene(Mix mix) {
        engine::Runtime::Options options;
        options.clock = clock;
        runtime = std::make_unique<engine::Runtime>(options);
        for (int i = 0; i < kCount; ++i) {
            engine::Transform& t = engine::GameObject::Create("Mover").transform();
            if (mix == Mix::None) continue;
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

void BM_EngineFrameWith1000Moves(benchmark::State& state) {
    Scene scene(Mix::Moves);
    for (auto _ : state) scene.Frame();
    state.counters["tweens"] = static_cast<double>(engine::Tweens::ActiveCount());
}
BENCHMARK(BM_EngineFrameWith1000Moves);

void BM_TweenStage1000Moves(benchmark::State& state) {
    Scene scene(Mix::Moves);
    engine::TweenManager& tweens = engine::TweenManager::Current();
    for (auto _ : state) tweens.Update(false);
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
