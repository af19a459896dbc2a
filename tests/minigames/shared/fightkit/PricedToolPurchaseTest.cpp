/*
 * Runs a tool purchase through its possible outcomes: refusal by a level lock, the free daily
 * state, payment in gold and a rewarded video, tried in that order. Each test builds a tool with
 * Taser(), hands Arm() to Start() as the callback and reads the result from the counter, the
 * return value and busy(). Levels, button states, gold and ad readiness have to be set before
 * Start(), since that call picks the route. When a video is on screen, the test closes it and
 * steps the world before it checks the answer.
 */
#include <gtest/gtest.h>

#include "flow/currency/MoneyRVChanger.h"
#include "flow/currency/ResourceManager.h"
#include "minigames/shared/fightkit/FightKitFixture.h"
#include "minigames/shared/fightkit/PricedToolPurchase.h"

using namespace fight_kit_test;
using ZeltaSDK::DataModel;

namespace {

class PricedToolPurchaseTest : public FightKitTest {
protected:
    // The lock is left empty, so a test that wants one fills in levelLock afterwards. The null
    // default price gives a tool that the tests below take to the video.
    PricedToolPurchase::Tool Taser(engine::Ref<MoneyRVChanger> price = nullptr) {
        return {DailyReward::RewardType::Tazer, std::nullopt, price, "street_patrol_tazer_gold", "tazer"};
    }
    engine::Ref<MoneyRVChanger> PriceTag() { return world.CreateObject("Price").AddComponent<MoneyRVChanger>(); }
    PricedToolPurchase purchase;
    // Counts runs of the callback, not accepted taps: Start() can return true for a video long
    // before this grows.
    int armed = 0;
    std::function<void()> Arm() {
        return [this] { ++armed; };
    }
};

TEST_F(PricedToolPurchaseTest, ALevelLockHoldsOnlyWhileEnabledAndBelowItsLevel) {
    struct Case {
        bool enabled;
        int leveltoActive, currentLevel;
        bool locked;
    };
    // Level 2 under a lock at 5 is held, level 5 is already open, so the comparison is strict. The
    // third case repeats the first with the lock switched off.
    for (const Case c : {Case{true, 5, 2, true}, Case{true, 5, 5, false}, Case{false, 5, 2, false}}) {
        DataModel::CurrentLevel().SetValue(c.currentLevel);
        EXPECT_EQ(PricedToolPurchase::IsLevelLocked(VideoButtonState{"tazer", c.enabled, c.leveltoActive}), c.locked);
    }
    EXPECT_FALSE(PricedToolPurchase::IsLevelLocked(std::nullopt));

    DataModel::CurrentLevel().SetValue(2);
    game->SetButtonState(DailyReward::RewardType::Tazer, true);
    auto tool = Taser();
    tool.levelLock = VideoButtonState{"tazer", true, 5};
    // The free state is ready here, so this would arm the tool if the lock were not checked first.
    EXPECT_FALSE(purchase.Start(tool, Arm()));
    EXPECT_EQ(armed, 0);
    EXPECT_TRUE(game->GetButtonState(DailyReward::RewardType::Tazer));  // a locked tap consumes nothing
}

TEST_F(PricedToolPurchaseTest, TheDailyFreeStateIsTakenOnceThenGoldIsSpentWithTheOwnersContext) {
    ResourceManager::SetGoldCount(120, "test");
    auto price = PriceTag();
    ASSERT_TRUE(price->HasMoney());
    ASSERT_EQ(price->MoneyAmount, MoneyRVChanger::kDefaultPrice);
    game->SetButtonState(DailyReward::RewardType::Tazer, true);

    EXPECT_TRUE(purchase.Start(Taser(price), Arm()));
    EXPECT_EQ(armed, 1);
    EXPECT_FALSE(game->GetButtonState(DailyReward::RewardType::Tazer));
    // The balance is still 120 because the free state paid for the first tap. The second tap finds
    // it used up and takes 50, leaving 70.
    EXPECT_EQ(ResourceManager::GetGoldCount(), 120);

    EXPECT_TRUE(purchase.Start(Taser(price), Arm()));
    EXPECT_EQ(armed, 2);
    EXPECT_EQ(ResourceManager::GetGoldCount(), 70);
    bool contextSeen = false;
    for (const auto& e : EventsNamed("ResourceChange")) {
        const auto* context = e.properties.Find("context");
        // One event with the tool's context is enough, wherever it stands among the gold changes
        // logged.
        contextSeen |= context && context->IsText() && context->Text() == "street_patrol_tazer_gold";
    }
    EXPECT_TRUE(contextSeen);
    EXPECT_EQ(ads->Count("ShowRewarded"), 0);
}

TEST_F(PricedToolPurchaseTest, WithoutGoldAVideoArmsTheToolAndFurtherTapsWaitForItsAnswer) {
    ads->rewardedReady = true;
    EXPECT_TRUE(purchase.Start(Taser(PriceTag()), Arm()));
    ASSERT_TRUE(ads->RewardedOnScreen());
    EXPECT_TRUE(purchase.busy());
    // A second tap while the video plays neither asks for another one nor arms twice.
    EXPECT_FALSE(purchase.Start(Taser(), Arm()));
    EXPECT_EQ(ads->Count("ShowRewarded"), 1);
    ads->CloseRewarded(true);
    world.Step();
    EXPECT_EQ(armed, 1);
    EXPECT_FALSE(purchase.busy());
}

TEST_F(PricedToolPurchaseTest, AVideoThatDoesNotCompleteArmsNothingAndShowsTheToolToast) {
    ads->rewardedReady = true;
    EXPECT_TRUE(purchase.Start(Taser(), Arm()));
    ads->CloseRewarded(false);
    world.Step();
    EXPECT_EQ(armed, 0);
    EXPECT_FALSE(purchase.busy());
    EXPECT_EQ(toastText->text(), Localizator::Localize(PricedToolPurchase::kVideoFailedToastId, "<missing>"));
    // No video ready answers at once, the same way.
    EXPECT_TRUE(purchase.Start(Taser(), Arm()));
    // No world step lies between Start() and these checks, so the failure has to be settled inside
    // the call. Start() still returns true: it tells that the tap was taken, not that the tool was
    // armed.
    EXPECT_EQ(armed, 0);
    EXPECT_FALSE(purchase.busy());
}

}  // namespace
