// The save on ground that fails for now: a read-only folder, a full disk, a vanished file, a
// lock. An intact save is never moved or lost, and the backup is never replaced by less.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/LoggedTempFolder.h"
#include "support/SmallFileSystem.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using zelta::testsupport::SmallFileSystem;

// Reads the whole file in binary. A missing or empty file yields an empty string, since no
// characters reach the stream.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Returns bare names, so a test can compare them with literals. The iteration order is
// unspecified, which does not matter here because the tests expect at most one name.
std::vector<std::string> CorruptFiles(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& item : fs::directory_iterator(folder))
        if (item.path().filename().string().find(".corrupt-") != std::string::npos)
            out.push_back(item.path().filename().string());
    return out;
}

// Keys are zero-padded and values follow from the index, so a test can work out what a key must
// hold: key-123 gets 123 % 26 = 19, which is forty times 't'.
void Fill(PreferenceStore& store, int count) {
    for (int i = 0; i < count; ++i) store.SetString(fmt::format("key-{:03}", i), std::string(40, char('a' + i % 26)));
}

// Replaces the content with noise of the same length. The size has to be read before the stream
// opens, because trunc cuts the file to zero. The fixed seed gives the same bytes on each run.
void Garble(const fs::path& file) {
    auto size = fs::file_size(file);
    std::mt19937 rng(7);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (uintmax_t i = 0; i < size; ++i) out.put(static_cast<char>(rng()));
}

class PreferenceStoreFaultTest : public zelta::testsupport::LoggedTempFolder {
protected:
    PreferenceStoreFaultTest() : LoggedTempFolder("zelta-prefs-fault") {}
    // The error clock is static and outlives a test. One test installs a lambda that refers to its
    // own local variable, so the clock must be reset before another test can call it.
    void TearDown() override {
        PreferenceStore::SetErrorClockForTests(nullptr);
        LoggedTempFolder::TearDown();
    }
};

enum class Fault { ReadOnly, Full };

// One start on failing ground: the state of the save file, the fault that is then switched on, and
// the text the opening must log.
struct Case {
    const char* name;
    Fault fault;
    // What happened to prefs.sqlite before the start on failing ground.
    enum { Intact, Deleted, Damaged } file;
    const char* logged;  // the open's one error line holds this
};

