// The weighted draw of a day's drivers and the car queue's redraw of flagged ones.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/World.h"
#include "minigames/traffic/pullover/NormalDriver.h"
#include "minigames/traffic/pullover/PullOverCar.h"
#include "minigames/traffic/pullover/PullOverCarController.h"
#include "minigames/traffic/pullover/RoleDistributor.h"

namespace {

using Levels::PullOver::Driver;
using Levels::PullOver::NormalDriver;
using Levels::PullOver::PullOverDayDrivers;
using Levels::PullOver::RoleDistributor;

// Builds pools of drivers from plain weights, so a test can work out by hand which driver each
// drawn number belongs to.
class RoleDistributorTest : public ::testing::Test {
protected:
    // One day per list of weights.
    RoleDistributor& Roles(const std::vector<std::vector<int>>& days) {
        auto& go = world.CreateObject("Roles");
        auto& roles = go.AddComponent<RoleDistributor>();
        for (size_t d = 0; d < days.size(); ++d) {
            PullOverDayDrivers day;
            for (int w : days[d]) {
                auto& driver = go.CreateChild("Driver").AddComponent<NormalDriver>();
                driver.weight = w;
                day.drivers.emplace_back(&driver);
            }
            roles.dayDrivers.push_back(day);
        }
        return roles;
    }
    static Driver& At(RoleDistributor& roles, int day, int i) { return *roles.dayDrivers[day].drivers[i]; }

    // Counts by pointer, so a null result would show up as a key of its own. Reading a missing
    // driver with [] adds it with a count of 0, which is why absence is checked with count().
    std::map<Driver*, int> Draws(RoleDistributor& roles, int n) {
        std::map<Driver*, int> counts;
        for (int i = 0; i < n; ++i) ++counts[roles.GetRandomDriverRole()];
        return counts;
    }

    engine::testing::World world;
};

// The weights 1, 0 and 3 give running sums of 1, 1 and 4. Number 1 goes to the first driver and 2
// to 4 to the third; the middle one adds nothing to the sum and can't be reached. Over 4000 draws
// that means about 1000 and 3000, with 120 allowed for chance.
TEST_F(RoleDistributorTest, ThePlainTotalClearsTheFlagsAndDrawsByWeight) {
    RoleDistributor& roles = Roles({{1, 0, 3}});
    At(roles, 0, 2).SetIsSelectedPreviously(true);
    roles.ResetController(0, false);
    EXPECT_EQ(roles.totalWeight, 4);
    EXPECT_FALSE(At(roles, 0, 2).GetIsSelectedPreviously());
    auto counts = Draws(roles, 4000);
    EXPECT_EQ(counts.count(&At(roles, 0, 1)), 0u) << "a weight of 0 is never drawn";
    EXPECT_NEAR(counts[&At(roles, 0, 0)], 1000, 120);
    EXPECT_NEAR(counts[&At(roles, 0, 2)], 3000, 120);
}

TEST_F(RoleDistributorTest, TheForcedTotalLeavesFlaggedWeightsOutButTheWalkStillReturnsThem) {
    // The flagged first driver alone reaches every number of the shortened range.
    RoleDistributor& roles = Roles({{3, 1}});
    At(roles, 0, 0).SetIsSelectedPreviously(true);
    roles.ResetController(0, true);
    // 3 + 1 less the flagged 3. The range shrinks to the number 1, which the first driver's
    // running sum of 3 already covers, so the unflagged driver is never reached.
    EXPECT_EQ(roles.totalWeight, 1);
    EXPECT_TRUE(At(roles, 0, 0).GetIsSelectedPreviously());
    auto counts = Draws(roles, 200);
    EXPECT_EQ(counts[&At(roles, 0, 0)], 200);
}

// Day 0 has a single driver of weight 2, and flagging it leaves nothing to total. The draw must
// still return a driver and not null. The second day's 5 and 1 must not enter the total.
TEST_F(RoleDistributorTest, AForcedTotalOfZeroAlwaysDrawsTheFirstDriver) {
    RoleDistributor& roles = Roles({{2}, {5, 1}});
    At(roles, 0, 0).SetIsSelectedPreviously(true);
    roles.ResetController(0, true);
    EXPECT_EQ(roles.totalWeight, 0);
    EXPECT_EQ(Draws(roles, 50)[&At(roles, 0, 0)], 50);
}

TEST_F(RoleDistributorTest, TiesInTheRunningSumGoToTheEarlierDriver) {
    // Weights 1 and 1: the number 1 belongs to the first, 2 to the second, nothing else is drawn.
    RoleDistributor& roles = Roles({{1, 1}});
    roles.ResetController(0, false);
    auto counts = Draws(roles, 1000);
    // Exactly two keys also rules out a null draw, which would have been a third.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[&At(roles, 0, 0)], 500, 80);
}

// Day 7 over three pools is 7 % 3 = 1, the second pool. With the pools cleared there is nothing to
// wrap around, and the draw gives null instead of dividing by zero.
TEST_F(RoleDistributorTest, TheDayWrapsAroundThePoolsAndNoDaysDrawNothing) {
    RoleDistributor& roles = Roles({{1}, {1}, {1}});
    roles.currentDay = 7;
    EXPECT_EQ(roles.CurrentDay(), &roles.dayDrivers[1]);
    roles.ResetController(7, false);
    EXPECT_EQ(roles.GetRandomDriverRole(), &At(roles, 1, 0));
    roles.dayDrivers.clear();
    EXPECT_EQ(roles.GetRandomDriverRole(), nullptr);
}

TEST_F(RoleDistributorTest, TheQueueKeepsTheLastOfFortyOneDrawsWhenOnlyTheFlaggedDriverComesUp) {
    RoleDistributor& roles = Roles({{4}});
    Driver& only = At(roles, 0, 0);
    // Flagged before a forced reset, because a plain one would clear the flag again and the first
    // draw would be accepted.
    only.SetIsSelectedPreviously(true);
    roles.ResetController(0, true);

    // Two cars and two lanes, running in opposite directions, let the reset launch both carA and
    // carB. As the sole driver stays flagged, redrawing has to stop at a limit or the launch would
    // never end.
    auto& road = world.CreateObject("Traffic");
    auto& traffic = road.AddComponent<PullOverCarController>();
    traffic.driverManager = engine::Ref<RoleDistributor>(&roles);
    traffic.carStartPositions = {engine::Vector3{0, 0, 0}, engine::Vector3{0, 0, 5}};
    traffic.carEndPositions = {engine::Vector3{10, 0, 0}, engine::Vector3{-10, 0, 5}};
    for (int i = 0; i < 2; ++i) {
        auto& car = road.CreateChild("Car").AddComponent<PullOverCar>();
        traffic.carArray.emplace_back(&car);
    }
    // Every one of the 41 draws of each launch yields the flagged driver; the last is kept.
    traffic.ResetController();
    ASSERT_TRUE(traffic.carA);
    EXPECT_EQ(traffic.carA->GetDriver(), &only);
    EXPECT_EQ(traffic.carB->GetDriver(), &only);
}

}  // namespace
