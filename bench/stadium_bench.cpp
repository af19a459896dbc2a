// The tribune's stand between missions and under a finger: laying out the 144 seats again from the
// pool (no seat is made after the first mission), and a tap's frame (the interface check and the
// ray against the "Fan" layer) against an untouched frame of the same stand.
#include <benchmark/benchmark.h>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "minigames/stadium/tribune/TribuneCleanupController.h"
#include "minigames/stadium/tribune/TribuneCrowdSpawner.h"
#include "minigames/stadium/tribune/TribuneFan.h"
#include "minigames/stadium/tribune/TribuneScene.h"

namespace {

struct Stand {
    engine::testing::World world;
    TribuneCleanupController* level = nullptr;

    Stand() {
        world.LoadScene(TribuneScene::kSceneName, TribuneScene::Build);
        level = engine::FindObjectOfType<TribuneCleanupController>();
        level->OnLevelInit();
        world.Step();
    }
    // A supporter's screen point: a tap there hits a seat and catches nobody.
    engine::Vector2 SupporterPoint() const {
        const TribuneCrowdSpawner& stand = *level->crowdSpawner;
        for (int32_t k = 0; k < stand.TotalFans(); ++k)
            if (const TribuneFan* fan = stand.Fan(k); !fan->IsIntruder()) {
                const engine::Vector3 p = level->mainCam->WorldToScreenPoint(fan->transform().position());
                return {p.x, p.y};
            }
        return {540, 960};
    }
};

void BM_TribuneStandRebuiltFromThePool(benchmark::State& state) {
    Stand stand;
    for (auto _ : state) {
        stand.level->OnLevelClose();
        stand.level->StartLevel(stand.level->levelData);
    }
    state.counters["seats"] = static_cast<double>(stand.level->crowdSpawner->TotalFans());
}
BENCHMARK(BM_TribuneStandRebuiltFromThePool);

void BM_TribuneFrameWithoutATap(benchmark::State& state) {
    Stand stand;
    for (auto _ : state) stand.world.Step();
}
BENCHMARK(BM_TribuneFrameWithoutATap);

void BM_TribuneFrameWithATap(benchmark::State& state) {
    Stand stand;
    const engine::Vector2 at = stand.SupporterPoint();
    for (auto _ : state) {
        engine::Input::PressPointer(at);
        stand.world.Step();
        engine::Input::ReleasePointer();
        stand.world.Step();
    }
}
BENCHMARK(BM_TribuneFrameWithATap);

}  // namespace

BENCHMARK_MAIN();
