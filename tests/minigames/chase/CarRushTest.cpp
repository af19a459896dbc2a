// The car rush in the shipped main scene, entered as the chase choice enters it: the crash-based
// success value, the chase zone's timer and speed pin, the one result per play, the endless road
// and the progress bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/levels/LevelManager.h"
#include "minigames/chase/rush/PlayerCarController.h"
#include "minigames/chase/rush/RushCars.h"
#include "minigames/chase/rush/RushGameManager.h"
#include "minigames/chase/rush/RushRoad.h"
#include "minigames/chase/rush/RushScene.h"

namespace car_rush_test {
namespace {

using namespace RushLevel2;
using ZeltaSDK::DataModel;

// Plays the car rush from the level transition to the result panel and checks what the player and
// the saved data end up with. A test calls Enter first, which loads the scene and stores its
// manager in rush; all the other helpers except Tap go through that pointer, so none of them may
// run earlier. Tap then starts the play. From there the tests put cars in place or call a
// component's method directly, step the world until the manager is in the wanted state, and read
// the outcome from the panels, the logs and DataModel.
class CarRushTest : public result_panels_test::ResultPanelsTest {
protected:
    // The scene's builder is registered under its name here so that the transition in Enter can
    // find it.
    CarRushTest() {
        engine::SceneRegistry::Register(RushScene::kSceneName, RushScene::Build);
        world.StepSeconds(1.0);
    }

    // The level number and the catch data are set before the transition is shown, since the load
    // works from them. Catch index 0 is the car rush. The gtest ASSERT macros need a void
    // function, so a missing manager throws instead: the test then fails at once and rush is never
    // dereferenced as null.
    RushGameManager& Enter(int32_t currentLevel) {
        DataModel::CurrentLevel().SetValue(currentLevel);
        DataModel::ChaseLevelIndex().SetValue(0);
        LevelManager::instance()->SetCatchLevelData(0, false);
        transition->Show(Transition::LoadType::Catch, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        rush = engine::FindObjectOfType<RushGameManager>();
        if (!rush) throw std::runtime_error("the car rush did not load");
        return *rush;
    }
    // The press and the release each get a step of their own, so that the game sees the pointer
    // down in one step and up in a later one.
    void Tap() {
        engine::Input::PressPointer({540, 1000});
        world.Step();
        engine::Input::ReleasePointer();
        world.Step();
    }
    PlayerCarController& Car() const { return *rush->player; }
    AiCar& Fleeing() const { return *rush->enemy; }
    Chaser& Zone() const { return *rush->chaser; }
    Crash& Crashes() const { return *rush->crash; }
    // The police car put just behind the fleeing car, so that the fleeing car stays in the zone.
    void BehindTheFleeingCar() const {
        // Only z is replaced, so the car keeps its lane and height. A world z is written into a
        // local position, so the 8 units hold only while the car's parent adds no offset, turn or
        // scale along the road.
        engine::Vector3 p = Car().transform().localPosition();
        p.z = Fleeing().transform().position().z - 8.0f;
        Car().transform().SetLocalPosition(p);
    }
    engine::Collider& Traffic(size_t i) const {
        // The true includes inactive cars, which keeps an index on the same car whether or not it
        // is switched on. An index past the last car throws from at() and fails the test.
        std::vector<MovingCars*> cars = rush->gameObject().GetComponentsInChildren<MovingCars>(true);
        return *cars.at(i)->GetComponent<engine::Collider>();
    }

    RushGameManager* rush = nullptr;
};

// One play: the indices passed to Traffic, and the success value the manager must report for them.
struct CrashRow {
    std::vector<size_t> contacts;  // traffic cars met, in order
    float success;
};
class CarRushCrashTest : public CarRushTest, public ::testing::WithParamInterface<CrashRow> {};

TEST_P(CarRushCrashTest, EveryTrafficContactCostsAThirdOfTheWinAndContactsAfterTheCatchAreFree) {
    const CrashRow row = GetParam();
    RushGameManager& r = Enter(4);
    // The same contacts are made twice, here before the tap and again in play, so a count that
    // started too early would show as a doubled crashCounter.
    for (size_t car : row.contacts) Crashes().Chrash(Traffic(car));
    EXPECT_EQ(Crashes().crashCounter, 0) << "no contact counts before the tap";
    Tap();
    ASSERT_TRUE(r.IsThatState(RushLevelEnum::Play));
    for (size_t car : row.contacts) Crashes().Chrash(Traffic(car));
    EXPECT_EQ(Crashes().crashCounter, static_cast<int>(row.contacts.size()));
    // No further steering is needed: left in the zone, the fleeing car is caught once the chase
    // timer has run.
    BehindTheFleeingCar();
    ASSERT_TRUE(world.StepUntil([&] { return r.IsThatState(RushLevelEnum::Finished); }, 200));
    EXPECT_NEAR(r.reportedSuccess(), row.success, 1e-5f);
    EXPECT_FALSE(Fleeing().chaseUI->activeSelf()) << "the label goes at the catch";
    // One more contact after the catch must change neither the counter nor the reported value,
    // which is read again below once the panel is up.
    Crashes().Chrash(Traffic(0));
    EXPECT_EQ(Crashes().crashCounter, static_cast<int>(row.contacts.size())) << "after the catch";
    // An interstitial may come before the success panel or not at all, so the wait ends on either
    // and the panel is then waited for on its own.
    ASSERT_TRUE(world.StepUntil([&] { return ads->InterstitialOnScreen() || Shown(kSuccess); }, 200));
    ads->CloseInterstitial();
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 200));
    EXPECT_NEAR(r.reportedSuccess(), row.success, 1e-5f);
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 5);
}

