// The body cabin's busy frames against an empty frame of the same scene, both measured in this run:
// the scan frame (the man in the cabin, the ray's animation running) and the frisk frame (the
// finger held and swept so the hands move and test the hit zones every frame). "ratio" divides
// the busy frame's time by the empty one's; "ms_per_frame" is the busy frame's own time.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "minigames/checkpoint/XrayKabinController.h"
#include "minigames/checkpoint/XrayKabinMenManager.h"
#include "minigames/checkpoint/XrayKabinUI.h"
#include "minigames/checkpoint/xraybody/XrayBodyScene.h"
#include "minigames/shared/handsearch/XrayKabinHandSearch.h"
#include "persistence/DataModel.h"
#include "support/FrameTimer.h"

namespace {

// The first cabin with its first man standing in the scanner.
struct Cabin {
    engine::testing::World world;
    XrayKabinController* level = nullptr;
    XrayKabinMenManager* men = nullptr;

    Cabin() {
        ZeltaSDK::DataModel::XrayKabinNumber().SetValue(0);
        world.LoadScene(XrayBody::XrayBodyScene::kSceneName, XrayBody::XrayBodyScene::Build);
        level = engine::FindObjectOfType<XrayKabinController>();
        level->OnLevelInit();
        men = level->menManager.Get();
        world.StepUntil([&] { return men->InCabin(); }, 600);
    }

    engine::Animator* Ray() const { return men->ray->GetComponent<engine::Animator>(); }
};

void Measure(benchmark::State& state, Cabin& cabin, double empty, const std::function<void(int)>& beforeFrame) {
    int frame = 0;
    bench::FrameTimer timer;
    for (auto _ : state) {
        beforeFrame(frame++);
        timer.Step(cabin.world);
    }
    timer.Report(state, empty);
}

void BM_XrayBodyEmptyFrame(benchmark::State& state) {
    Cabin cabin;
    cabin.level->kabinUI->ShowFirstKararPanel();
    for (auto _ : state) cabin.world.Step();
}
BENCHMARK(BM_XrayBodyEmptyFrame);

void BM_XrayBodyScanFrame(benchmark::State& state) {
    Cabin cabin;
    const double empty = bench::SecondsPerFrame(cabin.world, 120);
    cabin.men->ray->SetActive(true);
    // The scan starts over each frame so its end never comes.
    Measure(state, cabin, empty, [&](int) { cabin.Ray()->Play("Scan", 0, 0.0f); });
}
BENCHMARK(BM_XrayBodyScanFrame);

void BM_XrayBodyFriskFrame(benchmark::State& state) {
    Cabin cabin;
    const double empty = bench::SecondsPerFrame(cabin.world, 120);
    cabin.men->PassTheSearchPos();
    cabin.world.StepUntil([&] { return cabin.men->ellerSearch->_isActive; }, 120);
    engine::Input::PressPointer({540, 1000});
    cabin.world.Step();
    // A sweep short of the zones: the hands move and meet nothing, every frame.
    Measure(state, cabin, empty, [](int frame) { engine::Input::MovePointer({frame % 2 == 0 ? 600.0f : 480.0f, 1000.0f}); });
    engine::Input::ReleasePointer();
    state.counters["frisk_active"] = cabin.men->ellerSearch->_isActive ? 1.0 : 0.0;
}
BENCHMARK(BM_XrayBodyFriskFrame);

}  // namespace

BENCHMARK_MAIN();
