// Real processes killed with SIGKILL: what was flushed must survive, what was not must vanish.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/LoggedTempFolder.h"
#include "support/StoreIntegrity.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using zelta::testsupport::IntegrityCheck;

// Gives each test a folder and a captured log, plus a way to run a writer that can be killed
// without taking the test down.
class PreferenceStoreCrashTest : public zelta::testsupport::LoggedTempFolder {
protected:
    PreferenceStoreCrashTest() : LoggedTempFolder("zelta-prefs-crash") {}

    // Runs body in a child process, which must open its own store: no connection crosses a fork.
    template <typename Body>
    pid_t Spawn(Body body) {
        // A failed fork returns -1, which the callers catch by asserting that the pid is above 0.
        pid_t pid = fork();
        if (pid == 0) {
            alarm(10);  // a wedged child must not hang the suite
            Debug::ClearSinks();
            body();
            // _exit skips the destructors and exit handlers copied from the parent, so the child
            // cannot go on to run the rest of the suite.
            _exit(0);
        }
        return pid;
    }
};

// Each round a child counts up, saves, and reports every saved number through a pipe until it is
// killed at a random moment. The parent then reopens the store and compares. All rounds use one
// folder, so the counter carries on from round to round and must never fall.
TEST_F(PreferenceStoreCrashTest, KilledWhileSavingKeepsEveryFlushedChange) {
    const unsigned seed = std::random_device{}();
    // The seed is shown on failure so that the same delays can be drawn again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayMs(2, 40);
    const fs::path file = folder_ / "prefs.sqlite";

    int32_t previous = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = Spawn([&] {
            close(fds[0]);
            auto store = PreferenceStore::Open(folder_);
            int32_t counter = store->GetInt("counter");
            for (;;) {
                ++counter;
                // One transaction across several keys and types: all or none of it lands.
                store->SetInt("counter", counter);
                store->SetInt("copy", counter);
                store->SetFloat("half", counter * 0.5f);
                store->SetString("text", std::to_string(counter));
                // Deletes and sets one key again within a transaction; the later write has to win,
                // so copy still equals the counter.
                if (counter % 97 == 0) {
                    store->DeleteKey("copy");
                    store->SetInt("copy", counter);
                }
                if (!store->Save()) _exit(2);
                // Reported only after Save succeeded, so each number in the pipe stands for a
                // flushed one. The exit codes tell which step failed.
                if (write(fds[1], &counter, sizeof counter) != sizeof counter) _exit(3);
                if (counter % 64 == 0 && !store->Backup()) _exit(4);
            }
        });
        ASSERT_GT(child, 0);
        // While the parent held a write end, the read loop below would never see the end of the
        // pipe and would hang.
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself with exit code " << WEXITSTATUS(status);

        int32_t reported = 0, value = 0;
        while (read(fds[0], &value, sizeof value) == sizeof value) reported = value;
        close(fds[0]);

        // Killed before the first store was renamed into place: then nothing was flushed either.
        if (fs::exists(file)) {
            ASSERT_EQ(IntegrityCheck(file), "ok");
        } else {
            ASSERT_EQ(reported, 0);
        }
        auto store = PreferenceStore::Open(folder_);
        const int32_t counter = store->GetInt("counter");
        // Not an equality: the kill may fall after a save but before its report, leaving the store
        // ahead of the pipe.
        EXPECT_GE(counter, reported);
        EXPECT_GE(counter, previous);
        EXPECT_EQ(store->GetInt("copy"), counter);
        EXPECT_EQ(store->GetFloat("half"), counter * 0.5f);
        // With nothing saved yet the numbers read as 0 and match, but there is no text "0" to
        // find.
        if (counter > 0) {
            EXPECT_EQ(store->GetString("text"), std::to_string(counter));
        }
        previous = counter;
        // Closed before the next round forks, so the child inherits no open connection.
        store.reset();
        ASSERT_TRUE(log_->Texts(LogLevel::Error).empty()) << log_->Texts(LogLevel::Error).front();
    }
    EXPECT_GT(previous, 0) << "the writer never got to flush anything";
    const fs::path backup = folder_ / "prefs.sqlite.bak";
    // A backup is made at every 64th count, so a slow run may leave none.
    if (fs::exists(backup)) {
        EXPECT_EQ(IntegrityCheck(backup), "ok");
    }
}

// After the one Save come an overwrite, a new key and a delete, one of each kind of change. The
// process kills itself with all three pending, and the reopened store must show the state at the
// Save.
TEST_F(PreferenceStoreCrashTest, CrashDropsUnsavedWrites) {
    pid_t child = Spawn([&] {
        auto store = PreferenceStore::Open(folder_);
        store->SetInt("saved", 1);
        store->SetString("deleted-later", "here");
        if (!store->Save()) _exit(2);
        store->SetInt("saved", 2);
        store->SetInt("unsaved", 3);
        store->DeleteKey("deleted-later");
        raise(SIGKILL);
    });
    ASSERT_GT(child, 0);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = PreferenceStore::Open(folder_);
    EXPECT_EQ(store->GetInt("saved"), 1);
    EXPECT_FALSE(store->HasKey("unsaved"));
    EXPECT_EQ(store->GetString("deleted-later"), "here");
    EXPECT_TRUE(log_->Texts(LogLevel::Error).empty());
}

}  // namespace
}  // namespace engine
