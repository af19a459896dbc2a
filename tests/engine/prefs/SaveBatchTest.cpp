// A batch turns the saves of one player action into one commit: a crash inside it leaves none of
// the action, a crash after it all of it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/LoggedTempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SaveBatchTest : public zelta::testsupport::LoggedTempFolder {
protected:
    SaveBatchTest() : LoggedTempFolder("zelta-save-batch") {}
    void SetUp() override {
        LoggedTempFolder::SetUp();
        PlayerPrefs::Open(folder_);
        PreferenceStore::SetCommitHookForTests([this] { ++commits_; });
    }
    void TearDown() override {
        PreferenceStore::SetCommitHookForTests(nullptr);
        PlayerPrefs::Close();
        LoggedTempFolder::TearDown();
    }
    // What a later start finds on disk, read by its own connection.
    int32_t OnDisk(const char* key) { return PreferenceStore::Open(folder_)->GetInt(key, -1); }

    // A claim as the game writes it: the reward, then the marker, each value saved as it goes.
    static void Claim() {
        PlayerPrefs::SetInt("GoldCount", 150);
        PlayerPrefs::Save();
        PlayerPrefs::SetInt("DayClaimed", 1);
        PlayerPrefs::Save();
    }

    int commits_ = 0;
};

TEST_F(SaveBatchTest, TheSavesOfOneActionLandInOneCommitAtTheOutermostEnd) {
    {
        SaveBatch action;
        Claim();
        {
            SaveBatch inner;  // a helper that opens its own batch joins the caller's
            PlayerPrefs::SetInt("Xp", 20);
            PlayerPrefs::Save();
        }
        EXPECT_EQ(commits_, 0);
        EXPECT_EQ(OnDisk("GoldCount"), -1) << "a save inside the batch reached the file";
        EXPECT_EQ(PlayerPrefs::GetInt("GoldCount"), 150) << "the game reads its own writes at once";
    }
    EXPECT_EQ(commits_, 1);
    EXPECT_EQ(OnDisk("GoldCount"), 150);
    EXPECT_EQ(OnDisk("DayClaimed"), 1);
    EXPECT_EQ(OnDisk("Xp"), 20);

    // Without a batch each save is its own commit.
    Claim();
    EXPECT_EQ(commits_, 1) << "values equal to the stored ones write nothing";
    PlayerPrefs::SetInt("GoldCount", 200);
    PlayerPrefs::Save();
    EXPECT_EQ(commits_, 2);
}

TEST_F(SaveBatchTest, AProcessKilledInsideOrRightAfterTheBatchLeavesTheActionNoneOrWhole) {
    for (const bool killInside : {true, false}) {
        SCOPED_TRACE(killInside ? "killed inside" : "killed after");
        PlayerPrefs::Close();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        const pid_t child = fork();
        if (child == 0) {
            Debug::ClearSinks();
            PlayerPrefs::Open(folder_);
            {
                SaveBatch action;
                Claim();
                if (killInside) _exit(9);  // no destructor, no flush: as SIGKILL would
            }
            _exit(0);
        }
        ASSERT_GT(child, 0);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(OnDisk("GoldCount"), killInside ? -1 : 150);
        EXPECT_EQ(OnDisk("DayClaimed"), killInside ? -1 : 1);
    }
}

TEST_F(SaveBatchTest, ABackupOrACloseInsideTheBatchWaitsForItOrLandsIt) {
    {
        SaveBatch action;
        PlayerPrefs::SetInt("GoldCount", 150);
        EXPECT_FALSE(PlayerPrefs::Backup()) << "a copy taken now would hold half the action";
        EXPECT_FALSE(fs::exists(folder_ / "prefs.sqlite.bak"));
        PlayerPrefs::SetInt("DayClaimed", 1);
    }
    ASSERT_TRUE(fs::exists(folder_ / "prefs.sqlite.bak"));
    // The file lost: the next start restores the backup.
    fs::remove(folder_ / "prefs.sqlite");
    fs::remove(folder_ / "prefs.sqlite-wal");
    fs::remove(folder_ / "prefs.sqlite-shm");
    EXPECT_EQ(OnDisk("DayClaimed"), 1) << "the backup holds the whole action";

    PlayerPrefs::Open(folder_);
    {
        SaveBatch action;
        PlayerPrefs::SetInt("GoldCount", 300);
        PlayerPrefs::Close();  // the quit path closes the save
    }
    EXPECT_EQ(OnDisk("GoldCount"), 300);
}

}  // namespace
}  // namespace engine