TEST_F(PreferenceStoreFaultTest, ASaveThatCannotBeWrittenForNowRunsInMemoryAndIsWrittenBackLater) {
    const Case cases[] = {
        {"read-only folder", Fault::ReadOnly, Case::Intact, "cannot write"},
        {"full disk", Fault::Full, Case::Intact, "cannot write"},
        {"deleted save, read-only folder", Fault::ReadOnly, Case::Deleted, "is missing"},
        {"deleted save, full disk", Fault::Full, Case::Deleted, "is missing"},
        {"damaged save, read-only folder", Fault::ReadOnly, Case::Damaged, "cannot be moved aside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallFileSystem disk(folder_ / c.name, 1 << 20);
        // The skip returns from the whole test, so the remaining cases are not run either.
        if (!disk.ok()) GTEST_SKIP() << disk.why();
        const fs::path dir = disk.path();
        const fs::path file = dir / "prefs.sqlite", backup = dir / "prefs.sqlite.bak";
        {
            // Built while the disk still works, and closed at the end of the block. The backup
            // holds 240 keys and the save file 241, so the entry count later tells which of the
            // two was read.
            auto store = PreferenceStore::Open(dir);
            Fill(*store, 240);
            ASSERT_TRUE(store->Backup());
            store->SetInt("after-backup", 1);
            ASSERT_TRUE(store->Save());
        }
        if (c.file == Case::Deleted) fs::remove(file);
        if (c.file == Case::Damaged) Garble(file);
        // Taken before the fault is switched on, as the reference for "nothing on disk changes".
        // An empty string stands for a deleted file.
        const std::string fileBytes = fs::exists(file) ? Bytes(file) : "", backupBytes = Bytes(backup);
        // Only a save that was intact keeps what came after the backup.
        const bool fromFile = c.file == Case::Intact;
        log_->Clear();
        if (c.fault == Fault::ReadOnly) ASSERT_TRUE(disk.ReadOnly(true));
        else disk.Fill();

        // The opening must succeed even though nothing can be written. It serves the values from
        // memory: 241 from an intact file, or 240 from the backup when the file is deleted or
        // damaged.
        auto store = PreferenceStore::Open(dir);
        EXPECT_FALSE(store->WritesToFile());
        EXPECT_EQ(store->Entries().size(), fromFile ? 241u : 240u);
        EXPECT_EQ(store->GetString("key-123"), std::string(40, char('a' + 123 % 26)));
        auto errors = log_->Texts(LogLevel::Error);
        // An assertion rather than an expectation, since the next lines index errors[0].
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];

        // Saves and backups fail quietly within the minute; nothing on disk changes.
        store->SetInt("during", 7);
        // No test clock is set here, so the loop counts on finishing within a real minute. The
        // opening's error line has already been logged, and these failures must not add a second
        // one.
        for (int i = 0; i < 20; ++i) EXPECT_FALSE(store->Save());
        EXPECT_FALSE(store->Backup());
        EXPECT_EQ(log_->Texts(LogLevel::Error).size(), 1u) << ::testing::PrintToString(log_->Texts(LogLevel::Error));
        EXPECT_EQ(fs::exists(file) ? Bytes(file) : "", fileBytes);
        EXPECT_EQ(Bytes(backup), backupBytes);
        // A damaged file that cannot be moved must stay where it is, with no partial copy beside
        // it.
        EXPECT_EQ(CorruptFiles(dir), std::vector<std::string>{});

        if (c.fault == Fault::ReadOnly) ASSERT_TRUE(disk.ReadOnly(false));
        else disk.Free();
        // The same open store has to recover by itself: the first Save after the fault is lifted
        // writes the memory copy to the file, and WritesToFile turns true.
        ASSERT_TRUE(store->Save());
        EXPECT_TRUE(store->WritesToFile());
        ASSERT_TRUE(store->Backup());
        store.reset();
        if (c.file == Case::Damaged) {
            // The damaged file is moved aside now that the folder accepts changes, and its bytes
            // must be those seen before the fault.
            EXPECT_EQ(CorruptFiles(dir), std::vector<std::string>{"prefs.sqlite.corrupt-1"});
            EXPECT_EQ(Bytes(dir / "prefs.sqlite.corrupt-1"), fileBytes);
        }
        log_->Clear();
        store = PreferenceStore::Open(dir);
        EXPECT_TRUE(store->WritesToFile());
        EXPECT_EQ(store->GetInt("during"), 7);
        EXPECT_EQ(store->HasKey("after-backup"), fromFile);
        // 240 filled keys plus "during" make 241. An intact file adds "after-backup" and makes
        // 242.
        EXPECT_EQ(store->Entries().size(), fromFile ? 242u : 241u);
        // The message after << is evaluated when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(log_->Texts(LogLevel::Error).empty()) << log_->Texts(LogLevel::Error).front();
    }
}

TEST_F(PreferenceStoreFaultTest, ADeletedSaveIsRestoredFromTheBackupBeforeAnythingCanReplaceIt) {
    {
        auto store = PreferenceStore::Open(folder_);
        Fill(*store, 50);
        ASSERT_TRUE(store->Backup());
    }
    // The store is closed by now, so the next Open meets a folder that holds a backup but no save.
    fs::remove(folder_ / "prefs.sqlite");
    auto store = PreferenceStore::Open(folder_);
    EXPECT_TRUE(store->WritesToFile());
    EXPECT_EQ(store->Entries().size(), 50u);
    auto errors = log_->Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("is missing; restored from backup prefs.sqlite.bak"), std::string::npos) << errors[0];
    // Had the opening started empty, this backup would have overwritten the good copy with
    // nothing. The reopening below confirms that all 50 keys are still there.
    ASSERT_TRUE(store->Backup());
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(folder_)->Entries().size(), 50u);
}

