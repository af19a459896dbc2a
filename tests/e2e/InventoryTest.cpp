// The inventory page through the real host: a returning player buys an officer with gold and
// unlocks a video officer with skip tickets, and both stay after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

constexpr const char* kCells = "Canvas/HomeLayout/InventoryPage/TabPages/InventoryTab0/";

}  // namespace

TEST(Inventory, GoldBuysAnOfficerAndTicketsUnlockAVideoOfficer) {
    const fs::path data = FreshDir("zelta-e2e-inventory") / "data";
    MakeSave(data);
    SetStored(data, "CurrentLevel", 3);
    SetStored(data, "CharacterSelectionEnded", 1);
    SetStored(data, "TotalSessionCount", 5);
    SetStored(data, "GoldCount", 1500);
    // Two skip tickets, and officer 4 asks for two videos.
    SetStored(data, "OwnedSkipItCount", 2);
    StoreText(data, "InventoryAmounts",
              "0,1200,1400,3000,2,20,1,3800,1,30,0,0|0,300,600,1500,2500,10,40,1,1,1|"
              "0,600,900,1800,10000,15,50,1,1,1,0,0|0,550,1500,1,3500,50,1,2500,30,1,3000,75");

    // At level 3 the roadmap shows the dog tab's bubble (level 5) unseen: that tab is locked.
    const std::string script = std::string("wait 8\ntap Canvas/HomeLayout/BottomBar/TabButton1\nframes 5\nscreen\n") +
                               "tap Canvas/HomeLayout/InventoryPage/InventoryTabs/TabButton1\nframes 3\n" +
                               "tap " + kCells + "Cell1\nframes 3\n" +  // officer 1: 1200 gold
                               "tap " + kCells + "Cell4\nframes 3\nscreen\n" +  // officer 4: first video
                               "tap " + kCells + "Cell4\nframes 3\nscreen\nquit\n";
    const auto run = RunConsole(data, script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string before = Screen(run.out, 1);
    // The officers' tab is chosen; officer 0 is equipped, officer 1 shows its price and officer 4 its videos.
    EXPECT_TRUE(Has(before, "\"OFFICERS\" (image tab_mark) Canvas/HomeLayout/InventoryPage/InventoryTabs/TabButton0: selected")) << before;
    EXPECT_TRUE(Has(before, std::string("\"EQUIPPED\" (image inv_0_0) ") + kCells + "Cell0: selected")) << before;
    EXPECT_TRUE(Has(before, std::string("\"1200\" (image inv_0_1, cell_buy_ready) ") + kCells + "Cell1")) << before;
    EXPECT_TRUE(Has(before, std::string("\"2 x\" (image inv_0_4) ") + kCells + "Cell4")) << before;
    EXPECT_TRUE(Has(run.out, "toast: This tab opens at level 5!")) << run.out;
    const std::string between = Screen(run.out, 2);
    EXPECT_TRUE(Has(between, std::string("\"1 x\" (image inv_0_4) ") + kCells + "Cell4")) << between;
    EXPECT_TRUE(Has(between, std::string("\"EQUIPPED\" (image inv_0_1) ") + kCells + "Cell1: selected")) << between;

    EXPECT_EQ(StoredInt(data, "GoldCount"), 300);
    EXPECT_EQ(StoredInt(data, "UsedGoldCount"), 1);
    EXPECT_EQ(StoredInt(data, "UsedSkipItCount"), 2);
    EXPECT_EQ(StoredInt(data, "OwnedSkipItCount"), 0);
    EXPECT_EQ(StoredInt(data, "SelectedCharacter"), 4);
    const std::string after = LastScreen(run.out);
    EXPECT_NE(after.find("EQUIPPED"), std::string::npos) << after;
    // The previewed model's name: its tab's and its place there, never the item's analytics id.
    EXPECT_NE(after.find("\"OFFICERS 5\""), std::string::npos) << after;
    EXPECT_EQ(after.find("masked_police"), std::string::npos) << after;

    // A restart finds both owned: the page shows them without badges.
    const auto again = RunConsole(data, "wait 8\ntap Canvas/HomeLayout/BottomBar/TabButton1\nframes 5\nscreen\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_EQ(StoredInt(data, "SelectedCharacter"), 4);
    EXPECT_EQ(StoredInt(data, "GoldCount"), 300);
    const std::string kept = LastScreen(again.out);
    EXPECT_TRUE(Has(kept, std::string("\"OWNED\" (image inv_0_1) ") + kCells + "Cell1")) << kept;
    EXPECT_TRUE(Has(kept, std::string("\"EQUIPPED\" (image inv_0_4) ") + kCells + "Cell4: selected")) << kept;
    EXPECT_EQ(StoredText(data, "InventoryStates").substr(0, 23), "1,1,0,0,1,0,0,0,0,0,0,0");
    EXPECT_EQ(StoredText(data, "InventoryAmounts").substr(0, 37), "0,1200,1400,3000,0,20,1,3800,1,30,0,0");
}

// The free-skin offer through the real host: at level 13 the main page offers an officer for one
// video, which then is owned and equipped on the inventory page; at level 6 there is no offer.
TEST(Inventory, AtLevelThirteenTheFreeSkinButtonGivesAnOfficerForOneVideo) {
    const fs::path dir = FreshDir("zelta-e2e-video-skin");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 13}});
    const std::string script = "wait 8\ntap Canvas/HomeLayout/MainPage/FreeSkinButton\nframes 5\nscreen\n"
                               "tap VideoSkinCanvas/VideoSkinPopup/WatchButton\nframes 3\nad watch\nframes 10\nscreen\nquit\n";
    const auto run = RunConsole(data, script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string offer = Screen(run.out, 1);
    EXPECT_TRUE(Has(offer, "canvas VideoSkinCanvas")) << offer;
    EXPECT_TRUE(Has(offer, "\"WATCH AND GET IT\" VideoSkinCanvas/VideoSkinPopup/WatchButton: reachable")) << offer;
    // The offered officer is one of the list (1, 2, 4, 7): owned, equipped, its tab shown.
    const int32_t chosen = StoredInt(data, "SelectedCharacter");
    EXPECT_TRUE(chosen == 1 || chosen == 2 || chosen == 4 || chosen == 7) << chosen;
    EXPECT_EQ(StoredText(data, "InventoryStates").substr(static_cast<size_t>(2 * chosen), 1), "1");
    const std::string after = LastScreen(run.out);
    EXPECT_FALSE(Has(after, "canvas VideoSkinCanvas")) << after;
    EXPECT_TRUE(Has(after, "\"INVENTORY\" (image tab_back_active, tab_inventory) Canvas/HomeLayout/BottomBar/TabButton1: selected")) << after;
    EXPECT_TRUE(Has(after, "Canvas/HomeLayout/InventoryPage/TabPages/InventoryTab0/Cell" + std::to_string(chosen) +
                               ": selected")) << after;

    const fs::path other = ReturningSave(dir / "six", {{"CurrentLevel", 6}});
    const auto none = RunConsole(other, "wait 8\nscreen\nquit\n");
    ASSERT_EQ(none.exitCode, 0) << none.out << none.err;
    EXPECT_FALSE(Has(none.out, "FreeSkinButton")) << none.out;
    fs::remove_all(dir);
}
