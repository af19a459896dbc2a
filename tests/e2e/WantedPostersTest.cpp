// The wanted posters through the real host: a wanted driver arrested in a car-plate level pops her
// poster up and marks her captured in the save; on the board her reward is claimed once, its gold
// flying in over the board; the success panel shows the player's rank badge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// The shipped remote configuration with every level a car-plate check.
fs::path ReadPlateOnlyConfig(const fs::path& dir) {
    std::string text = ReadFile(SourceDir() / "content" / "remote-config.json");
    const std::string key = "\"roadmap_level_arrange\": \"";
    const size_t at = text.find(key);
    EXPECT_NE(at, std::string::npos) << "the shipped level order has changed its form";
    if (at != std::string::npos) text.replace(at, text.find('"', at + key.size()) + 1 - at, key + "7\"");
    const fs::path file = dir / "remote-config.json";
    std::ofstream(file) << text;
    return file;
}

TEST(WantedPostersE2E, AWantedDriverArrestedInACarPlateLevelIsCapturedAndClaimedOnce) {
    const fs::path dir = FreshDir("zelta-e2e-wanted-driver");
    // The second car-plate level (variant 1, whose first driver is wanted), ads off.
    const fs::path data = ReturningSave(dir, {{"IsAdActive", 0}, {"CarPlateSearchLevelData", 1}, {"GoldCount", 0}});
    const auto run = PlayScript(data, ScenarioScript("carplate-wanted-driver.txt"), 1, kScenarioNow, ReadPlateOnlyConfig(dir));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string popup = Screen(run.out, 3);
    // Her poster over the level, her name and reward on it, and the level's controls under it.
    for (const char* part : {"canvas WantedCanvas (order 30)", "panel CapturePopup", "text \"Big Ulku\"", "text \"300\"",
                             "text \"CAPTURED\"", "covered by WantedCanvas/CapturePopup"})
        EXPECT_TRUE(Has(popup, part)) << part << "\n" << popup;
    EXPECT_TRUE(Has(popup, "score 0.45")) << "the arrest of an offender scores right";
    const std::string after = Screen(run.out, 4);
    EXPECT_FALSE(Has(after, "CapturePopup")) << after;
    EXPECT_TRUE(Has(after, "level: variant 1 driver 1/3")) << "the level goes on\n" << after;
    EXPECT_EQ(StoredText(data, "WantedPersonCaptured"), "1,0,0,0,0,0,0,0,0");

    // Back at level 9, where the board's button shows: her reward is claimed once, in Turkish.
    StoreInt(data, "CurrentLevel", 9);
    StoreInt(data, "Language", 1);
    const auto claim = RunConsole(data,
                                  "wait 8\ntap Canvas/HomeLayout/MainPage/CrimeBoardButton\nwait 1\nscreen\n"
                                  "tap WantedCanvas/WantedBoard/Posters/Poster0/Captured/ClaimButton\nwait 0.2\nscreen\n"
                                  "tap WantedCanvas/WantedBoard/Posters/Poster0/Captured/ClaimButton\nwait 3\nscreen\nquit\n");
    ASSERT_EQ(claim.exitCode, 0) << claim.out << claim.err;
    const std::string board = Screen(claim.out, 1);
    for (const char* part : {"text \"Koca Ülkü\"", "text \"Hapçı\"", "Poster0/Captured/ClaimButton: reachable"})
        EXPECT_TRUE(Has(board, part)) << part << "\n" << board;
    EXPECT_FALSE(Has(board, "Big Ulku")) << board;
    // The gold flies in over the board, on its canvas.
    const std::string flying = Screen(claim.out, 2);
    EXPECT_TRUE(Has(flying, "panel WantedGoldUFO")) << flying;
    EXPECT_LT(flying.find("WantedGoldUFO"), flying.find("panel WantedBoard")) << "drawn above the board\n" << flying;
    EXPECT_FALSE(Has(flying, "Poster0/Captured/ClaimButton")) << flying;
    EXPECT_EQ(StoredText(data, "WantedPersonCaptured"), "2,0,0,0,0,0,0,0,0");
    EXPECT_EQ(StoredInt(data, "GoldCount"), 300) << "paid once";
    fs::remove_all(dir);
}

}  // namespace
