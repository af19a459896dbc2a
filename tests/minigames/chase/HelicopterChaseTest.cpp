// The helicopter chase in the shipped main scene, entered as the chase choice enters it: the
// take-off, the route's speed by the car's distance, the gun's damage stages, the catch meter, the
// second marker refusing a win, the rocket finish, and the fail with its headline.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/UIText.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/levels/LevelManager.h"
#include "minigames/chase/helicopter/HelicopterGameManager.h"
#include "minigames/chase/helicopter/HelicopterParts.h"
#include "minigames/chase/helicopter/HelicopterScene.h"

namespace helicopter_test {
namespace {

using namespace HelicopterLevel;
using ZeltaSDK::DataModel;

// Flies the helicopter chase from the level transition to its win or fail, with the parts reached
// through the manager that Enter stores in heli. Enter therefore has to come first in each test
// that uses the fixture; the route's speed is a plain function and is tested without it. Most
// tests call the trigger, particle or damage methods themselves, so that hits and counted steps
// are exact, and step the world only where time matters. The last test works the other way round
// and steers with a real finger drag until physics brings the car under the cone.
class HelicopterChaseTest : public result_panels_test::ResultPanelsTest {
protected:
    HelicopterChaseTest() {
        engine::SceneRegistry::Register(HelicopterScene::kSceneName, HelicopterScene::Build);
        world.StepSeconds(1.0);
    }

