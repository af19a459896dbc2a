/*
 * Checks the street patrol's rules as plain static functions, with no scene, frames or fixture, so
 * each test passes numbers in and compares what comes back. Together they cover a patrol from
 * start to finish: picking the layout and road, the camera's flight to an NPC, the score of the
 * decisions, and the lanes, swipes and score of the chase. The tests share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "minigames/traffic/streetcop/CamController.h"
#include "minigames/traffic/streetcop/CharController.h"
#include "minigames/traffic/streetcop/RandomizedRunRoadManager.h"
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"
#include "minigames/traffic/streetcop/StreetCop_UIManager.h"
#include "minigames/traffic/streetcop/SwipeDetector.h"

using CopPatrol::CamController;
using CopPatrol::CharController;
using CopPatrol::StreetCop_UIManager;
using CopPatrol::SwipeDetector;
using CopPatrol::SwiperDir;

namespace {

// Lets a case be written as a row of 0 and 1, where 1 is a slot decided rightly.
std::vector<bool> Slots(std::initializer_list<int> v) {
    std::vector<bool> out;
    for (int x : v) out.push_back(x != 0);
    return out;
}

// A right slot earns 1/n + 0.05 for n slots, so 0.3 with four and 0.25 with five. A count of -1
// gives 0 even when the slots are all true.
TEST(StreetPatrolRulesTest, TheScoreAddsAShareAndABonusPerRightSlotAndAPenaltyPerOtherClampedToOne) {
    struct Case {
        std::vector<bool> slots;
        int conversCount;
        float score;
    };
    for (const Case& c : {Case{Slots({1, 1, 1, 1}), 3, 1.0f},          // 4 x 0.3 = 1.2, clamped
                          Case{Slots({1, 1, 0, 1}), 3, 0.765f},        // 3 x 0.3 - 0.135
                          Case{Slots({1, 1, 1, 1, 0}), 3, 0.865f},     // one never decided: 4 x 0.25 - 0.135
                          Case{Slots({1, 0, 1, 0, 1}), 4, 0.48f},      // 3 x 0.25 - 2 x 0.135
                          Case{Slots({0, 0, 0}), 2, 0.0f},             // below 0, clamped
                          Case{Slots({1, 1, 1}), -1, 0.0f}}) {         // no encounter was ever opened
        EXPECT_NEAR(StreetCop_UIManager::ScoreOf(c.slots, c.conversCount), c.score, 1e-5f);
    }
    // The loop's tolerance would accept a value just over 1, so the clamped score is compared
    // exactly here.
    EXPECT_EQ(StreetCop_UIManager::ScoreOf(Slots({1, 1, 1, 1}), 3), 1.0f);
}

// The counter wraps around the layouts: 7 with 3 layouts gives 7 mod 3 = 1. A road of -1 falls
// back to the layout index, 6 mod 5 = 1, while a road of 2 is used as it is.
TEST(StreetPatrolRulesTest, TheLayoutFollowsTheCounterAndACarLayoutTakesItsRoadFromTheLayoutIndex) {
    EXPECT_EQ(StreetCop_GameManager::LayoutIndex(7, 3), 1);
    EXPECT_EQ(StreetCop_GameManager::LayoutIndex(8, 3), 2);
    EXPECT_EQ(StreetCop_GameManager::LayoutIndex(0, 3), 0);
    EXPECT_EQ(StreetCop_GameManager::RoadIndex(-1, 6, 5), 1);
    EXPECT_EQ(StreetCop_GameManager::RoadIndex(2, 6, 5), 2);
}

// Each failed dodge costs a third, and the score stays at 0 from the third on: five would
// otherwise give 1 - 5/3, below zero.
TEST(StreetPatrolRulesTest, TheChaseScoresByFailedDodgesAndThreeLetTheSuspectEscape) {
    EXPECT_FLOAT_EQ(CharController::ChaseScore(0), 1.0f);
    EXPECT_NEAR(CharController::ChaseScore(1), 0.667f, 1e-3f);
    EXPECT_NEAR(CharController::ChaseScore(2), 0.333f, 1e-3f);
    EXPECT_EQ(CharController::ChaseScore(3), 0.0f);
    EXPECT_EQ(CharController::ChaseScore(5), 0.0f);
}

TEST(StreetPatrolRulesTest, ASwipeIsHorizontalOnlyWhenItsXIsLargerAndUpIsPositiveY) {
    struct Case {
        engine::Vector2 movement;
        SwiperDir dir;
    };
    // The last two cases are ties: with x and y equally large the swipe counts as vertical, and
    // the sign of y picks up or down.
    for (const Case& c : {Case{{50, 10}, SwiperDir::right}, Case{{-50, 10}, SwiperDir::left}, Case{{10, 50}, SwiperDir::up},
                          Case{{10, -50}, SwiperDir::down}, Case{{30, 30}, SwiperDir::up}, Case{{-30, -30}, SwiperDir::down}})
        EXPECT_EQ(SwipeDetector::DirectionOf(c.movement), c.dir) << c.movement.x << "," << c.movement.y;
}

TEST(StreetPatrolRulesTest, ThePlacersCycleThroughOneOrderOfTheLanes) {
    EXPECT_EQ(RandomizedRunRoadManager::CycleLanes({2, 0, 1}, 7), (std::vector<int32_t>{2, 0, 1, 2, 0, 1, 2}));
    // The order is random, so only its pattern is checked: three different lanes, then the same
    // three again.
    const auto lanes = RandomizedRunRoadManager::GenerateRandomArray(2, 6);
    ASSERT_EQ(lanes.size(), 6u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lanes[i], lanes[i + 3]);
    EXPECT_NE(lanes[0], lanes[1]);
    EXPECT_NE(lanes[1], lanes[2]);
    EXPECT_NE(lanes[0], lanes[2]);
}

TEST(StreetPatrolRulesTest, TheFocusFlightStopsShortOfTheNpcAlongTheLineToThePointAboveHim) {
    // 10 units away horizontally, offset 3: 7 units along the line to the point above him.
    const engine::Vector3 camera{0, 1.6f, 0};
    // Raised by 1.6, the NPC's point is level with the camera, so only z changes.
    const engine::Vector3 npc{0, 0, 10};
    const engine::Vector3 target = CamController::FocusTarget(camera, npc, 1.6f, 3.0f);
    EXPECT_NEAR(target.z, 7.0f, 1e-4f);
    EXPECT_NEAR(target.y, 1.6f, 1e-4f);
    EXPECT_NEAR(engine::Vector3::Distance(camera, target), 7.0f, 1e-4f);
}

}  // namespace
