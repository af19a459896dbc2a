// The cost of the player's state on disk: the first use of DataModel on a fresh save (185 scalar
// writes, each flushed) and one flushed change, against rewriting the whole save as a text file
// (write, rename) as often, with and without an fsync before the rename, measured in the same run.
// Each benchmark's label says what a write of it survives:
//  - the store: every flushed write is a committed transaction in SQLite's WAL with
//    synchronous=NORMAL, so it survives a crash of the game; a power cut may lose the last ones
//    (the WAL is synced at checkpoints), never the file;
//  - a rewrite with fsync survives a power cut once rename returns;
//  - a rewrite without fsync survives a crash of the game (the rename swaps whole files), but after
//    a power cut the file may be old or empty.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "persistence/ContentSettings.h"
#include "persistence/DataManipulation.h"
#include "persistence/DataModel.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using ZeltaSDK::DataModel;

fs::path BenchFolder(const char* name) {
    return fs::temp_directory_path() / fmt::format("zelta-persistence-bench-{}", getpid()) / name;
}

void RemoveAll(const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
}

// As a new process finds it: no registry, empty cache, settings not yet read.
void ForgetProcessState() {
    DataModel::ResetForTests();
    ZeltaSDK::DataManipulation::ResetForTests();
    ZeltaSDK::ContentSettings::ResetForTests();
}

void BM_DataModelFirstUseOnFreshStore(benchmark::State& state) {
    const fs::path folder = BenchFolder("first-use");
    for (auto _ : state) {
        state.PauseTiming();
        RemoveAll(folder);
        PlayerPrefs::Open(folder);
        ForgetProcessState();
        state.ResumeTiming();

        DataModel::EnsureCreated();

        state.PauseTiming();
        state.SetLabel("185 WAL commits: survive a game crash");
        if (PlayerPrefs::Store().Entries().size() != 185) state.SkipWithError("the save is not complete");
        PlayerPrefs::Close();
        state.ResumeTiming();
    }
    ForgetProcessState();
    RemoveAll(folder.parent_path());
}
BENCHMARK(BM_DataModelFirstUseOnFreshStore)->Unit(benchmark::kMillisecond);

void BM_SaveOneValueWithFlush(benchmark::State& state) {
    const fs::path folder = BenchFolder("save");
    RemoveAll(folder);
    PlayerPrefs::Open(folder);
    ForgetProcessState();
    DataModel::EnsureCreated();
    int32_t gold = 0;
    for (auto _ : state) DataModel::GoldCount().SetValue(++gold);
    state.SetLabel("one WAL commit: survives a game crash");
    PlayerPrefs::Close();
    ForgetProcessState();
    RemoveAll(folder.parent_path());
}
BENCHMARK(BM_SaveOneValueWithFlush)->Unit(benchmark::kMicrosecond);

// The whole save as DataModel keeps it, every array written too, as one text file.
std::map<std::string, std::string> WholeSave() {
    PlayerPrefs::OpenInMemory();
    ForgetProcessState();
    DataModel::EnsureCreated();
    DataModel::RankXPs().SetValue(DataModel::RankXPs().Value());
    DataModel::InventoryAmounts().SetValue(DataModel::InventoryAmounts().Value());
    DataModel::InventoryStates().SetValue(DataModel::InventoryStates().Value());
    DataModel::FenceLevelDatas().SetValue(DataModel::FenceLevelDatas().Value());
    DataModel::AvatarCosts().SetValue(DataModel::AvatarCosts().Value());
    DataModel::UnlockedAvatars().SetValue(DataModel::UnlockedAvatars().Value());
    std::map<std::string, std::string> values;
    for (const auto& e : PlayerPrefs::Store().Entries()) values[e.key] = e.kind + '\t' + e.value;
    PlayerPrefs::Close();
    ForgetProcessState();
    return values;
}

// One change written by rewriting the whole file: write a staging file, fsync it when asked,
// rename it over the save.
bool RewriteWholeFile(const fs::path& staging, const fs::path& file, std::map<std::string, std::string>& values,
                      int32_t gold, bool sync, std::string& text) {
    values["GoldCount"] = fmt::format("int\t{}", gold);
    text.clear();
    for (const auto& [key, entry] : values) {
        text += key;
        text += '\t';
        text += entry;
        text += '\n';
    }
    int fd = ::open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && (!sync || ::fsync(fd) == 0);
    if (fd >= 0) ::close(fd);
    return ok && ::rename(staging.c_str(), file.c_str()) == 0;
}

const char* Durability(bool sync) { return sync ? "fsync: survives a power cut" : "no fsync: survives a game crash"; }

// Arguments: rewrites per round (1 for one change, 185 for as many as the first use writes), fsync.
void BM_WholeSaveFileRewrites(benchmark::State& state) {
    const int rewrites = static_cast<int>(state.range(0));
    const bool sync = state.range(1) != 0;
    auto values = WholeSave();
    const fs::path folder = BenchFolder(sync ? "text-sync" : "text");
    RemoveAll(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "prefs.txt";
    const fs::path staging = folder / "prefs.txt.tmp";
    int32_t gold = 0;
    std::string text;
    for (auto _ : state)
        for (int i = 0; i < rewrites; ++i)
            if (!RewriteWholeFile(staging, file, values, ++gold, sync, text)) state.SkipWithError("text rewrite failed");
    state.counters["bytes"] = static_cast<double>(text.size());
    state.SetLabel(Durability(sync));
    RemoveAll(folder.parent_path());
}
BENCHMARK(BM_WholeSaveFileRewrites)->ArgNames({"rewrites", "fsync"})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeSaveFileRewrites)->ArgNames({"rewrites", "fsync"})->Args({185, 1})->Args({185, 0})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
