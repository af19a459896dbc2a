#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/ResultPanelsFixture.h"

using namespace result_panels_test;

namespace {

constexpr const char* kRewards = "Canvas/SuccessPanel/Panel/Rewards/";
constexpr const char* kMultiplied = "Canvas/SuccessPanel/Panel/Multiplier/MultipliedRewards/";
constexpr const char* kButtons = "Canvas/SuccessPanel/Panel/Buttons";
const char* const kRows[] = {"GoldSection", "XPSection", "DiamondSection", "RozetSection"};
const char* const kMultipliedTexts[] = {"Gold", "XP", "Diamond", "Rozet"};

class SuccessPanelTest : public ResultPanelsTest {
protected:
    KarvoMultiplyManager& Needle() { return *success->multiplyManager; }
    float NeedleSpeed() { return Needle()._myAnimator->GetFloat("Speed"); }
    std::vector<int32_t> FlyIns() const {
        return {mainPage->GoldUFO()->RewardAmount(), mainPage->XPUFO()->RewardAmount(),
                mainPage->DiamondUFO()->RewardAmount()};
    }
    bool ActiveSelf(const std::string& path) const {
        auto* target = Find(path);
        return target && target->activeSelf();
    }
};

TEST_F(SuccessPanelTest, TheRewardsAreScaledShownAndClaimedWithTheRunningBoosts) {
    struct Case {
        const char* label;
        float successPercentage;
        bool coinBoost, expBoost;
        std::vector<int32_t> shown;  // gold, XP, diamonds, badges
        bool reduced;                // every currency differs from its base
        std::vector<bool> rows;
        Balances claimed;
        std::vector<int32_t> flyIns;  // gold, XP, diamonds
    };
    // Base amounts 150 gold, 10 XP, 1 diamond, 50 badges; the claim doubles XP.
    const std::vector<Case> cases{
        {"full", 1.0f, false, false, {150, 10, 1, 50}, false, {true, true, true, true}, {150, 1, 20, 50}, {150, 20, 1}},
        // 1 x 0.5 = 0.5 rounds to the even 0.
        {"half", 0.5f, false, false, {75, 5, 0, 25}, true, {true, true, false, true}, {75, 0, 10, 25}, {75, 10, 0}},
        {"nothing", 0.0f, false, false, {0, 0, 0, 0}, true, {false, false, false, false}, {0, 0, 0, 0}, {0, 0, 0}},
        {"coin boost", 1.0f, true, false, {150, 10, 1, 50}, false, {true, true, true, true}, {300, 1, 20, 50}, {300, 20, 1}},
        {"XP boost", 1.0f, false, true, {150, 10, 1, 50}, false, {true, true, true, true}, {150, 1, 40, 50}, {150, 40, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ZeroBalances();
        EndBoosts();
        if (c.coinBoost) RunCoinBoost();
        if (c.expBoost) RunExpBoost();
        mainPage->EnableSceneButtons(false);

        OpenSuccess(c.successPercentage);
        EXPECT_TRUE(SuccessPanelManager::IsOpen);
        EXPECT_EQ(TextAt(std::string(kButtons) + "/VideoButton/Label"), "x3");
        bool hasReward = false;
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(kRows[i]);
            const std::string row = kRewards + std::string(kRows[i]);
            EXPECT_EQ(TextAt(row + "/Amount"), std::to_string(c.shown[i]));
            EXPECT_EQ(TextAt(row + "/Less/LessText"), std::to_string(c.shown[i]));
            EXPECT_EQ(ActiveSelf(row + "/Less"), c.reduced);
            EXPECT_EQ(ActiveSelf(row), c.rows[i]);
            // Before the needle reaches a zone the video promises x3.
            EXPECT_EQ(TextAt(kMultiplied + std::string(kMultipliedTexts[i])), std::to_string(3 * c.shown[i]));
            hasReward = hasReward || c.shown[i] > 0;
        }
        const auto* goldText = Find(std::string(kRewards) + "GoldSection/Amount")->GetComponent<engine::UIText>();
        const engine::Color expectedColour = c.reduced ? success->failColor : success->successGoldColor;
        EXPECT_EQ(goldText->color.r, expectedColour.r);
        EXPECT_EQ(goldText->color.g, expectedColour.g);
        EXPECT_EQ(mainPage->HomeButtonsActive, !hasReward);
        EXPECT_EQ(mainPage->SendRewards(), hasReward);

        TapPath(kClaim);
        // What the panel hands the page to fly; the page's landings clear it again.
        EXPECT_EQ(FlyIns(), c.flyIns);
        EXPECT_TRUE(StepUntilUncovered());
        EXPECT_FALSE(Shown(kSuccess));
        EXPECT_FALSE(SuccessPanelManager::IsOpen);
        EXPECT_EQ(Read(), c.claimed);
        ReopenStore();
        EXPECT_EQ(Read(), c.claimed) << "as the next run finds it";
    }
}

TEST_F(SuccessPanelTest, TheNeedleStoppedOnX3MultipliesTheVideoRewardAndTheFlyInsKeepTheScaledAmounts) {
    ZeroBalances();
    RunCoinBoost();
    OpenSuccess(1.0f);
    // The sweep starts in a x2 zone and comes to x3 next.
    ASSERT_TRUE(world.StepUntil([this] { return Needle().multiplyAmount == 2; }, 120));
    ASSERT_TRUE(world.StepUntil([this] { return Needle().multiplyAmount == 3; }, 120));
    EXPECT_EQ(TextAt(std::string(kMultiplied) + "Gold"), "450");

    ads->rewardedReady = true;
    TapPath(kVideo);
    ASSERT_TRUE(ads->RewardedOnScreen());
    EXPECT_FALSE(Shown(kButtons));
    world.StepSeconds(1.0);
    EXPECT_EQ(Needle().multiplyAmount, 3) << "the needle stops where it was";
    EXPECT_EQ(NeedleSpeed(), 0.0f);
    EXPECT_EQ(Read(), Balances{}) << "nothing before the answer";

    ads->CloseRewarded(true);
    // What the panel hands the page to fly; the page's landings clear it again.
    EXPECT_EQ(FlyIns(), (std::vector<int32_t>{150, 10, 1}));
    EXPECT_TRUE(StepUntilUncovered());
    // Gold 2 (boost) x 150 x 3, diamonds 1 x 3, XP 10 x 3 x 2, badges 50 x 3.
    const Balances granted{900, 3, 60, 150};
    EXPECT_EQ(Read(), granted);
    EXPECT_FALSE(SuccessPanelManager::IsOpen);
    ReopenStore();
    EXPECT_EQ(Read(), granted);
}

TEST_F(SuccessPanelTest, AVideoThatDoesNotCompleteGrantsNothingAndHandsThePanelBack) {
    ZeroBalances();
    OpenSuccess(1.0f);
    world.Step(3);
    const int32_t underNeedle = Needle().multiplyAmount;
    ads->rewardedReady = false;
    TapPath(kVideo);
    EXPECT_EQ(LastToast(), Text(738));
    EXPECT_TRUE(Shown(kButtons));
    world.StepSeconds(1.0);
    EXPECT_EQ(Needle().multiplyAmount, underNeedle) << "the needle stays stopped";
    EXPECT_EQ(NeedleSpeed(), 0.0f);
    EXPECT_EQ(Read(), Balances{});

    TapPath(kClaim);
    EXPECT_TRUE(StepUntilUncovered());
    EXPECT_EQ(Read(), (Balances{150, 1, 20, 50}));
}

TEST_F(SuccessPanelTest, TheFirstWayOutDecidesTheShowing) {
    struct Case {
        const char* label;
        const char* first;
        Balances beforeTheAnswer;
        Balances granted;
        bool startsTheNextLevel;
    };
    // While the first choice's ad is on screen, every other tap (and the same one again) is ignored.
    const std::vector<Case> cases{
        {"claim", kClaim, {}, {150, 1, 20, 50}, false},
        {"next level", kNext, {150, 1, 10, 50}, {150, 1, 10, 50}, true},
        // Multiplied by the zone under the needle, below.
        {"video", kVideo, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const bool video = std::string(c.first) == kVideo;
        ads->interstitialReady = !video;
        ads->rewardedReady = video;
        OpenSuccess(1.0f);
        TapPath(c.first);
        ASSERT_TRUE(video ? ads->RewardedOnScreen() : ads->InterstitialOnScreen());
        for (const char* again : {kClaim, kVideo, kNext})
            if (Shown(again)) TapPath(again);
        success->OnNextButonClick();
        success->OnVideoButonClick();
        success->OnNextLevelClicked();
        EXPECT_EQ(ads->Count("ShowIntersititial") + ads->Count("ShowRewarded"), 1);
        EXPECT_EQ(Read(), c.beforeTheAnswer);
        // The needle stopped at the tap: gold, diamonds and badges x m, XP 10 x m x 2.
        const int32_t m = Needle().multiplyAmount;
        const Balances granted = video ? Balances{150 * m, m, 20 * m, 50 * m} : c.granted;

        if (video)
            ads->CloseRewarded(true);
        else
            ads->CloseInterstitial();
        EXPECT_TRUE(StepUntilUncovered());
        EXPECT_EQ(Read(), granted);
        EXPECT_FALSE(Shown(kSuccess));
        EXPECT_FALSE(SuccessPanelManager::IsOpen);
        ProbeLevel* next = LoadedProbe();
        EXPECT_EQ(next != nullptr, c.startsTheNextLevel);
        if (next) {
            EXPECT_EQ(next->initCount, 1);
            // Claimed plainly: the fly-ins wait for the next show of the page, XP not doubled.
            EXPECT_EQ(MainPageManager::_pendingUfoGold, 150);
            EXPECT_EQ(MainPageManager::_pendingUfoDia, 1);
            EXPECT_EQ(MainPageManager::_pendingUfoXP, 10);
            EXPECT_TRUE(mainPage->HomeButtonsActive);
            LevelManager::instance()->UnloadLevel();
            world.Step(2);
        }
        ZeroBalances();
        ads->calls.clear();
        AdManager::SetLastInterstitial(engine::DateTime::Now().AddSeconds(-3600));
    }
}

TEST_F(SuccessPanelTest, AVideoAnsweredBeforeTheNeedleReachesAZoneMultipliesByTheFactorOnTheButton) {
    ZeroBalances();
    DataModel::OwnedSkipItCount().SetValue(1);  // the ticket answers at once
    OpenSuccess(1.0f);
    success->OnVideoButonClick();  // in the frame of the showing
    EXPECT_EQ(DataModel::OwnedSkipItCount().Value(), 0);
    // x3, the factor printed on the video button: gold 450, diamonds 3, XP 10 x 3 x 2, badges 150.
    EXPECT_EQ(Read(), (Balances{450, 3, 60, 150}));
}

TEST_F(SuccessPanelTest, AWonLevelOpensThePanelWhoseButtonsGrantThroughTheStore) {
    ZeroBalances();
    RunCoinBoost();
    ProbeLevel& level = PlayFirstLevel();
    level.ReportSuccess(1.0f, 0.5f);
    world.StepSeconds(0.6);
    ASSERT_TRUE(Shown(kSuccess));
    EXPECT_TRUE(SuccessPanelManager::IsOpen);
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 1);

    TapPath(kClaim);
    EXPECT_TRUE(StepUntilUncovered());
    EXPECT_FALSE(Shown(kSuccess));
    const Balances afterClaim{300, 1, 20, 50};  // the coin boost doubles the gold
    EXPECT_EQ(Read(), afterClaim);

    // The second level is won too and left by the next-level button: plain amounts, no boost.
    ProbeLevel& second = PlayFirstLevel();
    second.ReportSuccess(1.0f, 0.5f);
    world.StepSeconds(0.6);
    ASSERT_TRUE(Shown(kSuccess));
    TapPath(kNext);
    EXPECT_TRUE(StepUntilUncovered());
    ASSERT_NE(LoadedProbe(), nullptr) << "the next level is playing";
    EXPECT_TRUE(LevelManager::instance()->IsLevelPlaying());
    const Balances afterNext{450, 2, 30, 100};
    EXPECT_EQ(Read(), afterNext);

    ReopenStore();
    EXPECT_EQ(Read(), afterNext);
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 2);
}

// The multiplier bar's zones promise their multiple of the gold this showing grants: the remote base
// and the level's score both change it.
TEST_F(SuccessPanelTest, TheZonesReadTheirMultipleOfThisShowingsGold) {
    struct Case {
        int32_t baseGold;
        float successPercentage;
        std::vector<std::string> zones;  // left to right: x2, x3, x5, x3, x2
    };
    const std::vector<Case> cases{
        {150, 1.0f, {"GET 300", "GET 450", "GET 750", "GET 450", "GET 300"}},
        {50, 1.0f, {"GET 100", "GET 150", "GET 250", "GET 150", "GET 100"}},
        {50, 0.5f, {"GET 50", "GET 75", "GET 125", "GET 75", "GET 50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.baseGold) + " at " + std::to_string(c.successPercentage));
        DataModel::SuccessGoldReward().SetValue(c.baseGold);
        OpenSuccess(c.successPercentage);
        for (size_t i = 0; i < c.zones.size(); ++i)
            EXPECT_EQ(TextAt("Canvas/SuccessPanel/Panel/Multiplier/Bar/Zone" + std::to_string(i) + "/Amount"), c.zones[i]);
        success->gameObject().SetActive(false);
        SuccessPanelManager::IsOpen = false;
    }
}

}  // namespace
