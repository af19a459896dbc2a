// The cost of saving one changed preference, against rewriting the whole save as a text file (write a
// staging file, rename it over the save), each with and without an fsync, and the cost of opening the
// store at start-up. Each benchmark's label says what a save of it survives:
//  - the store's commit (WAL, synchronous=NORMAL) survives a crash of the game; a power cut may lose
//    the last commits, never the file. With an fsync of the log after it (what synchronous=FULL pays
//    at each commit in WAL mode) it survives a power cut;
//  - a rewrite with fsync survives a power cut once rename returns; without it, a crash of the game
//    (the rename swaps whole files), but after a power cut the file may come back empty.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;

constexpr int kKeys = 240;
constexpr const char* kChangedKey = "key.017";

fs::path FreshFolder(const char* name) {
    fs::path folder = fs::temp_directory_path() / fmt::format("zelta-prefs-bench-{}", getpid()) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void RemoveFolder(const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder.parent_path(), ec);
}

// A save of the size the game keeps: ints, floats and short strings.
void Populate(PreferenceStore& store) {
    for (int i = 0; i < kKeys; ++i) {
        std::string key = fmt::format("key.{:03}", i);
        switch (i % 3) {
            case 0: store.SetInt(key, i * 10); break;
            case 1: store.SetFloat(key, i * 0.25f); break;
            default: store.SetString(key, fmt::format("value number {}", i)); break;
        }
    }
    store.Save();
}

const char* Durability(bool sync) { return sync ? "fsync: survives a power cut" : "no fsync: survives a game crash"; }

// Argument: fsync of the write-ahead log after each commit.
void BM_SetIntAndSave(benchmark::State& state) {
    const bool sync = state.range(0) != 0;
    const fs::path folder = FreshFolder("sqlite");
    {
        auto store = PreferenceStore::Open(folder);
        Populate(*store);
        const int log = ::open((folder / "prefs.sqlite-wal").c_str(), O_RDONLY);
        if (sync && log < 0) state.SkipWithError("no write-ahead log");
        int32_t value = 0;
        for (auto _ : state) {
            store->SetInt(kChangedKey, ++value);
            if (!store->Save()) state.SkipWithError("Save failed");
            if (sync && ::fsync(log) != 0) state.SkipWithError("fsync failed");
        }
        if (log >= 0) ::close(log);
    }
    RemoveFolder(folder);
    state.SetLabel(Durability(sync));
}
BENCHMARK(BM_SetIntAndSave)->ArgName("fsync")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Argument: fsync of the staging file before the rename.
void BM_TextFileRewriteBaseline(benchmark::State& state) {
    const bool sync = state.range(0) != 0;
    const fs::path folder = FreshFolder("text");
    const fs::path file = folder / "prefs.txt";
    const fs::path staging = folder / "prefs.txt.tmp";
    std::map<std::string, std::string> values;
    for (int i = 0; i < kKeys; ++i) {
        std::string key = fmt::format("key.{:03}", i);
        switch (i % 3) {
            case 0: values[key] = fmt::format("int\t{}", i * 10); break;
            case 1: values[key] = fmt::format("float\t{}", i * 0.25f); break;
            default: values[key] = fmt::format("string\tvalue number {}", i); break;
        }
    }
    int32_t value = 0;
    std::string text;
    for (auto _ : state) {
        values[kChangedKey] = fmt::format("int\t{}", ++value);
        text.clear();
        for (const auto& [key, entry] : values) {
            text += key;
            text += '\t';
            text += entry;
            text += '\n';
        }
        int fd = ::open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                  (!sync || ::fsync(fd) == 0);
        if (fd >= 0) ::close(fd);
        if (!ok || ::rename(staging.c_str(), file.c_str()) != 0) state.SkipWithError("text rewrite failed");
    }
    RemoveFolder(folder);
    state.SetLabel(Durability(sync));
}
BENCHMARK(BM_TextFileRewriteBaseline)->ArgName("fsync")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Start-up: integrity check, schema check and loading every key.
void BM_OpenExistingStore(benchmark::State& state) {
    const fs::path folder = FreshFolder("open");
    Populate(*PreferenceStore::Open(folder));
    for (auto _ : state) {
        auto store = PreferenceStore::Open(folder);
        benchmark::DoNotOptimize(store->GetInt(kChangedKey));
    }
    RemoveFolder(folder);
}
BENCHMARK(BM_OpenExistingStore)->Unit(benchmark::kMicrosecond);

// What the engine pays at every application pause.
void BM_Backup(benchmark::State& state) {
    const fs::path folder = FreshFolder("backup");
    {
        auto store = PreferenceStore::Open(folder);
        Populate(*store);
        for (auto _ : state)
            if (!store->Backup()) state.SkipWithError("Backup failed");
    }
    RemoveFolder(folder);
}
BENCHMARK(BM_Backup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
