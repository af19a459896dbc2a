// The game's start as the host runs it (fixed steps): from the host's construction to the first
// screen 257 frames later, then the quit. A returning player (ads off, officer chosen) and a first
// start are timed each in a child process of its own, since the game keeps process-wide state.
// "objects" counts the engine objects and components alive at the first screen: what the panels a
// player has not opened yet cost to keep; "cpu_s" is the child's CPU time from its fork.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/Host.h"
#include "support/HostSave.h"
#include "engine/objects/Object.h"

namespace {

namespace fs = std::filesystem;

struct Result {
    double bootSeconds;
    double quitSeconds;
    double cpuSeconds;
    double objects;
    int ok;
};

double CpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-6;
}

// Starts the host in a child, runs the 257 frames of the first screen and quits it.
bool RunChild(const fs::path& data, Result& result) {
    int ends[2];
    if (pipe(ends) != 0) return false;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        Result r{};
        {
            using Clock = std::chrono::steady_clock;
            const double cpu0 = CpuSeconds();
            const auto t0 = Clock::now();
            std::ostringstream out;
            zelta::host::Host host(bench_host::Options(data), out);
            host.Execute("frames 257");
            r.objects = static_cast<double>(engine::Object::LiveCount());
            const auto t1 = Clock::now();
            r.ok = host.Execute("quit") == zelta::host::Host::Outcome::Quit ? 1 : 0;
            r.bootSeconds = std::chrono::duration<double>(t1 - t0).count();
            r.quitSeconds = std::chrono::duration<double>(Clock::now() - t1).count();
            r.cpuSeconds = CpuSeconds() - cpu0;
        }
        const ssize_t n = write(ends[1], &r, sizeof r);
        _exit(n == static_cast<ssize_t>(sizeof r) ? 0 : 1);
    }
    close(ends[1]);
    Result r{};
    const ssize_t got = read(ends[0], &r, sizeof r);
    close(ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got != static_cast<ssize_t>(sizeof r) || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !r.ok) return false;
    result = r;
    return true;
}

void Boot(benchmark::State& state, bool returning) {
    const fs::path dir = fs::temp_directory_path() / ("zelta-boot-bench-" + std::to_string(getpid()));
    const fs::path data = dir / "data";
    Result r{};
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir);
        fs::create_directories(data);
        if (returning)
            ok = bench_host::MakeReturningSave(data) && bench_host::SetStored(data, "CurrentLevel", 26);
        state.ResumeTiming();
        ok = ok && RunChild(data, r);
        if (!ok) break;
        state.SetIterationTime(r.bootSeconds + r.quitSeconds);
    }
    fs::remove_all(dir);
    if (!ok) {
        state.SkipWithError("the game did not start or quit");
        return;
    }
    state.counters["boot_ms"] = r.bootSeconds * 1e3;
    state.counters["quit_ms"] = r.quitSeconds * 1e3;
    state.counters["cpu_s"] = r.cpuSeconds;
    state.counters["objects"] = r.objects;
}

void BM_BootReturningPlayer(benchmark::State& state) { Boot(state, true); }
void BM_BootFirstStart(benchmark::State& state) { Boot(state, false); }

BENCHMARK(BM_BootReturningPlayer)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BootFirstStart)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
