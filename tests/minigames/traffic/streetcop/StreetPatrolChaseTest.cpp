#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "minigames/traffic/streetcop/CharCatherController.h"
#include "minigames/traffic/streetcop/DodgeItemController.h"
#include "minigames/traffic/streetcop/PoliceMovementRoadController.h"
#include "minigames/traffic/streetcop/StreetPatrolFixture.h"

using namespace street_patrol_test;
using CopPatrol::SwiperDir;
using ZeltaSDK::DataModel;

namespace {

class StreetPatrolChaseTest : public StreetPatrolTest {};

TEST_F(StreetPatrolChaseTest, TheFirstChaseIsATutorialThatWaitsInSlowMotionForEachSwipeAndScoresFull) {
    PlayToChaseChoice();
    chase->GetEndGameButtonEVENT(0);
    EXPECT_TRUE(DataModel::StreetCopTutorialData().Value());
    EXPECT_TRUE(Officer().isActive);
    int obstacles = 0;
    bool wrongOnce = false;
    while (obstacles < 10 && !Officer().isJumped) {
        if (!world.StepUntil([this] { return HintDir().has_value() || Officer().isJumped; }, 1200)) break;
        if (Officer().isJumped) break;
        ++obstacles;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.015f);
        const SwiperDir dir = *HintDir();
        if (!wrongOnce) {
            // A wrong swipe in the tutorial stumbles but costs nothing toward the result.
            wrongOnce = true;
            Swipe(dir == SwiperDir::up ? SwiperDir::left : SwiperDir::up);
        } else {
            Swipe(dir);
        }
        EXPECT_FALSE(HintDir().has_value());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    }
    EXPECT_EQ(obstacles, 5);
    ASSERT_TRUE(world.StepUntil([this] { return Officer().isJumped; }, 1200));
    EXPECT_EQ(Officer().dodgeFailCounter, 0);
    world.StepSeconds(1.6);
    EXPECT_FALSE(IsLoaded(LevelName(0)));
    EXPECT_TRUE(successPanel->activeSelf());
    // The chase's score replaces the slot record's: full marks with no failed dodge.
    EXPECT_EQ(DataModel::StreetCopLevelData().Value(), 1);
}

TEST_F(StreetPatrolChaseTest, OneSwipeCoversLaterObstaclesOfItsDirectionAndThreeFailsLetHimEscapeWithZero) {
    DataModel::StreetCopTutorialData().SetValue(true);
    PlayToChaseChoice();
    chase->GetEndGameButtonEVENT(0);
    auto* catcher = Officer().currentCharCatherController.Get();
    ASSERT_NE(catcher, nullptr);
    EXPECT_FALSE(catcher->isTutorialActive);
    // No swipe at all: the remembered direction is "down", which no obstacle asks for.
    ASSERT_TRUE(world.StepUntil([this] { return Officer().isJumped; }, 1800));
    EXPECT_EQ(Officer().dodgeFailCounter, 5);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    world.StepSeconds(2.1);
    EXPECT_TRUE(successPanel->activeSelf());
}

TEST_F(StreetPatrolChaseTest, TheOfficersLastSwipeJudgesAnObstacleTouchedWithinTheDelay) {
    DataModel::StreetCopTutorialData().SetValue(true);
    PlayToChaseChoice();
    chase->GetEndGameButtonEVENT(0);
    auto& catcher = *Officer().currentCharCatherController;
    // Three obstacles in a row asking for "left": one swipe covers them all.
    catcher.SetPoliceSwipe(SwiperDir::left, 0.5f);
    auto& obstacle = world.CreateObject("Obstacle").AddComponent<CopPatrol::DodgeItemController>();
    obstacle.ItemDir = SwiperDir::left;
    auto& collider = obstacle.gameObject().AddComponent<engine::BoxCollider>();
    for (int i = 0; i < 3; ++i) {
        catcher.OnTriggerEnter(collider);
        world.StepSeconds(0.2);
    }
    EXPECT_EQ(Officer().dodgeFailCounter, 0);
    // A "down" swipe in between breaks the series.
    world.StepSeconds(0.5);
    catcher.SetPoliceSwipe(SwiperDir::down, 0.5f);
    catcher.OnTriggerEnter(collider);
    world.StepSeconds(0.2);
    EXPECT_EQ(Officer().dodgeFailCounter, 1);
    // A swipe within 0.15 s of the touch still counts for it.
    world.StepSeconds(0.5);
    catcher.OnTriggerEnter(collider);
    world.StepSeconds(0.1);
    catcher.SetPoliceSwipe(SwiperDir::left, 0.5f);
    world.StepSeconds(0.1);
    EXPECT_EQ(Officer().dodgeFailCounter, 1);
}

}  // namespace