    // Works like the flow's own entry, with catch index 2 for the helicopter. It returns a
    // reference, so a missing manager throws, because an ASSERT cannot be used in a function that
    // returns a value.
    HelicopterGameManager& Enter(int32_t currentLevel) {
        DataModel::CurrentLevel().SetValue(currentLevel);
        LevelManager::instance()->SetCatchLevelData(2, false);
        transition->Show(Transition::LoadType::Catch, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        heli = engine::FindObjectOfType<HelicopterGameManager>();
        if (!heli) throw std::runtime_error("the helicopter chase did not load");
        return *heli;
    }
    engine::GameObject& Car() const { return heli->enemy->gameObject(); }
    engine::Collider& CarBody() const { return *Car().GetComponent<engine::Collider>(); }
    HelicopterCarDamage& Health() const { return *heli->enemyDamage; }
    HelicopterCatcher& Cone() const { return *heli->catcher; }
    template <class T>
    T& Part() const {
        // Inactive children are searched too, since some parts may be switched off at the time.
        // The part has to exist in the scene, as the result is dereferenced directly.
        return *heli->gameObject().GetComponentInChildren<T>(true);
    }

    HelicopterGameManager* heli = nullptr;
};

TEST(HelicopterRoute, TheSpeedFollowsTheSquaredDistanceAndStaysJustUnder1200) {
    struct Row {
        float d, speed;
    };
    // The first figure is a squared distance: 900 is 30 units, 1369 is 37, 1600 is 40 and 1681 is
    // 41. The car being farther off makes the route faster. At 1199.5 the speed passed in, 99,
    // comes back unchanged, so just under 1200 the route keeps what it had.
    for (const Row row : {Row{900, 15}, Row{1369, 25}, Row{1600, 30}, Row{1681, 45}, Row{1550, 30}, Row{1650, 45},
                          Row{1199.5f, 99}})
        EXPECT_FLOAT_EQ(HelicopterPathFollower::SpeedFor(row.d, 99.0f), row.speed) << row.d;
}

TEST_F(HelicopterChaseTest, TheTakeOffBlendsTheCameraFor1sThenTheRouteAndSteeringStart) {
    HelicopterGameManager& h = Enter(3);
    // The reset in the level's start began the take-off; run it again from here.
    h.ResetAll();
    HelicopterPathFollower& route = *h.helicopter;
    DragMovement& drag = Part<DragMovement>();
    // The two waits end at 0.9 s and 1.1 s, one on each side of the 1 s blend, so both an early
    // and a late start are caught.
    world.StepSeconds(0.9);
    EXPECT_FALSE(route.canMove);
    EXPECT_TRUE(drag.isInputLocked);
    EXPECT_FALSE(h.tutorial->activeSelf());
    world.StepSeconds(0.2);
    EXPECT_TRUE(route.canMove);
    EXPECT_FALSE(drag.isInputLocked);
    EXPECT_TRUE(h.tutorial->activeSelf());
    const engine::ThirdPersonFollow* third = Part<HelicopterTakeOff>().vcamThird.Get();
    ASSERT_NE(third, nullptr);
    // The camera has to rest exactly on the blend's target and not on a value just short of it.
    EXPECT_EQ(third->ShoulderOffset, (engine::Vector3{0.5f, 11.44f, -3.34f}));
    EXPECT_FLOAT_EQ(third->VerticalArmLength, -0.4f);
    EXPECT_EQ(h.tutorialText->text(), Text(HelicopterGameManager::kTutorialTextId));
}

TEST_F(HelicopterChaseTest, TheGunShowsMistAt70FireAt30AndTheFortiethHitWinsWithTheRocketOnce) {
    HelicopterGameManager& h = Enter(3);
    HelicopterDamageSender& gun = Part<HelicopterDamageSender>();
    // Forty hits use up 100 health, 2.5 each. Hit 12 leaves 70 and brings the mist, hit 28 leaves
    // 30 and brings the fire, and hit 40 leaves 0 and wins. Each hit is checked, so a stage that
    // comes one hit early or late fails.
    for (int hit = 1; hit <= 40; ++hit) {
        gun.OnParticleCollision(Car());
        EXPECT_EQ(Health().blackMist->activeSelf(), hit >= 12) << hit;
        EXPECT_EQ(Health().engineFire->activeSelf(), hit >= 28) << hit;
        EXPECT_EQ(h.IsThatState(HelicopterState::Win), hit >= 40) << hit;
    }
    // The rocket goes at the first physics step whose slow-motion timer has reached 0.4.
    float before = h.slowMoTimer;
    while (h.rocketsFired() == 0) {
        // Here before is the timer as it stood ahead of the latest step. If that step began at or
        // past kRocketAt and still fired nothing, this fails; the check after the loop rules out a
        // rocket that goes too soon.
        ASSERT_LT(before, HelicopterGameManager::kRocketAt);
        before = h.slowMoTimer;
        world.Step();
    }
    EXPECT_GE(h.slowMoTimer, HelicopterGameManager::kRocketAt);
    // Long enough for a second rocket to go if the first did not close the matter.
    world.StepSeconds(2.0);
    EXPECT_EQ(h.rocketsFired(), 1);
    ASSERT_TRUE(world.StepUntil([&] { return ads->InterstitialOnScreen() || Shown(kSuccess); }, 300));
    ads->CloseInterstitial();
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 300));
    EXPECT_FALSE(Shown(kFail));
}

TEST_F(HelicopterChaseTest, TheMeterCountsStepsInTheConeKeepsItsValueOutsideAndFillsToAWin) {
    HelicopterGameManager& h = Enter(3);
    HelicopterCatcher& cone = Cone();
    // The figures below rest on this maximum: 150 steps are half of 300 and show as 50/100.
    ASSERT_EQ(cone.maxCounter, 300);
    cone.OnTriggerEnter(CarBody());
    EXPECT_TRUE(cone.catchUI->activeSelf());
    // The world is not stepped in between, so exactly 150 steps are counted.
    for (int i = 0; i < 150; ++i) cone.OnTriggerStay(CarBody());
    cone.OnTriggerExit(CarBody());
    EXPECT_EQ(cone.value->text(), "50/100");
    EXPECT_FALSE(cone.catchUI->activeSelf());
    world.StepSeconds(0.5);
    EXPECT_EQ(cone.value->text(), "50/100") << "kept outside the cone";
    // Only the fleeing car counts.
    engine::GameObject& other = world.CreateObject("Other");
    // It carries a car's tag, so that the tag alone is shown not to be enough to fill the meter.
    other.tag = "Car";
    engine::Collider& traffic = other.AddComponent<engine::BoxCollider>();
    cone.OnTriggerStay(traffic);
    EXPECT_FLOAT_EQ(cone.counter, 150.0f);
    // These 150 continue from the kept 150 and reach 300, which fills the meter and wins in the
    // same call.
    for (int i = 0; i < 150; ++i) cone.OnTriggerStay(CarBody());
    EXPECT_EQ(cone.value->text(), "100/100");
    EXPECT_TRUE(h.IsThatState(HelicopterState::Win));
}

TEST_F(HelicopterChaseTest, PastTheSecondMarkerNoWinIsTakenAndTheFinishLosesWithAHelicopterHeadline) {
    HelicopterGameManager& h = Enter(0);
    Part<HelicopterFinish2>().OnTriggerEnter(CarBody());
    EXPECT_TRUE(h.isGonnaLose);
    // Twice the full health, so the car is certainly wrecked and only isGonnaLose can hold back
    // the win.
    Health().TakeDamage(200.0f);
    EXPECT_TRUE(h.IsThatState(HelicopterState::None)) << "a win refused after the second marker";
    Part<HelicopterFinish>().OnTriggerEnter(CarBody());
    EXPECT_TRUE(h.IsThatState(HelicopterState::Fail));
    // Checked at 2.8 s, just inside the wait, so a report that comes too early is noticed.
    world.StepSeconds(2.8);
    EXPECT_FALSE(Shown(kFail)) << "the report waits 3 s";
    ASSERT_TRUE(world.StepUntil([&] { return ads->InterstitialOnScreen() || Shown(kFail); }, 300));
    ads->CloseInterstitial();
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kFail); }, 300));
    std::vector<std::string> headlines;
    for (int32_t id : game->failPanel->heliLocalID) headlines.push_back(Text(id));
    EXPECT_NE(std::find(headlines.begin(), headlines.end(), game->failPanel->newTitle->text()), headlines.end());
    // A lost helicopter chase still moves level 0 on to 1, unlike the car rush, which leaves it at
    // 0.
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 1);
    world.StepSeconds(2.0);
    EXPECT_FALSE(engine::FindObjectOfType<HelicopterGameManager>()) << "unloaded behind the panel";
}