// Each contact costs 0.33: two leave 1 - 0.66 = 0.34 and three leave 0.01. A fourth would give
// -0.32, so the last row also checks that the value stops at 0.
INSTANTIATE_TEST_SUITE_P(NoneToFour, CarRushCrashTest,
                         ::testing::Values(CrashRow{{}, 1.0f}, CrashRow{{0}, 0.67f}, CrashRow{{0, 1}, 0.34f},
                                           CrashRow{{0, 1, 2}, 0.01f},
                                           // The same car met twice costs twice.
                                           CrashRow{{0, 1, 1, 2}, 0.0f}));

TEST_F(CarRushTest, TheFleeingCarAtTheFinishLosesInSlowMotionOnceWithAnAlcoholHeadline) {
    RushGameManager& r = Enter(0);
    Tap();
    // Read before the finish is reached, because the slow motion changes the fixed step and the
    // check below needs the normal one.
    const float startStep = Crashes().startFixedDeltaTime;
    // Two units short of the finish point along the road, so the car drives through the finish by
    // itself within the next steps.
    Fleeing().transform().SetPosition(rush->GetComponent<UIManager>()->finishPoint->position() - engine::Vector3{0, 1, 2});
    ASSERT_TRUE(world.StepUntil([&] { return r.IsThatState(RushLevelEnum::Failed); }, 30));
    EXPECT_TRUE(world.logs().Contains("Game Ended Cuz Finished"));
    world.StepSeconds(0.2);
    EXPECT_NEAR(engine::Time::timeScale(), 0.3f, 0.001f);
    // The fixed step shrinks with the time scale, which keeps physics as fine in slow motion as at
    // full speed: a step of 0.02 would become 0.006.
    EXPECT_NEAR(engine::Time::fixedDeltaTime(), startStep * 0.3f, 1e-6f);
    // A catch while the report waits wins nothing.
    Zone().Chase();
    EXPECT_TRUE(world.logs().Contains("a win after the play's result; ignored"));
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kFail); }, 300));
    // Any of the alcohol headlines may be picked, so the title is looked up among all their texts
    // and not compared with one.
    std::vector<std::string> headlines;
    for (int32_t id : game->failPanel->alcoholLocalID) headlines.push_back(Text(id));
    EXPECT_NE(std::find(headlines.begin(), headlines.end(), game->failPanel->newTitle->text()), headlines.end())
        << game->failPanel->newTitle->text();
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 0) << "the car rush leaves level 0 as it is";
    // Two more seconds give a wrongly accepted win time to show its panel, and the unloading time
    // to finish.
    world.StepSeconds(2.0);
    EXPECT_FALSE(Shown(kSuccess));
    EXPECT_FALSE(engine::FindObjectOfType<RushGameManager>()) << "unloaded behind the panel";
    // Enter set this to 0, so -1 shows that the choice was cleared after the play.
    EXPECT_EQ(DataModel::ChaseLevelIndex().Value(), -1);
    // The slow motion must not outlive the scene, or whatever is played next would run at 0.3
    // speed.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(CarRushTest, TheBrakingCarsReachingTheFinishAfterTheCatchLoseNothing) {
    RushGameManager& r = Enter(2);
    Tap();
    BehindTheFleeingCar();
    ASSERT_TRUE(world.StepUntil([&] { return r.IsThatState(RushLevelEnum::Finished); }, 200));
    // The car is moved up to the finish only after the catch, so the fail comes second and has to
    // be refused.
    Fleeing().transform().SetPosition(rush->GetComponent<UIManager>()->finishPoint->position() - engine::Vector3{0, 1, 2});
    world.StepSeconds(0.3);
    EXPECT_TRUE(world.logs().Contains("a fail after the play's result; ignored"));
    EXPECT_TRUE(r.IsThatState(RushLevelEnum::Finished));
    ASSERT_TRUE(world.StepUntil([&] { return ads->InterstitialOnScreen() || Shown(kSuccess); }, 200));
    ads->CloseInterstitial();
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 200));
    // The extra second is for a late fail panel, which would otherwise appear after the test had
    // ended.
    world.StepSeconds(1.0);
    EXPECT_FALSE(Shown(kFail));
}

