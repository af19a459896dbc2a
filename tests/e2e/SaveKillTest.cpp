// The real host killed with SIGKILL at random points of a run that plays a car-plate level and
// claims it: the save is never damaged, and what the run had finished is never lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"
#include "support/StoreIntegrity.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using zelta::testsupport::IntegrityCheck;

struct Round {
    fs::path data;
    fs::path out;
    pid_t pid = -1;
    Clock::time_point started, killAt;
};

pid_t Start(const std::vector<std::string>& args, const fs::path& out) {
    pid_t pid = fork();
    if (pid == 0) {
        int in = open("/dev/null", O_RDONLY);
        int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0);
        dup2(fd, 1);
        dup2(fd, 2);
        std::string exe = HostExecutable().string();
        std::vector<std::string> copy = args;
        std::vector<char*> argv{exe.data()};
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

TEST(SaveKill, KilledAnywhereInAPlayedAndClaimedLevelTheSaveHoldsEveryFinishedStep) {
    const fs::path dir = FreshDir("zelta-e2e-save-kill");
    // A returning player with 300 gold on a level order of car-plate checks only.
    const fs::path base = ReturningSave(dir / "base", {{"IsAdActive", 0}, {"GoldCount", 300}});
    std::string config = ReadFile(SourceDir() / "content" / "remote-config.json");
    const std::string key = "\"roadmap_level_arrange\": \"";
    const size_t at = config.find(key);
    ASSERT_NE(at, std::string::npos) << "the shipped level order has changed its form";
    config.replace(at, config.find('"', at + key.size()) + 1 - at, key + "7\"");
    std::ofstream(dir / "remote-config.json") << config;

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    constexpr int kRounds = 51;
    constexpr size_t kSideBySide = 4;
    // The kills fall anywhere from the start to past the end of a whole run, timed by a first round
    // that runs to its end (a loaded machine makes every run slower alike).
    std::uniform_real_distribution<double> killShare(0.03, 1.1);
    double wholeRunMs = 0.0;

    std::vector<Round> running;
    int started = 0, finished = 0, claimed = 0, killedMidLevel = 0;
    auto check = [&](Round& round, bool killed) {
        SCOPED_TRACE(round.data.string());
        const std::string out = ReadFile(round.out);
        const fs::path file = round.data / "prefs.sqlite";
        ASSERT_TRUE(fs::exists(file)) << out;
        EXPECT_EQ(IntegrityCheck(file), "ok");
        if (fs::exists(round.data / "prefs.sqlite.bak")) {
            EXPECT_EQ(IntegrityCheck(round.data / "prefs.sqlite.bak"), "ok");
        }
        // Gold moves only through its known steps: 300, less 250 for the ram, plus 150 at the claim.
        const int gold = StoredInt(round.data, "GoldCount");
        EXPECT_TRUE(gold == 300 || gold == 50 || gold == 200) << gold;
        // The run echoed `quit`: the claim and the six seconds after it had run, so it is saved.
        if (out.find("> quit") != std::string::npos) {
            ++claimed;
            EXPECT_EQ(gold, 200) << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
            EXPECT_EQ(StoredText(round.data, "CarPlateSearchLevelData"), "1");
            EXPECT_EQ(StoredText(round.data, "XP"), "20");
        } else if (killed && out.find("> tap Canvas/HomeLayout/MainPage/PlayButton") != std::string::npos) {
            ++killedMidLevel;
        }
        // The next start finds the save whole: nothing is taken for damage.
        auto log = std::make_shared<engine::MemoryLogSink>();
        engine::Debug::AddSink(log);
        engine::PreferenceStore::Open(round.data).reset();
        engine::Debug::RemoveSink(log);
        EXPECT_TRUE(log->Texts(engine::LogLevel::Error).empty()) << log->Texts(engine::LogLevel::Error).front();
        std::error_code ec;
        fs::remove_all(round.data.parent_path(), ec);
    };

    while (finished < kRounds) {
        // The first round alone and unkilled; the others side by side once its length is known.
        while (started < kRounds && running.size() < (started == 0 ? 1 : kSideBySide) && (started == 0 || finished > 0)) {
            Round round;
            const fs::path here = dir / ("round-" + std::to_string(started));
            fs::create_directories(here);
            fs::copy(base, here / "data", fs::copy_options::recursive);
            round.data = here / "data";
            round.out = here / "out.txt";
            round.pid = Start({"--fixed-step", "--seed", "1", "--now", kScenarioNow, "--data-dir", round.data.string(),
                               "--script", ScenarioScript("carplate-win.txt").string(), "--remote-config",
                               (dir / "remote-config.json").string()},
                              round.out);
            ASSERT_GT(round.pid, 0);
            round.started = Clock::now();
            round.killAt = started == 0 ? Clock::time_point::max()
                                        : round.started + std::chrono::milliseconds(
                                                              static_cast<int64_t>(killShare(rng) * wholeRunMs));
            running.push_back(std::move(round));
            ++started;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        for (auto it = running.begin(); it != running.end();) {
            int status = 0;
            pid_t done = waitpid(it->pid, &status, WNOHANG);
            bool killed = false;
            if (done == 0 && Clock::now() >= it->killAt) {
                kill(it->pid, SIGKILL);
                waitpid(it->pid, &status, 0);
                killed = WIFSIGNALED(status);
                done = it->pid;
            }
            if (done == 0) {
                ++it;
                continue;
            }
            if (!killed) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(it->out);
            }
            if (wholeRunMs == 0.0)
                wholeRunMs = std::chrono::duration<double, std::milli>(Clock::now() - it->started).count();
            check(*it, killed);
            ++finished;
            it = running.erase(it);
        }
    }
    // The random points fell inside the level, and at least the first round claimed it.
    EXPECT_GT(claimed, 0);
    EXPECT_GT(killedMidLevel, 0);
    fs::remove_all(dir);
}

}  // namespace
