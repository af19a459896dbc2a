// A fence-push hold frame, which writes the pushed distance through to the store, on the SQLite save
// against the same frame on the in-memory store, both measured in this run. "ratio" divides the
// SQLite frame's time by the in-memory one's; "us_per_frame" is the SQLite frame's own time.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "minigames/stadium/fence/FenceGameManager.h"
#include "minigames/stadium/fence/FencePushController.h"
#include "minigames/stadium/fence/FencePushData.h"
#include "minigames/stadium/fence/FenceScene.h"
#include "minigames/stadium/fence/FenceUIManager.h"
#include "persistence/DataManipulation.h"
#include "persistence/DataModel.h"

namespace {

namespace fs = std::filesystem;
using namespace FenceLevel;

fs::path BenchFolder() { return fs::temp_directory_path() / fmt::format("zelta-fence-bench-{}", getpid()); }

void ForgetProcessState() {
    ZeltaSDK::DataModel::ResetForTests();
    FencePushData::ResetForTests();
    ZeltaSDK::DataManipulation::ResetForTests();
}

// The level started and the finger down, tuned so that the play never ends while it is measured.
struct Pushing {
    engine::testing::World world;
    FenceGameManager* game = nullptr;
    FencePushController* push = nullptr;

    explicit Pushing(bool sqlite) {
        if (sqlite) {
            fs::remove_all(BenchFolder());
            engine::PlayerPrefs::Open(BenchFolder());
        } else {
            engine::PlayerPrefs::OpenInMemory();
        }
        ForgetProcessState();
        world.LoadScene(FenceScene::kSceneName, FenceScene::Build);
        game = FenceGameManager::instance();
        game->OnLevelInit();
        push = game->pushController.Get();
        push->pushStats.staConsumeSpeed = 0;
        push->targetDistance = 1e9f;
        game->uiManager->StartGame();
        engine::Input::PressPointer({540, 960});
        world.Step();
    }
    ~Pushing() {
        engine::Input::ReleasePointer();
        engine::PlayerPrefs::Close();
        ForgetProcessState();
        fs::remove_all(BenchFolder());
    }
    double Frame() {
        game->gameTime = game->gameStartTime;
        const auto start = std::chrono::steady_clock::now();
        world.Step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double Average(int frames) {
        double total = 0.0;
        for (int i = 0; i < frames; ++i) total += Frame();
        return total / frames;
    }
};

void BM_FenceHoldFrameInMemory(benchmark::State& state) {
    Pushing level(false);
    for (auto _ : state) level.Frame();
}
BENCHMARK(BM_FenceHoldFrameInMemory);

void BM_FenceHoldFrameOnSqlite(benchmark::State& state) {
    double memory = 0.0;
    {
        Pushing level(false);
        memory = level.Average(600);
    }
    Pushing level(true);
    double busy = 0.0;
    int measured = 0;
    for (auto _ : state) {
        busy += level.Frame();
        ++measured;
    }
    const double perFrame = measured > 0 ? busy / measured : 0.0;
    state.counters["ratio"] = memory > 0.0 ? perFrame / memory : 0.0;
    state.counters["us_per_frame"] = perFrame * 1e6;
    // Each measured frame pushed; a play that had ended would write nothing.
    state.counters["playing"] = level.game->IsThatState(FenceGameState::Play) ? 1.0 : 0.0;
}
BENCHMARK(BM_FenceHoldFrameOnSqlite);

}  // namespace

BENCHMARK_MAIN();
