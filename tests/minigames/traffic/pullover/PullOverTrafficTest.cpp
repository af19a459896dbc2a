// A car's pass (speed bands, travel time, the radar's slow-down) and the radar's ray and aim.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "engine/time/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "minigames/traffic/pullover/NormalDriver.h"
#include "minigames/traffic/pullover/PullOverCar.h"
#include "minigames/traffic/pullover/PullOverRayController.h"
#include "minigames/traffic/pullover/PullOverSpeedIndicator.h"

namespace {

using Levels::PullOver::NormalDriver;
using Levels::PullOver::PullOverRayController;

class PullOverTrafficTest : public ::testing::Test {
protected:
    // Builds a car with the parts its methods reach for: a collider for the radar's ray and an
    // indicator with its fill image. The box is 1.5 high and centred at 0.75, so it stands on the
    // car's position and spans heights 0 to 1.5.
    PullOverCar& Car(const std::string& name, engine::Vector3 at) {
        auto& go = world.CreateObject(name);
        go.transform().SetPosition(at);
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.SetSize({5, 1.5f, 2});
        box.SetCenter({0, 0.75f, 0});
        auto& indicator = go.CreateChild("Indicator").AddComponent<PullOverSpeedIndicator>();
        indicator.countDownImg = engine::Ref<engine::Image>(&indicator.gameObject().CreateChild("Fill").AddComponent<engine::Image>());
        auto& car = go.AddComponent<PullOverCar>();
        car.indicator = engine::Ref<PullOverSpeedIndicator>(&indicator);
        return car;
    }
    NormalDriver& Driver() { return world.CreateObject("Driver").AddComponent<NormalDriver>(); }

