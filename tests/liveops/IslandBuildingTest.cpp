// Holding the shipped island: the send loop, the landings and what they pay, the completion
// rewards and their flights, the hints, the reveal, the check at enable, the pools.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ParticleSystem.h"
#include "liveops/IslandFixture.h"
#include "liveops/SplashEffectPool.h"

namespace {

using namespace island_test;
using IslandSpace::SplashEffectPool;
using IslandSpace::UIItemSender;

class IslandBuildingTest : public IslandTest {
protected:
    int FlyingBadges() const {
        int n = 0;
        for (const auto& icon : UIItemSender::Instance->buildItemPool.objects) n += icon->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    bool FlyingPool(const UIItemSender::ItemPool& pool) const {
        for (const auto& icon : pool.objects)
            if (icon->gameObject().activeSelf()) return true;
        return false;
    }
    float ButtonScale() const { return manager->currencyButtonObj->localScale().x; }
};

TEST_F(IslandBuildingTest, HoldingOnAPartlyPaidAreaPaysItsRestRewardsItAndGoesOnWithTheNextArea) {
    Progress(0, 0, 10, 120);
    DataModel::GoldCount().SetValue(0);
    Open();
    Press();
    world.StepSeconds(0.2);
    EXPECT_NEAR(ButtonScale(), 0.8f, 1e-3) << "the badge button shrinks while held";
    // Thirty badges leave for the thirty still owed, then sending waits for the area to close.
    ASSERT_TRUE(world.StepUntil([&] { return hit->FakeGiven() == 40; }, 300));
    EXPECT_EQ(manager->NewComingAmount(), 90);
    EXPECT_EQ(Text(manager->newComingCountTxt), "90");
    ASSERT_TRUE(world.StepUntil([] { return IslandDataModel::CurrentAreaPriceGiven().Value() == 40; }, 120));
    // The thirtieth landing completes the area at once.
    EXPECT_EQ(DataModel::CurrentCupsAmount().Value(), 5);
    EXPECT_EQ(DataModel::GoldCount().Value(), 5);
    EXPECT_EQ(DataModel::CurrentBadgeAmount().Value(), 90);
    EXPECT_EQ(DataModel::UsedBadgeAmount().Value(), 30);
    // A landing sound, but never two within 0.1 s: fewer than one per landing 50 ms apart.
    EXPECT_GE(Plays(ZeltaSDK::WhichSound::IslandGiveDia), 10u);
    EXPECT_LE(Plays(ZeltaSDK::WhichSound::IslandGiveDia), 16u);
    EXPECT_EQ(Plays(ZeltaSDK::WhichSound::IslandComplete), 0u);
    EXPECT_EQ(IslandDataModel::CurrentAreaIndex().Value(), 0) << "the area closes when the reward icons have flown";
    EXPECT_FALSE(hit->IsFiring());
    EXPECT_EQ(analytics->LastUserProperty("current_trophy_balance"), sdk::analytics::UserPropertyValue(int32_t{5}));
    EXPECT_TRUE(FlyingPool(UIItemSender::Instance->rewardGoldPool));
    world.StepSeconds(0.5);
    EXPECT_TRUE(FlyingPool(UIItemSender::Instance->rewardCupPool));
    // Then the next area, with the finger still down.
    ASSERT_TRUE(world.StepUntil([] { return IslandDataModel::CurrentAreaIndex().Value() == 1; }, 60));
    EXPECT_EQ(Text(hit->cupTxt), "5");
    EXPECT_EQ(Text(manager->rightCurrencyCountTxt), "40");
    world.StepSeconds(1.0);
    EXPECT_TRUE(hit->IsFiring());
    EXPECT_GT(IslandDataModel::CurrentAreaPriceGiven().Value(), 0);
    const int32_t paid = IslandDataModel::CurrentAreaPriceGiven().Value();
    EXPECT_EQ(Text(manager->rightCurrencyCountTxt), std::to_string(40 - paid));
    Release();
    world.StepSeconds(1.0);
    EXPECT_EQ(DataModel::CurrentBadgeAmount().Value() + DataModel::UsedBadgeAmount().Value(), 120) << "every badge spent is paid";
}

TEST_F(IslandBuildingTest, ThreeBadgesFlyThenTheButtonSpringsBackHidesAndIgnoresPresses) {
    Progress(0, 0, 0, 3);
    Open();
    Press();
    world.StepSeconds(0.5);
    EXPECT_EQ(manager->NewComingAmount(), 0);
    EXPECT_FALSE(hit->IsReady());
    EXPECT_FALSE(manager->currencyButtonObj->gameObject().activeSelf());
    EXPECT_NEAR(ButtonScale(), 1.0f, 1e-3) << "sprung back";
    Release();
    world.StepSeconds(1.0);
    EXPECT_EQ(IslandDataModel::CurrentAreaPriceGiven().Value(), 3);
    // More badges on the balance change nothing until the scene opens again.
    DataModel::CurrentBadgeAmount().SetValue(10);
    manager->SetNewComingAmount(10);
    Press();
    world.StepSeconds(0.5);
    Release();
    EXPECT_EQ(hit->FakeGiven(), 3);
    Reopen();
    EXPECT_TRUE(hit->IsReady());
    EXPECT_TRUE(manager->currencyButtonObj->gameObject().activeSelf());
}

TEST_F(IslandBuildingTest, AReleaseStopsSendingAtOnceAndTheBadgesInFlightStillLandAndPay) {
    Progress(0, 0, 0, 100);
    Open();
    Press();
    world.StepSeconds(1.0);
    Release();
    const int32_t sent = hit->FakeGiven();
    EXPECT_GT(sent, 10);
    EXPECT_GT(FlyingBadges(), 0);
    EXPECT_FALSE(hit->IsFiring());
    world.StepSeconds(1.0);
    EXPECT_EQ(hit->FakeGiven(), sent) << "nothing left after the release";
    EXPECT_EQ(IslandDataModel::CurrentAreaPriceGiven().Value(), sent);
    EXPECT_EQ(DataModel::CurrentBadgeAmount().Value(), 100 - sent);
    EXPECT_EQ(manager->NewComingAmount(), 100 - sent);
    EXPECT_NEAR(Area(0, 0).Fill(), ExpectedFill(Area(0, 0), sent / 40.0f), 1e-5);
    EXPECT_EQ(FlyingBadges(), 0);
}

// Badges leave the balance only as they land: leaving the tab mid-hold takes none that never arrived.
TEST_F(IslandBuildingTest, LeavingTheIslandMidHoldTakesOnlyTheBadgesThatLanded) {
    Progress(0, 0, 0, 100);
    Open();
    Press();
    world.StepSeconds(1.0);
    ASSERT_GT(FlyingBadges(), 0);
    engine::AsyncOperation op = engine::SceneManager::UnloadSceneAsync(IslandScene::kSceneName);
    ASSERT_TRUE(world.StepUntil([&] { return op.isDone(); }, 100));
    engine::Input::ReleasePointer();
    world.StepSeconds(1.0);
    const int32_t paid = IslandDataModel::CurrentAreaPriceGiven().Value();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(DataModel::UsedBadgeAmount().Value(), paid);
    EXPECT_EQ(DataModel::CurrentBadgeAmount().Value(), 100 - paid);
}

TEST_F(IslandBuildingTest, TheFirstPressHidesTheHintTextAtOnceAndTheHandTwoSecondsLaterOnlyTheHandComesBack) {
    Progress(0, 0, 0, 50);
    Open();
    EXPECT_TRUE(hit->tutorialTextObj->activeInHierarchy());
    EXPECT_TRUE(hit->tutorialHand->activeInHierarchy());
    Press();
    Release();
    EXPECT_FALSE(hit->tutorialTextObj->activeSelf());
    EXPECT_TRUE(DataModel::IsIslandTutorialShowed().Value());
    world.StepSeconds(1.9);
    EXPECT_TRUE(hit->tutorialHand->activeSelf());
    world.StepSeconds(0.2);
    EXPECT_FALSE(hit->tutorialHand->activeSelf());
    // A later visit: the hand until the first press, never the text.
    Reopen();
    EXPECT_TRUE(hit->tutorialHand->activeInHierarchy());
    EXPECT_FALSE(hit->tutorialTextObj->activeSelf());
}

TEST_F(IslandBuildingTest, TheFirstBadgeRevealsTheAreaBeforeItLands) {
    Progress(0, 0, 0, 1);
    Open();
    AreaController& area = Area(0, 0);
    ASSERT_FALSE(IslandDataModel::IslandShowState().Item(0, 0));
    Press();
    EXPECT_TRUE(IslandDataModel::IslandShowState().Item(0, 0));
    EXPECT_EQ(IslandDataModel::CurrentAreaPriceGiven().Value(), 0) << "still flying";
    EXPECT_EQ(area.binaMesh->sharedMaterial()->name, "island0_area0_building");
    // The decorations pop up from flat.
    for (size_t k = 0; k < area.envTras.size(); ++k) EXPECT_FLOAT_EQ(area.envTras[k]->localScale().y, 0.0f) << k;
    Release();
    world.StepSeconds(0.3);
    EXPECT_TRUE(WearsOwn(area)) << Look(area);
    for (size_t k = 0; k < area.envTras.size(); ++k) {
        EXPECT_TRUE(area.envTras[k]->gameObject().activeSelf()) << k;
        EXPECT_NEAR(area.envTras[k]->localScale().y, area.envScales[k].y, 1e-4) << k;
    }
    EXPECT_EQ(IslandDataModel::CurrentAreaPriceGiven().Value(), 0);
    world.StepSeconds(0.5);
    EXPECT_EQ(IslandDataModel::CurrentAreaPriceGiven().Value(), 1);
}

// The opening check closes an area a restart finds paid (its rewards came with its last badge),
// measured against the price of the area being built.
TEST_F(IslandBuildingTest, TheCheckAtEnableClosesOnlyAnAreaPaidAtItsOwnPriceAndGrantsNothing) {
    struct Case {
        const char* what;
        int32_t given;
        int32_t areaAfter;
        int32_t givenAfter;
    };
    for (const Case& c : {Case{"above the first area's price, below its own", 20, 1, 20}, Case{"its own price", 50, 2, 0}}) {
        SCOPED_TRACE(c.what);
        DataModel::IslandAreaPrices().SetValue(ZeltaSDK::MakeArray2D<int32_t>(
            {{10, 50, 40, 40, 40}, {60, 60, 60, 60, 60}, {80, 80, 80, 80, 80}, {100, 100, 100, 100, 100},
             {120, 120, 120, 120, 120}, {200, 200, 200, 200, 200}}));
        Progress(0, 1, c.given, 0);
        DataModel::CurrentCupsAmount().SetValue(0);
        DataModel::GoldCount().SetValue(0);
        Open();
        EXPECT_EQ(IslandDataModel::CurrentAreaIndex().Value(), c.areaAfter);
        EXPECT_EQ(IslandDataModel::CurrentAreaPriceGiven().Value(), c.givenAfter);
        EXPECT_EQ(DataModel::CurrentCupsAmount().Value(), 0);
        EXPECT_EQ(DataModel::GoldCount().Value(), 0);
        EXPECT_EQ(hit->FakeGiven(), c.givenAfter);
        engine::AsyncOperation op = engine::SceneManager::UnloadSceneAsync(IslandScene::kSceneName);
        ASSERT_TRUE(world.StepUntil([&] { return op.isDone(); }, 100));
        world.Step();
    }
}

// Each visit: a completion in the backdrop view waits for the next visit to build again.
TEST_F(IslandBuildingTest, AfterTheLastIslandItsFifthAreaIsBuiltAgainWithItsRewardsEachTime) {
    Progress(5, 4, 0, 400);
    IslandDataModel::IslandState().SetItem(5, true);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round == 1)
            Open();
        else
            Reopen();
        Press();
        ASSERT_TRUE(world.StepUntil([&] { return DataModel::CurrentCupsAmount().Value() == 5 * round; }, 900));
        Release();
        world.StepSeconds(3.5);
        EXPECT_EQ(IslandDataModel::CurrentIslandIndex().Value(), 5);
        EXPECT_EQ(IslandDataModel::CurrentAreaIndex().Value(), 4);
        EXPECT_EQ(IslandDataModel::CurrentAreaPriceGiven().Value(), 0);
        EXPECT_EQ(hit->FakeGiven(), 0);
        // The screen stepped back to the backdrop; the hold area still builds.
        EXPECT_EQ(manager->MyState(), ShowState::PassiveMainScene);
    }
    EXPECT_EQ(DataModel::CurrentBadgeAmount().Value(), 0);
}

