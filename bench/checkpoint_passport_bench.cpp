// The passport check's drawing frame against an empty frame of the same scene, both measured in this
// run: a finger held on the pad sweeping corner to corner every frame, so each frame stamps a long
// line and uploads the texture. "ratio" divides the drawing frame's time by the empty one's;
// "ms_per_frame" is the drawing frame's own time.
#include <benchmark/benchmark.h>


#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/QuadCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/World.h"
#include "minigames/checkpoint/passport/PaintReceiver.h"
#include "minigames/checkpoint/passport/PassportLevelManager.h"
#include "minigames/checkpoint/passport/PassportScene.h"
#include "persistence/DataModel.h"
#include "support/FrameTimer.h"

namespace {

using EPassportLevel::PassportLevelManager;

// The level with its first passenger at the desk and the passport marked, ready for the finger.
struct Passport {
    engine::testing::World world;
    PassportLevelManager* level = nullptr;
    PaintReceiver* pad = nullptr;

    Passport() {
        ZeltaSDK::DataModel::PassportCheckLevelNumber().SetValue(1);
        world.LoadScene(EPassportLevel::PassportScene::kSceneName, EPassportLevel::PassportScene::Build);
        level = engine::FindObjectOfType<PassportLevelManager>();
        level->OnLevelInit();
        world.StepUntil([&] { return level->AtDesk(); }, 600);
        pad = level->paintReceivers.front().Get();
    }

    engine::Vector2 PadPoint(float u, float v) const {
        const auto& quad = *pad->GetComponent<engine::QuadCollider>();
        const engine::Vector3 local = quad.center() + engine::Vector3{(u - 0.5f) * quad.size().x, (v - 0.5f) * quad.size().y, 0};
        const engine::Vector3 s = level->cam->WorldToScreenPoint(quad.transform().TransformPoint(local));
        return {s.x, s.y};
    }

    void StartDrawing() {
        level->OnSuspiciousButtonPressed();
        engine::Input::PressPointer(PadPoint(0.05f, 0.05f));
        world.Step();
    }
};

void BM_PassportEmptyFrame(benchmark::State& state) {
    Passport level;
    for (auto _ : state) level.world.Step();
}
BENCHMARK(BM_PassportEmptyFrame);

void BM_PassportLongStrokeWithUpload(benchmark::State& state) {
    Passport level;
    const double empty = bench::SecondsPerFrame(level.world, 120);
    level.StartDrawing();
    const engine::Vector2 corners[2] = {level.PadPoint(0.95f, 0.95f), level.PadPoint(0.05f, 0.05f)};
    const int uploadsBefore = level.pad->m_NewTexture->applyCount();
    int frame = 0;
    bench::FrameTimer timer;
    for (auto _ : state) {
        engine::Input::MovePointer(corners[frame++ % 2]);
        timer.Step(level.world);
    }
    engine::Input::ReleasePointer();
    timer.Report(state, empty);
    // Every measured frame drew a line and uploaded it; fewer means the stroke missed the pad.
    state.counters["uploads_per_frame"] =
        timer.measured() > 0
            ? static_cast<double>(level.pad->m_NewTexture->applyCount() - uploadsBefore) / timer.measured()
            : 0.0;
}
BENCHMARK(BM_PassportLongStrokeWithUpload);

}  // namespace

BENCHMARK_MAIN();
