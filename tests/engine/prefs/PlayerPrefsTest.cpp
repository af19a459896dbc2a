/*
 * Checks the static PlayerPrefs calls over the store behind them, both in memory and in a folder.
 * That store is shared by the whole process, so the fixture closes it around each test and gives
 * each test its own temporary folder.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zelta-playerprefs-XXXXXX").string();
        // mkdtemp writes the final name into the pattern itself, so folder_ is taken from it
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        PlayerPrefs::Close();
    }
    void TearDown() override {
        // Closing comes first, so that no pending write or open database is left when the folder
        // goes.
        PlayerPrefs::Close();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path folder_;
};

TEST_F(PlayerPrefsTest, WithoutOpenTheFirstUseGetsAnInMemoryStore) {
    PlayerPrefs::SetInt("tutorial-done", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("tutorial-done"), 1);
    EXPECT_TRUE(PlayerPrefs::Store().FilePath().empty());
    PlayerPrefs::Close();
    // Close threw the in-memory store away, and this call starts an empty one.
    EXPECT_FALSE(PlayerPrefs::HasKey("tutorial-done"));
}

TEST_F(PlayerPrefsTest, OpenedFolderPersistsAndCloseSavesPendingWrites) {
    PlayerPrefs::Open(folder_ / "a");
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("officer", "Ruiz");
    PlayerPrefs::Close();  // no explicit Save

    PlayerPrefs::Open(folder_ / "a");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("officer"), "Ruiz");
    EXPECT_EQ(PlayerPrefs::GetString("level", "x"), "");
    PlayerPrefs::DeleteKey("volume");
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));

    // Opening another folder saves and leaves the first one.
    PlayerPrefs::Open(folder_ / "b");
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    EXPECT_TRUE(PlayerPrefs::Backup());
    EXPECT_TRUE(fs::exists(folder_ / "b" / "prefs.sqlite.bak"));
    // Reads the first folder through a store of its own, while PlayerPrefs stays on b, to see that
    // the switch saved the delete.
    EXPECT_FALSE(PreferenceStore::Open(folder_ / "a")->HasKey("volume"));

    PlayerPrefs::Open(folder_ / "a");
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(PlayerPrefs::Store().Entries().empty());
}

}  // namespace
}  // namespace engine