TEST_F(PreferenceStoreFaultTest, AFailingSaveLogsItsFirstErrorThenOnceAMinuteWithACount) {
    double now = 1000.0;
    // The lambda holds now by reference, so adding to now moves the store's clock without any
    // waiting.
    PreferenceStore::SetErrorClockForTests([&] { return now; });
    auto store = PreferenceStore::Open(folder_);
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());
    // Another process holding the write lock makes every write fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder_ / "prefs.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    // Round 0 logs the first error at 1000.0. The last round runs at 1040.0, still inside the
    // minute, so the count of error lines stays at one.
    for (int i = 0; i < 81; ++i) {
        store->SetInt("a", i + 2);
        store->Save();
        now += 0.5;  // 40 s in all
    }
    EXPECT_EQ(log_->Texts(LogLevel::Error).size(), 1u) << ::testing::PrintToString(log_->Texts(LogLevel::Error));
    now += 20.0;
    // The clock stands at 1060.5, more than a minute after the first line, so this failure is
    // logged again.
    EXPECT_FALSE(store->Save());
    auto errors = log_->Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[1].find("database is locked"), std::string::npos) << errors[1];
    // The numbers fit one failure for the first SetInt and one for each of the 82 Saves: 83 in
    // all, of which 82 came after the first line.
    EXPECT_NE(errors[1].find("(82 failed writes since the last such line)"), std::string::npos) << errors[1];

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->Save());
    EXPECT_NE(log_->Texts(LogLevel::Info).back().find("saved after 83 failed writes"), std::string::npos)
        << log_->Texts(LogLevel::Info).back();
    // A new failure after the recovery is reported at once again.
    ASSERT_EQ(sqlite3_open((folder_ / "prefs.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The set alone already tries to write, so the error appears without a Save. The clock has not
    // moved since the second line, which shows that a successful save ends the one-minute silence.
    store->SetInt("a", 0);
    EXPECT_EQ(log_->Texts(LogLevel::Error).size(), 3u);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(folder_)->GetInt("a"), 0);
}


// A player's save file made read-only (not its folder), then writable again while the game runs.
// The read-only start leaves SQLite's -wal and -shm files with the file's read-only mode; the save
// that follows the change must still write the copy back. Run as an ordinary user, since file modes
// do not stop root.
TEST_F(PreferenceStoreFaultTest, AReadOnlySaveFileThatBecomesWritableGetsTheCopyBack) {
    constexpr uid_t kNobody = 65534;
    const fs::path file = folder_ / "prefs.sqlite";
    // The child gives up root and must own the folder, or it could not create the save in it.
    ASSERT_EQ(::chown(folder_.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
    // Giving up root cannot be undone, so it happens in a child process and the test runner keeps
    // its rights.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The group is changed first, because a process that is no longer root may not change it. The
    // child leaves through _exit, so the fixture's cleanup runs in the parent alone.
    if (child == 0) {
        // Each failed step exits with its own code; gtest assertions do not reach the parent.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(10);
        if (::getuid() == 0) ::_exit(10);
        {
            auto first = PreferenceStore::Open(folder_);
            first->SetInt("CurrentLevel", 3);
            if (!first->Save()) ::_exit(11);
        }
        // The first store is closed, so the next opening is the one that meets the read-only file.
        // The folder itself stays writable.
        if (::chmod(file.c_str(), 0444) != 0) ::_exit(12);
        auto store = PreferenceStore::Open(folder_);
        if (store->WritesToFile() || store->GetInt("CurrentLevel") != 3) ::_exit(13);
        store->SetInt("CurrentLevel", 4);
        if (store->Save()) ::_exit(14);
        if (::chmod(file.c_str(), 0644) != 0) ::_exit(15);
        // The store has stayed open since the read-only start. This Save must write the 4 back and
        // switch the store to the file.
        if (!store->Save() || !store->WritesToFile()) ::_exit(16);
        store->SetInt("CurrentLevel", 5);
        if (!store->Save()) ::_exit(17);
        store.reset();
        if (PreferenceStore::Open(folder_)->GetInt("CurrentLevel") != 5) ::_exit(18);
        // Log lines gathered after the fork exist in the child's memory alone, so they have to be
        // checked here.
        if (!log_->Contains("can be written again")) ::_exit(19);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    // Code 10 means the change of user failed, which says nothing about the store, so it becomes a
    // skip.
    if (WEXITSTATUS(status) == 10) GTEST_SKIP() << "cannot run as an ordinary user here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the step that failed (see the exit codes in the child)";
}


}  // namespace
}  // namespace engine