TEST_F(HelicopterChaseTest, TheConeTakesTheSteeredBodysPlaceAndTheShownMeterCountsTheCarUnderIt) {
    HelicopterGameManager& h = Enter(3);
    HelicopterCatcher& cone = Cone();
    DragMovement& drag = Part<DragMovement>();
    // The steering is locked during the 1 s take-off, and a drag made before its end would be
    // lost.
    world.StepSeconds(1.1);
    ASSERT_FALSE(drag.isInputLocked);
    EXPECT_TRUE(h.fillBar->activeSelf()) << "the meter comes up with the take-off's end";
    EXPECT_FLOAT_EQ(cone.counter, 0.0f);
    EXPECT_FALSE(cone.CarInside()) << "the car drives another lane than the route";

    // A finger drag to the right that the console's line asks for, held until the body has come over.
    const float across = h.helicopter->transform().InverseTransformPoint(Car().transform().position()).x -
                         cone.transform().localPosition().x;
    const float pixels = drag.DragPixelsFor(across);
    // The drag below runs to the right from x 300, so the distance has to be positive for the path
    // to make sense.
    ASSERT_GT(pixels, 0.0f);
    engine::Input::PressPointer({300, 900});
    world.Step();
    // The drag is spread over 60 steps, a sixtieth of the distance in each, like a moving finger
    // and not a jump.
    for (int i = 1; i <= 60; ++i) {
        engine::Input::MovePointer({300 + pixels * static_cast<float>(i) / 60.0f, 900});
        world.Step();
    }
    // The finger is held still for a second so that the body, which follows with a delay, can
    // arrive.
    world.StepSeconds(1.0);
    const float bodyX = drag.objectToDrag->localPosition().x;
    EXPECT_NEAR(cone.transform().localPosition().x, bodyX, 1e-4f);
    EXPECT_NEAR(bodyX, Car().transform().position().x, 0.3f);
    // Being in the right lane is not enough: the car also has to come level with the cone along
    // the road, so the time of the first count is left open.
    ASSERT_TRUE(world.StepUntil([&] { return cone.counter > 0.0f; }, 300)) << "the car never came under the cone";
    EXPECT_TRUE(cone.CarInside());
    EXPECT_TRUE(cone.catchUI->activeSelf());
    engine::Input::ReleasePointer();
    world.Step();
}

}  // namespace
}  // namespace helicopter_test
