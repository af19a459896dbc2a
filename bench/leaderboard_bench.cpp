// What the leaderboards cost at every start, on bot files that exist: reading the 100 league bots
// (with the nickname list split and shuffled, as at the first call of a run) and the 200 global
// bots, each against reading the same file and splitting its text and the nickname list with the
// standard library, measured in the same run. The "ratio" counter divides the game's median time by
// the baseline's; the aim is at most 3.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/testing/World.h"
#include "persistence/DataModel.h"
#include "progression/GlobalDataHandler.h"
#include "progression/LeadManager.h"

namespace {

using Clock = std::chrono::steady_clock;

double Nanos(Clock::time_point start) { return std::chrono::duration<double, std::nano>(Clock::now() - start).count(); }

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0.0 : samples[samples.size() / 2];
}

// A started engine with both bot files made once in its data folder.
struct Board {
    engine::testing::World world;
    std::shared_ptr<const engine::TextAsset> nicknames = engine::Resources::Load("Leaderboard/Nicknames");
    engine::GameObject* holder = nullptr;

    Board() {
        engine::Application::SetPersistentDataPath(world.dataDir());
        holder = &world.CreateObject("Leaderboard");
        LeadManager& maker = Fresh();
        maker.CreateAndSaveBots();
        GlobalDataHandler global;
        global.Initialize(&maker, nullptr);
    }
    ~Board() { engine::Application::SetPersistentDataPath({}); }

    // A leaderboard as a start finds it: nothing split, nothing read.
    LeadManager& Fresh() {
        auto& manager = holder->AddComponent<LeadManager>();
        manager.nicknames = nicknames;
        return manager;
    }
    std::string File(const char* name) const {
        std::ifstream in(world.dataDir() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

Board& Shared() {
    static Board board;
    return board;
}

// The standard library's way: read the file, split the records by "," and the fields by "#".
size_t SplitFile(const Board& board, const char* name) {
    std::istringstream records(board.File(name));
    std::vector<std::vector<std::string>> out;
    std::string record;
    while (std::getline(records, record, ',')) {
        std::istringstream fields(record);
        std::vector<std::string> parts;
        std::string field;
        while (std::getline(fields, field, '#')) parts.push_back(field);
        out.push_back(std::move(parts));
    }
    return out.size();
}

size_t SplitNicknames(const Board& board) {
    std::istringstream names(board.nicknames ? board.nicknames->text : std::string());
    std::vector<std::string> out;
    std::string name;
    while (std::getline(names, name, ',')) out.push_back(name);
    return out.size();
}

double LeagueBaseline() {
    static double median = [] {
        std::vector<double> samples;
        for (int i = 0; i < 400; ++i) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(SplitFile(Shared(), "LeadData.txt") + SplitNicknames(Shared()));
            samples.push_back(Nanos(start));
        }
        return Median(samples);
    }();
    return median;
}

double GlobalBaseline() {
    static double median = [] {
        std::vector<double> samples;
        for (int i = 0; i < 400; ++i) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(SplitFile(Shared(), "GlobalLeadData.txt"));
            samples.push_back(Nanos(start));
        }
        return Median(samples);
    }();
    return median;
}

void BM_SplitLeagueFileWithTheStandardLibrary(benchmark::State& state) {
    Board& board = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(SplitFile(board, "LeadData.txt") + SplitNicknames(board));
}

void BM_LeadManagerOnGameINIT(benchmark::State& state) {
    Board& board = Shared();
    ZeltaSDK::DataModel::IsLeaderboardSet().SetValue(true);
    const double baseline = LeagueBaseline();
    std::vector<double> samples;
    for (auto _ : state) {
        state.PauseTiming();
        LeadManager& manager = board.Fresh();
        state.ResumeTiming();
        const auto start = Clock::now();
        manager.OnGameINIT();
        samples.push_back(Nanos(start));
        benchmark::DoNotOptimize(manager.leadScores.size());
        state.PauseTiming();
        engine::Object::DestroyImmediate(&manager);
        state.ResumeTiming();
    }
    state.counters["ratio"] = Median(samples) / baseline;
}

void BM_SplitGlobalFileWithTheStandardLibrary(benchmark::State& state) {
    Board& board = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(SplitFile(board, "GlobalLeadData.txt"));
}

void BM_GlobalDataHandlerInitialize(benchmark::State& state) {
    Shared();
    const double baseline = GlobalBaseline();
    std::vector<double> samples;
    for (auto _ : state) {
        GlobalDataHandler handler;
        const auto start = Clock::now();
        handler.Initialize(nullptr, nullptr);
        samples.push_back(Nanos(start));
        benchmark::DoNotOptimize(handler.botDatas.size());
    }
    state.counters["ratio"] = Median(samples) / baseline;
}

}  // namespace

BENCHMARK(BM_SplitLeagueFileWithTheStandardLibrary);
BENCHMARK(BM_LeadManagerOnGameINIT);
BENCHMARK(BM_SplitGlobalFileWithTheStandardLibrary);
BENCHMARK(BM_GlobalDataHandlerInitialize);

BENCHMARK_MAIN();