    engine::testing::World world;
};

// The four speeds are the last and first of neighbouring bands: 59 to 60 switches the fine on and
// green to yellow, 79 to 80 turns yellow to red while the fine stays. Each case gets a new plate,
// so no colour is left over from the case before.
TEST_F(PullOverTrafficTest, SpeedBandsFineFromSixtyAndTurnRedAtEighty) {
    PullOverCar& car = Car("Car", {});
    struct Case {
        int speed;
        bool fined;
        engine::Color plate;
    };
    // The yellow is 235/255 and 4/255 in its green and blue parts, not a pure 1, 1, 0.
    const engine::Color green{0, 1, 0, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, red{1, 0, 0, 1};
    for (const Case& c : {Case{59, false, green}, Case{60, true, yellow}, Case{79, true, yellow}, Case{80, true, red}}) {
        SCOPED_TRACE(c.speed);
        auto& plate = world.CreateObject("Plate").AddComponent<engine::Image>();
        car.indicator->speedImage = engine::Ref<engine::Image>(&plate);
        car.SetIndicator(c.speed);
        EXPECT_EQ(car.shouldBeFined, c.fined);
        EXPECT_EQ(plate.color, c.plate);
    }
}

TEST_F(PullOverTrafficTest, TravelTimeIsFiveHundredFiftyOverTheSpeedButNeverBelowEightAndAHalf) {
    EXPECT_FLOAT_EQ(PullOverCar::TravelTime(50), 11.0f);
    EXPECT_FLOAT_EQ(PullOverCar::TravelTime(64), 550.0f / 64.0f);
    EXPECT_FLOAT_EQ(PullOverCar::TravelTime(65), 8.5f);
    EXPECT_FLOAT_EQ(PullOverCar::TravelTime(120), 8.5f);
}

// The upper bound of the integer Range is exclusive, so 90 and 91 leave 90 as the sole result. A
// driver's speed pair read as inclusive would be off by one.
TEST_F(PullOverTrafficTest, ADriverWithSpeedsNinetyAndNinetyOneAlwaysDrivesNinety) {
    for (int i = 0; i < 50; ++i) EXPECT_EQ(engine::Random::Range(90, 91), 90);
}

TEST_F(PullOverTrafficTest, AnUnseenPassLastsFourFifthsOfItsTravelTime) {
    // 110 km/h: T = 8.5 s, unseen 6.8 s. No controller: arriving just resets the divisor.
    PullOverCar& car = Car("Car", {});
    car.ActivateCar({0, 0, 0}, {10, 0, 0}, 110, &Driver());
    // The pop-in waits 0, 1 or 2 whole seconds; then the car moves.
    ASSERT_TRUE(world.StepUntil([&] { return car.transform().position().x > 0.0f; }, 400));
    // The clock starts at the first movement, because the random wait before it would otherwise
    // add up to two seconds to the measured pass.
    const double started = engine::Time::time();
    ASSERT_TRUE(world.StepUntil([&] { return car.transform().position().x >= 9.95f; }, 1000));
    EXPECT_NEAR(engine::Time::time() - started, 6.8, 0.1);
}

// The gun stands at height 1.5 and the aim hangs 12 units ahead of it, under a parent at the same
// height. An aim of 0, 0 therefore points level down the z axis.
class PullOverRadarTest : public PullOverTrafficTest {
protected:
    PullOverRadarTest() {
        auto& gun = world.CreateObject("Gun");
        gun.transform().SetPosition({0, 1.5f, 0});
        auto& space = world.CreateObject("AimSpace");
        space.transform().SetPosition({0, 1.5f, 12});
        aim = &space.CreateChild("Aim").transform();
        radar = &world.CreateObject("Radar").AddComponent<PullOverRayController>();
        radar->moveCube = engine::Ref<engine::Transform>(aim);
        radar->radarObject = engine::Ref<engine::Transform>(&gun.transform());
        radar->inputs = {-6, 6, -1.5f, 1.5f, 100, 10};
    }
    // Sets the aim directly, without going through the pointer. The y is relative to the parent's
    // 1.5, so -0.5 means a world height of 1.
    void AimAt(float x, float y) { aim->SetLocalPosition({x, y, 0}); }

    engine::Transform* aim = nullptr;
    PullOverRayController* radar = nullptr;
};

// The aims follow from the geometry. The car's near face is at z 9, where the ray towards -0.5 has
// dropped to 1.125 and hits the box; towards 1.5 it has risen to 2.625 and passes over. The sign's
// near face is at z 9.5, where an aim of -9.6 gives x -7.6, inside its -8.5 to -7.5.
TEST_F(PullOverRadarTest, TheRayTakesACarKeepsItOverANonCarAndReleasesItOnNothing) {
    PullOverCar& car = Car("Car", {0, 0, 10});
    car.isCarActive = true;
    auto& sign = world.CreateObject("Sign");
    sign.transform().SetPosition({-8, 0, 10});
    auto& box = sign.AddComponent<engine::BoxCollider>();
    box.SetSize({1, 4, 1});
    box.SetCenter({0, 2, 0});
    world.Step();

    AimAt(0, -0.5f);
    radar->CastAndDraw();
    ASSERT_EQ(radar->currentCar.Get(), &car);
    EXPECT_FLOAT_EQ(car.carSpeed, PullOverCar::kInSightSpeed);
    const float fill = car.indicator->countDown;
    EXPECT_GT(fill, 0.0f);

    AimAt(-9.6f, -0.5f);  // onto the sign
    radar->CastAndDraw();
    EXPECT_EQ(radar->currentCar.Get(), &car) << "a non-car keeps the car";
    EXPECT_FLOAT_EQ(car.indicator->countDown, fill) << "without advancing its tag";

    AimAt(0, 1.5f);  // over the road
    radar->CastAndDraw();
    EXPECT_FALSE(radar->currentCar);
    EXPECT_FLOAT_EQ(car.carSpeed, PullOverCar::kNormalSpeed);

    // No time is stepped between the casts, so a tag that began again from zero would come back to
    // about the first fill; going above it shows the progress was kept.
    AimAt(0, -0.5f);
    radar->CastAndDraw();
    EXPECT_GT(car.indicator->countDown, fill) << "the same car's tag goes on where it stopped";
}

// The car stays in the aim throughout, so the lock alone explains the missing car at 1.4 s and its
// capture by 1.6 s.
TEST_F(PullOverRadarTest, EveryStartLocksTheRadarForOneAndAHalfSeconds) {
    PullOverCar& car = Car("Car", {0, 0, 10});
    car.isCarActive = true;
    AimAt(0, -0.5f);
    radar->OnStart();
    world.StepSeconds(1.4);
    EXPECT_FALSE(radar->currentCar) << "locked: no cast";
    world.StepSeconds(0.2);
    EXPECT_EQ(radar->currentCar.Get(), &car);
    radar->CloseStageOne();
    EXPECT_TRUE(radar->isInputLocked);
}

TEST_F(PullOverRadarTest, TheTagOpensAfterAboutTwoThirdsOfASecondInSight) {
    PullOverCar& car = Car("Car", {0, 0, 10});
    car.isCarActive = true;
    AimAt(0, -0.5f);
    // Unlocked by hand to skip the start lock, so the 0.6 s and 0.7 s checks measure time in sight
    // alone.
    radar->isInputLocked = false;
    world.StepSeconds(0.6);
    EXPECT_FALSE(car.CanBePulled());
    world.StepSeconds(0.1);
    EXPECT_TRUE(car.CanBePulled());
}

TEST_F(PullOverRadarTest, TheAimDriftsWhileTheFingerRestsAndJumpsBackWhenItMoves) {
    radar->isInputLocked = false;
    AimAt(0, 0);
    // The press gets a step of its own, so the drag is measured from 1000: 900 is one unit down
    // and 901 is 0.99 down, which is the value expected at the end.
    engine::Input::PressPointer({500, 1000});
    world.Step();
    engine::Input::MovePointer({500, 900});  // one unit down
    world.StepSeconds(1.0);
    const float rested = aim->localPosition().y;
    EXPECT_LT(rested, -1.0f) << "the aim has reached the finger and slides on down";
    world.StepSeconds(2.0);
    EXPECT_LT(aim->localPosition().y, rested - 0.15f);
    engine::Input::MovePointer({500, 901});
    world.StepSeconds(0.5);
    EXPECT_NEAR(aim->localPosition().y, -0.99f, 0.12f) << "a moved finger puts the aim back under it (and it slides on)";
    // Input is reached through static calls and not through the world, so the finger is lifted
    // here to keep it from staying down for a later test.
    engine::Input::ReleasePointer();
    world.Step();
}

}  // namespace
