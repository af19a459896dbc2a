// A frame of the island held with every badge icon in flight and the landing splashes playing,
// against a frame of the idle island, both measured in this run. The "ratio" counter divides the
// held frame's time by the idle one's; "ms_per_frame" is the held frame's own time (aim: 0.5 ms);
// "in_flight" the badge icons flying on the average held frame.
#include <benchmark/benchmark.h>


#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBuilder.h"
#include "liveops/HitAreaButton.h"
#include "liveops/IslandManager.h"
#include "liveops/IslandScene.h"
#include "liveops/UIItemSender.h"
#include "persistence/Arrays.h"
#include "persistence/DataModel.h"
#include "support/FrameTimer.h"

namespace {

using IslandSpace::HitAreaButton;
using IslandSpace::IslandManager;
using IslandSpace::UIItemSender;

int Flying() {
    int n = 0;
    for (const auto& icon : UIItemSender::Instance->buildItemPool.objects) n += icon->gameObject().activeSelf() ? 1 : 0;
    return n;
}

// The island tab opened on a first area no hold can finish, with badges for the whole run.
struct Island {
    engine::testing::World world;
    HitAreaButton* hit = nullptr;

    Island() {
        auto prices = ZeltaSDK::MakeArray2D<int32_t>({{1000000000, 40, 40, 40, 40}, {60, 60, 60, 60, 60}, {80, 80, 80, 80, 80},
                                                      {100, 100, 100, 100, 100}, {120, 120, 120, 120, 120}, {200, 200, 200, 200, 200}});
        ZeltaSDK::DataModel::IslandAreaPrices().SetValue(prices);
        ZeltaSDK::DataModel::CurrentBadgeAmount().SetValue(1000000000);
        IslandScene::Register();
        world.LoadScene("IslandBenchMain", [](engine::Scene& scene) {
            scene.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
        });
        engine::AsyncOperation op = engine::SceneManager::LoadSceneAsync(IslandScene::kSceneName, engine::LoadSceneMode::Additive);
        world.StepUntil([&] { return op.isDone(); }, 100);
        IslandManager::instance()->OnOpenIsland();
        hit = HitAreaButton::instance();
        // One badge every two frames: more than the pool's 17 would be in flight, so all 17 are.
        hit->fireRateMs = 30;
        world.StepSeconds(1.0);
    }
    void Hold() {
        const auto centre = engine::UIBuilder::Rect(hit->gameObject()).WorldCenter();
        engine::Input::PressPointer({centre.x, centre.y});
        world.StepSeconds(1.0);
    }
};

void BM_IslandIdleFrame(benchmark::State& state) {
    Island island;
    for (auto _ : state) island.world.Step();
}
BENCHMARK(BM_IslandIdleFrame);

void BM_IslandHeldWithEveryBadgeInFlight(benchmark::State& state) {
    Island island;
    const double idle = bench::SecondsPerFrame(island.world, 120);
    island.Hold();
    bench::FrameTimer timer;
    long flying = 0;
    for (auto _ : state) {
        timer.Step(island.world);
        state.PauseTiming();
        flying += Flying();
        state.ResumeTiming();
    }
    timer.Report(state, idle);
    state.counters["in_flight"] = timer.measured() > 0 ? static_cast<double>(flying) / timer.measured() : 0.0;
}
BENCHMARK(BM_IslandHeldWithEveryBadgeInFlight);

}  // namespace

BENCHMARK_MAIN();
