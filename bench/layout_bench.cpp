// A frame of the shipped game as the host runs it (fixed steps, a returning player): the idle main
// page and each traffic level a few seconds in, against the same frame with every canvas laid out
// in full (Canvas::ForceUpdateCanvases at the layout stage, as every frame used to). Blocks of the
// two kinds of frame alternate, so both see the same moments of the game; "ratio" is the median frame with
// layouts only where something changed over the median forced one, both from this run.
//
// Each scene runs in a child process of its own, since the game keeps process-wide state; the save
// it starts from is made by a first child that starts the game once and quits.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/HostSave.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutTracker.h"

namespace {

namespace fs = std::filesystem;
using bench_host::MakeReturningSave;
using bench_host::Options;

constexpr int kFramePairs = 300;  // 10 s of game time, every other frame forced

struct Result {
    double dirty[kFramePairs];
    double forced[kFramePairs];
    double layouts;  // root-canvas layouts in the frames without forcing
    int ok;
};

fs::path BenchDir(const std::string& name) { return fs::temp_directory_path() / ("zelta-layout-bench-" + std::to_string(getpid())) / name; }

// The shipped remote configuration with every level of the given type.
fs::path LevelConfig(const fs::path& dir, int levelType) {
    std::ifstream in(fs::path(ZELTA_SOURCE_DIR) / "content" / "remote-config.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string key = "\"roadmap_level_arrange\": \"";
    const size_t at = text.find(key);
    if (at == std::string::npos) return {};
    const size_t end = text.find('"', at + key.size());
    text.replace(at, end + 1 - at, key + std::to_string(levelType) + "\"");
    const fs::path file = dir / "remote-config.json";
    std::ofstream(file) << text;
    return file;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// levelType < 0: the main page, idle; else the level of that type, whose scene is `scene`.
void RunScene(benchmark::State& state, int levelType, const char* scene) {
    const fs::path dir = BenchDir(levelType < 0 ? "main" : "level-" + std::to_string(levelType));
    const fs::path data = dir / "data";
    if (!MakeReturningSave(data)) {
        state.SkipWithError("could not make the save");
        return;
    }
    const fs::path config = levelType < 0 ? fs::path() : LevelConfig(dir, levelType);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        state.SkipWithError("no pipe");
        return;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        static Result result{};
        {
            std::ostringstream out;
            zelta::host::Host host(Options(data, config), out);
            bool forcing = false;
            host.runtime().AddSystem(engine::SystemStage::Layout, [&forcing] {
                if (forcing) engine::Canvas::ForceUpdateCanvases();
            });
            host.Execute("wait 8");
            if (levelType >= 0) {
                host.Execute("tap Canvas/HomeLayout/MainPage/PlayButton");
                host.Execute("wait 3");
            }
            if (!engine::SceneManager::GetSceneByName(scene)) _exit(1);
            using Clock = std::chrono::steady_clock;
            size_t layouts = 0;
            // Blocks of frames of each kind, so that neither starts from the other's caches.
            constexpr int kBlock = 20;
            for (int i = 0; i < kFramePairs; i += kBlock) {
                for (int k = i; k < i + kBlock && k < kFramePairs; ++k) {
                    const size_t before = engine::LayoutTracker::LayoutsRun();
                    auto t0 = Clock::now();
                    host.Execute("frames 1");
                    result.dirty[k] = std::chrono::duration<double>(Clock::now() - t0).count();
                    layouts += engine::LayoutTracker::LayoutsRun() - before;
                }
                forcing = true;
                for (int k = i; k < i + kBlock && k < kFramePairs; ++k) {
                    auto t0 = Clock::now();
                    host.Execute("frames 1");
                    result.forced[k] = std::chrono::duration<double>(Clock::now() - t0).count();
                }
                forcing = false;
            }
            result.layouts = static_cast<double>(layouts);
            result.ok = 1;
        }
        const char* p = reinterpret_cast<const char*>(&result);
        size_t left = sizeof result;
        while (left > 0) {
            const ssize_t n = write(pipeEnds[1], p, left);
            if (n <= 0) break;
            p += n;
            left -= static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    static Result result;
    result = {};
    char* p = reinterpret_cast<char*>(&result);
    size_t got = 0;
    while (got < sizeof result) {
        const ssize_t n = read(pipeEnds[0], p + got, sizeof result - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    fs::remove_all(dir.parent_path());
    if (got != sizeof result || !result.ok) {
        state.SkipWithError("the game did not run");
        return;
    }
    const double dirty = Median({result.dirty, result.dirty + kFramePairs});
    const double forced = Median({result.forced, result.forced + kFramePairs});
    for (auto _ : state) state.SetIterationTime(dirty);
    state.counters["forced_us"] = forced * 1e6;
    state.counters["changed_us"] = dirty * 1e6;
    state.counters["ratio"] = forced > 0.0 ? dirty / forced : 0.0;
    state.counters["layouts_per_frame"] = result.layouts / kFramePairs;
}

void BM_MainPageIdleFrame(benchmark::State& state) { RunScene(state, -1, "MainSceneNew"); }
void BM_StreetPatrolFrame(benchmark::State& state) { RunScene(state, 0, "Level_StreetPeople"); }
void BM_PullOverFrame(benchmark::State& state) { RunScene(state, 1, "Level_Pullover"); }
void BM_StreetCarFrame(benchmark::State& state) { RunScene(state, 4, "Level_StreetCar"); }
void BM_CarPlateFrame(benchmark::State& state) { RunScene(state, 7, "Level_ReadPlate"); }
void BM_CarCopsFrame(benchmark::State& state) { RunScene(state, 9, "Level_CarCops"); }

BENCHMARK(BM_MainPageIdleFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StreetPatrolFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PullOverFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StreetCarFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarPlateFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarCopsFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
