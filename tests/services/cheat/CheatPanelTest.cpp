// CheatPanel's handlers, bound to its fields: a text that is not a number reads as 0, gold goes
// through the resources, and the level loop replaces the order until "none".
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "services/analytics/AmplitudeManager.h"
#include "services/cheat/DeveloperPanelsFixture.h"

namespace cheat_test {
namespace {

// Unlike the manager's widgets, these fields act as soon as a text is entered, with no button to
// tap. The constructor opens the panel once for each test, after analytics is started.
class CheatPanelTest : public DeveloperPanelsTest {
protected:
    CheatPanelTest() {
        AmplitudeManager::InitSDK("k", "");
        Open(kPanel);
    }
    // Dereferences without a check, so a wrong path crashes the test instead of failing an
    // expectation.
    engine::Dropdown& LevelDropDown() {
        return *Find(std::string(kPanel) + "/Panel/levelDropDownRow/levelDropDown")->GetComponent<engine::Dropdown>();
    }
};

TEST_F(CheatPanelTest, GoldIsAReportedChangeWhileTicketsAndDiamondsAreWrittenDirectly) {
    ASSERT_TRUE(Shown(std::string(kPanel) + "/Panel"));
    DataModel::GoldCount().SetValue(100);
    DataModel::OwnedSkipItCount().SetValue(5);
    const size_t from = analytics->Events().size();
    Enter("goldInput", "40");
    Enter("ticketInput", "12");
    Enter("diaInput", "lots");  // not a number: 0
    EXPECT_EQ(DataModel::GoldCount().Value(), 40);
    EXPECT_EQ(DataModel::OwnedSkipItCount().Value(), 12);
    EXPECT_EQ(DataModel::DiamondCount().Value(), 0);
    std::vector<services_test::LocalAnalyticsClient::Event> changes;
    for (auto& e : EventsSince(from))
        if (e.name == "ResourceChange") changes.push_back(e);
    // Here gold is the reported resource: 100 down to 40 gives one "coin" event of -60. The ticket
    // edit from 5 to 12 adds none.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].properties.Find("resource_name")->Text(), "coin");
    EXPECT_EQ(changes[0].properties.Find("change_amount")->Int(), -60);
    EXPECT_EQ(changes[0].properties.Find("context")->Text(), "cheat_panel");
}

TEST_F(CheatPanelTest, IndexesOutOfRangeChangeNothingAndTheRankStopsAtTwelve) {
    DataModel::CurrentLevel().SetValue(3);
    DataModel::SelectedCar().SetValue(1);
    Enter("rankIndexInput", "20");
    EXPECT_EQ(DataModel::RankIndex().Value(), 12);
    Enter("rankIndexInput", "-3");
    // A negative rank is ignored and not raised to 0, so the 12 from the previous entry remains.
    EXPECT_EQ(DataModel::RankIndex().Value(), 12);
    Enter("levelIndexInput", "-2");
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 3);
    Enter("CarSkinIndexInput", "12");
    EXPECT_EQ(DataModel::SelectedCar().Value(), 1);
    // 11 is the last car index accepted; 12, just above, left the selection at 1.
    Enter("CarSkinIndexInput", "11");
    EXPECT_EQ(DataModel::SelectedCar().Value(), 11);
    Enter("crimeIndexInput", "4");
    // One entry writes three values, which have to stay equal.
    EXPECT_EQ(DataModel::CurrentCaseLevel().Value(), 4);
    EXPECT_EQ(DataModel::CurrentCaseUILevel().Value(), 4);
    EXPECT_EQ(DataModel::CurrentCrimeLevel().Value(), 4);
}

TEST_F(CheatPanelTest, TheLoopOnFieldRunnerPlaysTypeThirteenUntilNoneRestoresTheOrder) {
    const std::vector<int32_t> order = levels->levelOrder;
    // Option 0 is "none", so every level type sits one position later than its number: option 14
    // plays type 13 and option 2 plays type 1.
    EXPECT_EQ(LevelDropDown().options.size(), 15u);
    EXPECT_EQ(LevelDropDown().options[14].text, "field_runner");
    ASSERT_TRUE(LevelDropDown().PickOption(14));
    for (int32_t level : {0, 5, 18, 52}) {
        DataModel::CurrentLevel().SetValue(level);
        // With a single entry in the order, the current level no longer matters and each index
        // gives type 13.
        EXPECT_EQ(levels->GetLevelOrderValue(), 13) << level;
    }
    ASSERT_TRUE(LevelDropDown().PickOption(2));
    EXPECT_EQ(levels->levelOrder, std::vector<int32_t>{1});
    // Picked after two loops in a row. It must bring back the order from before the first one, so
    // starting a second loop may not overwrite the saved order with {13}.
    ASSERT_TRUE(LevelDropDown().PickOption(0));
    EXPECT_EQ(levels->levelOrder, order);
}

TEST_F(CheatPanelTest, TogglesFlipTheirSwitchesAndTheResultHandlersNeedALevel) {
    const bool ads = DataModel::IsAdActive().Value();
    // The handler inverts the stored switch instead of copying the toggle's state, so the
    // expectation is built from the value read beforehand.
    Find(std::string(kPanel) + "/Panel/adsToogleRow/adsToogle")->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_EQ(DataModel::IsAdActive().Value(), !ads);
    EXPECT_EQ(Caption(std::string(kPanel) + "/Panel/adsOnRow/adsOn"), ads ? "Ads False" : "Ads True");
    const int32_t inLevelAds = DataModel::InLevelAds().Value();
    Enter("InLevelAds", "7");
    // The typed 7 is not stored: any entry turns 0 into 1 and everything else into 0.
    EXPECT_EQ(DataModel::InLevelAds().Value(), inLevelAds == 0 ? 1 : 0);

    Tap(std::string(kPanel) + "/Panel/GoMainMenuFailRow/GoMainMenuFail");
    EXPECT_TRUE(Toasted("No level playing"));
    EXPECT_TRUE(Shown(std::string(kPanel) + "/Panel"));
}

}  // namespace
}  // namespace cheat_test