TEST_F(CarRushTest, InTheZoneTheSpeedIsPinnedToTheFleeingCarsAndLeavingRestartsTheTimer) {
    RushGameManager& r = Enter(3);
    Tap();
    PlayerCarController& car = Car();
    BehindTheFleeingCar();
    // The pointer stays down throughout, so the player's car keeps trying to accelerate and only
    // the zone can hold it back.
    engine::Input::PressPointer({540, 1000});
    float fastest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        world.Step();
        // The highest speed of all 40 steps is kept, because a short burst above the limit would
        // not show in the last value.
        fastest = std::max(fastest, car.moveSpeed);
    }
    EXPECT_TRUE(car.isChasing);
    EXPECT_LE(fastest, r.aiSpeed + 1e-3f) << "held in the zone";
    EXPECT_GT(Zone().chaseTimer, 0.5f);
    EXPECT_TRUE(Zone().chasePanel->activeSelf());
    EXPECT_GT(Zone().chaseBar->fillAmount(), 0.0f);

    // Out of the zone: the timer is 0, the display gone and the ramp runs again.
    engine::Vector3 p = car.transform().localPosition();
    // Starting from about 8 units behind, this leaves the player's car nearly 50 units back, well
    // out of the zone.
    p.z -= 40.0f;
    car.transform().SetLocalPosition(p);
    world.Step();
    world.Step();
    EXPECT_FALSE(car.isChasing);
    EXPECT_FLOAT_EQ(Zone().chaseTimer, 0.0f);
    EXPECT_FALSE(Zone().chasePanel->activeSelf());
    // The pointer is lifted for one step so that the ramp is tested from a fresh press.
    engine::Input::ReleasePointer();
    world.Step();
    engine::Input::PressPointer({540, 1000});
    world.StepSeconds(0.5);
    EXPECT_GT(car.moveSpeed, r.aiSpeed) << "free to overtake again";
    engine::Input::ReleasePointer();
    EXPECT_TRUE(r.IsThatState(RushLevelEnum::Play));
}

TEST_F(CarRushTest, TheRoadNeverShowsAGapAndTheBarStaysFullPastTheFinish) {
    Enter(3);
    RoadManager& road = *rush->GetComponentInChildren<RoadManager>();
    ASSERT_EQ(road.roads.size(), 4u);
    EXPECT_FLOAT_EQ(road.zStart, 273.0f);
    engine::Transform& car = Car().transform();
    // FixedUpdate is called by hand and the world is not stepped, so nothing but the road reacts
    // to the car. The 2160 units are 30 tile lengths against four tiles, so each tile has to be
    // laid ahead again several times.
    for (float z = 0.0f; z < 72.0f * 30; z += 0.6f) {
        car.SetPosition({0, 0, z});
        road.FixedUpdate();
        std::vector<float> starts;
        for (const auto& tile : road.roads) starts.push_back(tile->localPosition().z);
        // Moving a tile ahead leaves the list out of road order, so the starts are sorted before
        // neighbours are compared.
        std::sort(starts.begin(), starts.end());
        for (size_t i = 1; i < starts.size(); ++i) ASSERT_FLOAT_EQ(starts[i] - starts[i - 1], 72.0f) << "at " << z;
        ASSERT_LE(starts.front(), z) << "the car is on the road at " << z;
        // Four tiles 72 apart span 216 from first start to last, so with the check above the first
        // start has to lie between z - 144 and z.
        ASSERT_GE(starts.back(), z + 72.0f) << "a tile is laid ahead at " << z;
    }

    UIManager& ui = *rush->GetComponent<UIManager>();
    const float start = ui.startZ, end = ui.endZ;
    ASSERT_LT(start, end);
    // The fill is the fleeing car's share of the way from startZ to endZ. The last row, 100 units
    // past the end, would exceed 1 without a limit.
    const std::vector<std::pair<float, float>> rows{{start, 0.0f}, {(start + end) / 2, 0.5f}, {end, 1.0f}, {end + 100, 1.0f}};
    for (const auto& [z, fill] : rows) {
        Fleeing().transform().SetPosition({0, 0, z});
        ui.FixedUpdate();
        EXPECT_NEAR(ui.finishBar->fillAmount(), fill, 1e-4f) << z;
    }
    EXPECT_EQ(ui.tapToPlay->text(), Text(UIManager::kTapToPlayId));
    EXPECT_EQ(ui.catching->text(), Text(UIManager::kCatchingId));
}

}  // namespace
}  // namespace car_rush_test
