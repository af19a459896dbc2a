// A success panel's rewards are kept in the save from its showing until a way out grants them, so a
// game quit or stopped on the panel grants them at the next start, once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/ResultPanelsFixture.h"

using namespace result_panels_test;

namespace {

class UnclaimedRewardsTest : public ResultPanelsTest {
protected:
    static std::vector<int32_t> Stored() {
        const auto stored = DataModel::UnclaimedLevelRewards().Value();
        return stored ? *stored : std::vector<int32_t>();
    }
    static void Store(std::vector<int32_t> rewards) {
        DataModel::UnclaimedLevelRewards().SetValue(ZeltaSDK::MakeArray<int32_t>(std::move(rewards)));
    }
};

TEST_F(UnclaimedRewardsTest, TheShownRewardsAreKeptUntilAWayOutGrantsThem) {
    struct Case {
        const char* label;
        float successPercentage;
        std::function<void()> wayOut;
        std::vector<int32_t> keptAfter;
    };
    const std::vector<int32_t> half{75, 0, 5, 25};  // gold, diamonds, XP, badges as the panel shows them
    const std::vector<Case> cases{
        {"claim", 0.5f, [this] { success->OnNextButonClick(); }, {}},
        {"next level", 0.5f, [this] { success->OnNextLevelClicked(); }, {}},
        {"x3 watched", 0.5f,
         [this] {
             ads->rewardedReady = true;
             success->OnVideoButonClick();
             ads->CloseRewarded(true);
         },
         {}},
        // The panel stays for another try, and so do its rewards.
        {"a video closed early", 0.5f,
         [this] {
             ads->rewardedReady = true;
             success->OnVideoButonClick();
             ads->CloseRewarded(false);
         },
         half},
        {"no way out yet", 0.5f, [] {}, half},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ZeroBalances();
        OpenSuccess(c.successPercentage);
        EXPECT_EQ(Stored(), half);
        c.wayOut();
        EXPECT_EQ(Stored(), c.keptAfter);
        ReopenStore();
        EXPECT_EQ(Stored(), c.keptAfter) << "as the next run finds it";
        success->gameObject().SetActive(false);
        SuccessPanelManager::IsOpen = false;
        Store({});
    }
    // A panel with nothing to grant keeps nothing, and forgets what an earlier showing left.
    Store({1, 2, 3, 4});
    OpenSuccess(0.0f);
    EXPECT_TRUE(Stored().empty());
}

TEST_F(UnclaimedRewardsTest, RewardsLeftByAnEarlierRunAreGrantedOnceAtStartUp) {
    ZeroBalances();
    Store({150, 1, 10, 50});
    SuccessPanelManager::NoteUnclaimedRewards();
    SuccessPanelManager::GrantUnclaimedRewards();
    // Plainly: the XP is not doubled, no boost applies.
    EXPECT_EQ(Read(), (Balances{150, 1, 10, 50}));
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(world.logs().Contains(
        "Rewards of a level won in an earlier run and never claimed are granted now: 150 gold, 1 diamonds, 10 XP, 50 badges."));
    // A second grant, and the next run's start, find nothing.
    SuccessPanelManager::GrantUnclaimedRewards();
    ReopenStore();
    SuccessPanelManager::NoteUnclaimedRewards();
    SuccessPanelManager::GrantUnclaimedRewards();
    EXPECT_EQ(Read(), (Balances{150, 1, 10, 50}));
}

TEST_F(UnclaimedRewardsTest, ThisRunsPanelAndABrokenEntryAreNotGrantedAtStartUp) {
    ZeroBalances();
    // Noted at the start; a panel of this run then keeps its own rewards.
    Store({150, 1, 10, 50});
    SuccessPanelManager::NoteUnclaimedRewards();
    OpenSuccess(0.5f);
    SuccessPanelManager::GrantUnclaimedRewards();
    EXPECT_EQ(Read(), (Balances{150, 1, 10, 50})) << "the earlier run's rewards, once";
    EXPECT_EQ(Stored(), (std::vector<int32_t>{75, 0, 5, 25})) << "the open panel's own are left for its way out";

    success->gameObject().SetActive(false);
    SuccessPanelManager::IsOpen = false;
    ZeroBalances();
    Store({150, 1, 10});
    SuccessPanelManager::NoteUnclaimedRewards();
    SuccessPanelManager::GrantUnclaimedRewards();
    EXPECT_EQ(Read(), Balances{});
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(world.logs().Contains("the stored unclaimed rewards have 3 entries, not 4; they are dropped."));
}

}  // namespace
