// A frame of each heavy level of the shipped game as the host runs it (fixed steps, a returning
// player's save), entered the way a player enters it, some seconds into play:
// - the car rush and the helicopter chase: a night-shift pull-over whose drunk driver flees at the
//   arrest, then the chase choice's button; the car rush is started with a tap and left to run;
// - the field invader: the main page's play button with a level order of that type only;
// - the tribune: the main page's tribune button, mission 1, its stand idle before the first tap;
// - the rescue shooter: the SWAT button's first mission. The game lists a stadium mission scene that
//   takes the SWAT slot, so the bench empties that list first, as a build without it would ship;
//   the minigun offer is declined and the officer walks to point 1.
// Each level runs in a child process of its own, since the game keeps process-wide state. The time
// is the median of kFrames frames; "animators" and "particle_systems" count what the level scene has.
//
// ZELTA_LEVEL_FRAMES overrides the frame count, for instruction counts per frame under callgrind
// (the difference of two runs divided by the difference of their frame counts).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/HostSave.h"
#include "app/Host.h"
#include "app/HostOptions.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "flow/levels/LevelManager.h"

namespace {

namespace fs = std::filesystem;
using bench_host::Options;
using bench_host::SetStored;

constexpr int kMaxFrames = 600;

struct Result {
    double frame[kMaxFrames];
    int frames;
    int animators;
    int particleSystems;
    int ok;
};

int FrameCount() {
    const char* text = std::getenv("ZELTA_LEVEL_FRAMES");
    const int n = text ? std::atoi(text) : 240;
    return std::clamp(n, 1, kMaxFrames);
}

fs::path BenchDir(const std::string& name) {
    return fs::temp_directory_path() / ("zelta-level-bench-" + std::to_string(getpid())) / name;
}

bool StoreInt(const fs::path& data, const std::string& key, int value) {
    return bench_host::RunSql(data, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES (?2, 'int', ?1)", key, value);
}

bool StoreText(const fs::path& data, const std::string& key, const char* value) {
    return bench_host::RunSql(data, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES (?2, 'string', ?1)", key, 0, value);
}

// A returning player with ads off, the shipped tables' first quests rolled and today's calendar day
// claimed (so no window opens over the level), in a fresh data folder. The quests also fix which car
// the pull-over's seed sends first.
bool MakeReturningSave(const fs::path& data, const std::vector<std::pair<std::string, int>>& values) {
    if (!bench_host::MakeReturningSave(data)) return false;
    bool ok = StoreText(data, "SelectedQuestIDs", "18,29,15") &&
              StoreText(data, "QuestDatas", "0,0,0") && StoreInt(data, "VipQuestID", 2) &&
              StoreInt(data, "StandartQuest_1", 2) && StoreInt(data, "StandartQuest_2", 3) && StoreInt(data, "VipQuest_1", 1) &&
              StoreText(data, "DailyRewardTimer", "3/10/2026 9:00:00 AM");
    for (const auto& [key, value] : values) ok = ok && SetStored(data, key, value);
    return ok;
}

// The shipped remote configuration with the level order given; an order ending in a comma replaces
// only the shipped order's first level.
fs::path LevelConfig(const fs::path& dir, const std::string& order) {
    std::ifstream in(fs::path(ZELTA_SOURCE_DIR) / "content" / "remote-config.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string key = "\"roadmap_level_arrange\": \"";
    const size_t at = text.find(key);
    if (at == std::string::npos) return {};
    const size_t end = order.back() == ',' ? text.find(',', at + key.size()) : text.find('"', at + key.size());
    text.replace(at, end + 1 - at, key + order + (order.back() == ',' ? "" : "\""));
    const fs::path file = dir / "remote-config.json";
    std::ofstream(file) << text;
    return file;
}

struct Level {
    const char* name;
    const char* scene;
    std::vector<std::pair<std::string, int>> save;
    std::string order;  // empty: the shipped order
    int seed = 1;
    std::vector<std::string> entry;  // host commands up to the timed frames
    bool withoutStadiumMission = false;
};

// From the main page to the chase choice: a pull-over whose runner flees at the arrest.
std::vector<std::string> PullOverFlight() {
    std::vector<std::string> c = {"wait 8", "tap NarratorCanvas/View/SpeechBox", "wait 1", "drag 540 1000 540 800 0.5"};
    // Pull over once the radar shows the speed; earlier taps are refused.
    for (int i = 0; i < 31; ++i) {
        c.push_back("wait 0.25");
        c.push_back("tap PULL OVER");
    }
    for (const char* s : {"wait 3", "wait 3", "tap PullOverUI/Interview/AlcoholButton", "wait 6",
                          "tap PullOverUI/AfterTest/ArrestButton", "wait 2"})
        c.push_back(s);
    return c;
}

Level CarRush() {
    Level l{"car rush", "Chase_CarRush", {{"CurrentLevel", 0}, {"PullOverLevel", 2}, {"ChaseLevelIndex", 2}}, "1,", 11, {}};
    l.entry = PullOverFlight();
    for (const char* s : {"tap Canvas/EndGameSelection/Panel/ChaseButton0", "wait 3", "press 540 960", "release", "wait 3"})
        l.entry.push_back(s);
    return l;
}

Level Helicopter() {
    Level l{"helicopter", "Chase_Helicopter", {{"CurrentLevel", 0}, {"PullOverLevel", 2}, {"ChaseLevelIndex", 2}}, "1,", 11, {}};
    l.entry = PullOverFlight();
    for (const char* s : {"tap Canvas/EndGameSelection/Panel/ChaseButton2", "wait 5"}) l.entry.push_back(s);
    return l;
}

Level FieldInvader() {
    return {"field invader", "Level_Field_Runner", {}, "13", 1, {"wait 8", "tap Canvas/HomeLayout/MainPage/PlayButton", "wait 6"}};
}

Level Tribune() {
    return {"tribune", "TribuneCleanup", {{"CurrentLevel", 2}}, "", 1,
            {"wait 8", "tap Canvas/HomeLayout/MainPage/TribuneButton", "wait 1",
             "tap TribuneCanvas/TribuneList/TribuneMissions/Missions/Mission0/PlayButton", "wait 5"}};
}

Level RescueShooter() {
    Level l{"rescue shooter", "rescue_shooter", {{"CurrentLevel", 19}, {"RankIndex", 3}}, "", 3,
            {"wait 8", "tap Canvas/HomeLayout/MainPage/SwatButton", "wait 1",
             "tap MissionsCanvas/SwatMissionsList/SwatMissions/Missions/Mission0/PlayButton", "wait 4",
             "tap RescueUI/SwatGunPopup/NoThanksButton", "wait 3"}};
    l.withoutStadiumMission = true;
    return l;
}

template <class T>
int CountInScene(const char* sceneName) {
    engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
    if (!scene) return 0;
    int n = 0;
    for (engine::GameObject* root : scene->GetRootGameObjects()) n += static_cast<int>(root->GetComponentsInChildren<T>(true).size());
    return n;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void RunLevel(benchmark::State& state, const Level& level) {
    const fs::path dir = BenchDir(level.scene);
    const fs::path data = dir / "data";
    if (!MakeReturningSave(data, level.save)) {
        state.SkipWithError("could not make the save");
        return;
    }
    const fs::path config = level.order.empty() ? fs::path() : LevelConfig(dir, level.order);
    const int frames = FrameCount();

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
            zelta::host::Host host(Options(data, config, level.seed), out);
            for (const std::string& line : level.entry) {
                if (level.withoutStadiumMission)
                    if (auto* levels = engine::FindObjectOfType<LevelManager>()) levels->stadiumMissionScenes.clear();
                host.Execute(line);
            }
            if (!engine::SceneManager::GetSceneByName(level.scene)) {
                std::fputs(out.str().c_str(), stderr);
                _exit(1);
            }
            result.animators = CountInScene<engine::Animator>(level.scene);
            result.particleSystems = CountInScene<engine::ParticleSystem>(level.scene);
            using Clock = std::chrono::steady_clock;
            for (int k = 0; k < frames; ++k) {
                auto t0 = Clock::now();
                host.Execute("frames 1");
                result.frame[k] = std::chrono::duration<double>(Clock::now() - t0).count();
            }
            // Still in the level: the frames timed were the level's.
            result.ok = engine::SceneManager::GetSceneByName(level.scene) ? 1 : 0;
            result.frames = frames;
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
        state.SkipWithError("the level did not run");
        return;
    }
    const double median = Median({result.frame, result.frame + result.frames});
    for (auto _ : state) state.SetIterationTime(median);
    state.counters["animators"] = result.animators;
    state.counters["particle_systems"] = result.particleSystems;
}

void BM_CarRushFrame(benchmark::State& state) { RunLevel(state, CarRush()); }
void BM_HelicopterFrame(benchmark::State& state) { RunLevel(state, Helicopter()); }
void BM_FieldInvaderFrame(benchmark::State& state) { RunLevel(state, FieldInvader()); }
void BM_TribuneFrame(benchmark::State& state) { RunLevel(state, Tribune()); }
void BM_RescueShooterFrame(benchmark::State& state) { RunLevel(state, RescueShooter()); }

BENCHMARK(BM_CarRushFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HelicopterFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldInvaderFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TribuneFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RescueShooterFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
