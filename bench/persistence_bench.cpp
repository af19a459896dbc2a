// The cost of the player's state on disk: the first use of DataModel on a fresh save (185 scalar
// writes, each flushed) and one flushed change, against rewriting the whole save as a text file the
// safe way (write, fsync, rename), measured in the same run.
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
    PlayerPrefs::Close();
    ForgetProcessState();
    RemoveAll(folder.parent_path());
}
BENCHMARK(BM_SaveOneValueWithFlush)->Unit(benchmark::kMicrosecond);

// The whole save as DataModel keeps it, every array written too, rewritten as one text file per save.
void BM_WholeSaveFileRewriteBaseline(benchmark::State& state) {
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

    const fs::path folder = BenchFolder("text");
    RemoveAll(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "prefs.txt";
    const fs::path staging = folder / "prefs.txt.tmp";
    int32_t gold = 0;
    std::string text;
    for (auto _ : state) {
        values["GoldCount"] = fmt::format("int\t{}", ++gold);
        text.clear();
        for (const auto& [key, entry] : values) {
            text += key;
            text += '\t';
            text += entry;
            text += '\n';
        }
        int fd = ::open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                  ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!ok || ::rename(staging.c_str(), file.c_str()) != 0) state.SkipWithError("text rewrite failed");
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    RemoveAll(folder.parent_path());
}
BENCHMARK(BM_WholeSaveFileRewriteBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