TEST_F(IslandBuildingTest, AnIconTakenAgainInFlightLosesItsLandingUntilTheNextVisit) {
    Progress(0, 0, 0, 10);
    Open();
    // Two icons for flights of 0.66 s at a badge per 50 ms: the third badge takes the first icon back,
    // and only each icon's last flight lands.
    auto& pool = UIItemSender::Instance->buildItemPool;
    pool.objects.resize(2);
    pool.Initialize();
    Press();
    world.StepSeconds(0.6);
    Release();
    world.StepSeconds(1.0);
    const int32_t sent = hit->FakeGiven();
    EXPECT_GT(sent, 2);
    EXPECT_EQ(IslandDataModel::CurrentAreaPriceGiven().Value(), 2);
    EXPECT_EQ(DataModel::CurrentBadgeAmount().Value(), 8);
    EXPECT_EQ(manager->NewComingAmount(), 10 - sent) << "counted as sent";
    Reopen();
    EXPECT_EQ(hit->FakeGiven(), 2);
}

TEST_F(IslandBuildingTest, SplashesPlayInTurnAndHideAfterTheirLifetime) {
    Open();
    SplashEffectPool& pool = *SplashEffectPool::instance();
    ASSERT_GE(pool.effects.size(), 2u);
    pool.PlayEffect({1, 2, 3});
    pool.PlayEffect({4, 5, 6});
    EXPECT_TRUE(pool.effects[0]->gameObject().activeSelf());
    EXPECT_TRUE(pool.effects[1]->isPlaying());
    EXPECT_EQ(pool.effects[1]->transform().position(), (engine::Vector3{4, 5, 6}));
    EXPECT_EQ(pool._effectNumber, 2);
    const float lifetime = pool.effects[0]->main().duration + pool.effects[0]->main().startLifetime;
    world.StepSeconds(lifetime + 0.1);
    EXPECT_FALSE(pool.effects[0]->gameObject().activeSelf());
    EXPECT_FALSE(pool.effects[1]->gameObject().activeSelf());
    // With no effects nothing plays and nothing fails.
    pool.effects.clear();
    pool.PlayEffect({0, 0, 0});
    EXPECT_TRUE(pool._effectCors.empty());
}

}  // namespace
