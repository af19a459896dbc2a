// The motorcycle chase in the shipped main scene, entered as a chase (catch scene 3): the catch
// meter, the bike's speed rules, the results it reaches (one per play), the kick cinematic and the
// traffic's swerve after the win.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "core/tolvi/RagdollController.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/levels/EndGameSelection.h"
#include "flow/levels/LevelManager.h"
#include "minigames/chase/moto/MotoLevelManager.h"
#include "minigames/chase/moto/MotoParts.h"
#include "minigames/chase/moto/MotoPathFollower.h"
#include "minigames/chase/moto/MotoScene.h"
#include "minigames/chase/moto/MotoWinController.h"
#include "minigames/chase/moto/PlayerMotoController.h"

namespace moto_test {
namespace {

using namespace MotoLevel;
using ZeltaSDK::DataModel;

// Catch scene that Enter hands to the level manager. It is separate from ChaseLevelIndex, which
// Enter sets to 2 and which a lost motorcycle chase leaves at 2.
constexpr int32_t kMotoCatchIndex = 3;

// Loads the chase into the shipped scene and keeps its manager in moto, which the accessors below
// dereference unchecked, so Enter or EnterAndStart has to come first in a test. Tests drive the
// chase in two ways: by stepping the world, or by calling the physics callbacks directly when the
// number of contacts must be exact.
class MotoChaseTest : public result_panels_test::ResultPanelsTest {
protected:
    // The scene builder is registered before Enter starts the transition that loads the chase. The
    // second of stepping lets the main scene run before a test touches its singletons.
    MotoChaseTest() {
        engine::SceneRegistry::Register(MotoScene::kSceneName, MotoScene::Build);
        world.StepSeconds(1.0);
    }

    // The level values and the catch scene are set before the transition is shown, because the
    // load begins there. Returns once the cover is gone, with the chase in its Wait state and no
    // tap given yet.
    MotoLevelManager& Enter(int32_t currentLevel) {
        DataModel::CurrentLevel().SetValue(currentLevel);
        DataModel::ChaseLevelIndex().SetValue(2);
        LevelManager::instance()->SetCatchLevelData(kMotoCatchIndex, false);
        transition->Show(Transition::LoadType::Catch, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        moto = engine::FindObjectOfType<MotoLevelManager>();
        // Throws because gtest's fatal assertions work only in functions returning void, and going
        // on with a null manager would crash the test.
        if (!moto) throw std::runtime_error("the motorcycle chase did not load");
        return *moto;
    }
    PlayerMotoController& Bike() const { return *moto->motoController; }
    MotoChaser& Zone() const { return *moto->chaser; }
    MotoPathFollower& Fleeing() const { return *moto->enemy; }
    MotoWinController& Cinematic() const { return *moto->win; }
    // The press and the release each get a step of their own, so the game sees the pointer down in
    // one frame and up in a later one. Each tap therefore adds two steps to a test's timing.
    void Tap() {
        engine::Input::PressPointer({540, 1000});
        world.Step();
        engine::Input::ReleasePointer();
        world.Step();
    }
    MotoLevelManager& EnterAndStart(int32_t currentLevel) {
        Enter(currentLevel);
        Tap();
        EXPECT_TRUE(moto->IsThatState(MotoState::Play));
        return *moto;
    }
    // A collider with that tag for contacts passed by hand, far from the road so that the world's
    // own steps do not meet it.
    engine::Collider& Body(const std::string& tag) {
        engine::GameObject& go = world.CreateObject("Contact_" + tag);
        go.transform().SetPosition({500, -200, 0});
        // Callbacks receive the collider and can reach this tag through its object. The collider
        // is left solid; a test that needs a trigger switches it afterwards.
        go.tag = tag;
        return go.AddComponent<engine::BoxCollider>();
    }
    // Only the collider is filled in. The contact keeps a pointer to it, so the collider must
    // outlive the contact.
    static engine::Collision ContactWith(engine::Collider& other) {
        engine::Collision contact;
        contact.collider = &other;
        return contact;
    }
    // The zone's stays of `seconds` of fixed steps, without running the world.
    void Stay(engine::Collider& other, float seconds) {
        // The cast truncates, so half a step is added to round to the nearest count: with 0.02 s
        // steps one second gives 50 calls even if the division comes out at 49.99.
        const int steps = static_cast<int>(seconds / engine::Time::fixedDeltaTime() + 0.5f);
        for (int i = 0; i < steps; ++i) Zone().OnTriggerStay(other);
    }
    std::string Meter() const { return Zone().fillValue->text(); }
    // Collects the texts of the listed ids as a set, so that a test can check the shown headline
    // is one of them without knowing which one was picked.
    std::set<std::string> MotorHeadlines() const {
        std::set<std::string> lines;
        for (int32_t id : game->failPanel->motorLocalID) lines.insert(Text(id));
        return lines;
    }

    // Null until Enter. The object goes away when the chase is unloaded, so tests that check the
    // unloading search for a manager again and do not use this pointer.
    MotoLevelManager* moto = nullptr;
};

// Calls the zone's enter, stay and exit by hand, so the meter grows by a known number of fixed
// steps. The world is stepped only for the taps and for the one check that an empty zone does not
// win.
TEST_F(MotoChaseTest, TheMeterFillsInTheZoneKeepsItsValueOutsideAndAFullMeterWinsAtTheNextStay) {
    Enter(3);
    engine::Collider& bike = *Fleeing().GetComponent<engine::Collider>();
    // Before the first tap nothing fills.
    Zone().OnTriggerEnter(bike);
    // A full second of stays, the same amount that gives 40/100 further down, so the zero comes
    // from the Wait state and not from too short a stay.
    Stay(bike, 1.0f);
    EXPECT_EQ(Meter(), "0/100");
    Zone().OnTriggerExit(bike);
    Tap();

    Zone().OnTriggerEnter(bike);
    EXPECT_TRUE(Bike().isChasing);
    EXPECT_TRUE(Zone().catchUI->activeSelf());
    EXPECT_FALSE(Zone().suspectUI->activeSelf());
    // Maximum 10, 4 a second: 40/100 after one second.
    Stay(bike, 1.0f);
    EXPECT_EQ(Meter(), "40/100");
    EXPECT_NEAR(Zone().fillBar->fillAmount(), 0.4f, 1e-4f);

    Zone().OnTriggerExit(bike);
    EXPECT_FALSE(Bike().isChasing);
    EXPECT_FALSE(Zone().catchUI->activeSelf());
    EXPECT_FALSE(Zone().suspectUI->activeSelf()) << "the label stays hidden";
    EXPECT_NEAR(Zone().catchTimer, 4.0f, 1e-3f) << "kept on leaving";

    // A traffic car or a road trigger passing through the zone is no fleeing rider.
    engine::Collider& trigger = Body("EnemyCar");
    trigger.SetIsTrigger(true);
    // One collider is solid with another tag, the other carries the tag EnemyCar but is a trigger.
    // Neither may raise the timer above 4 or set isChasing, so the tag alone is not enough and
    // neither is being solid.
    for (engine::Collider* other : {&Body("Car"), &trigger}) {
        Zone().OnTriggerEnter(*other);
        Zone().OnTriggerStay(*other);
    }
    EXPECT_NEAR(Zone().catchTimer, 4.0f, 1e-3f);
    EXPECT_FALSE(Bike().isChasing);

    Zone().OnTriggerEnter(bike);
    // Stops at the first stay that reaches the maximum. From 4 to 10 at 4 a second takes 1.5 s,
    // about 75 steps of 0.02 s; the bound of 200 turns a meter that never fills into a failed
    // expectation instead of an endless loop.
    for (int i = 0; i < 200 && Zone().catchTimer < Zone().catchValue; ++i) Zone().OnTriggerStay(bike);
    EXPECT_EQ(Meter(), "100/100");
    EXPECT_TRUE(moto->IsThatState(MotoState::Play)) << "full, but the win waits for the next stay";
    Zone().OnTriggerExit(bike);
    world.Step();
    EXPECT_TRUE(moto->IsThatState(MotoState::Play)) << "an empty zone does not win";
    // The timer was already full before this call, so this single stay does nothing but turn the
    // full meter into the win.
    Zone().OnTriggerStay(bike);
    EXPECT_TRUE(moto->IsThatState(MotoState::Win));

    // A reset empties it again and shows the label.
    moto->ResetAll();
    EXPECT_EQ(Meter(), "0/100");
    EXPECT_FALSE(Zone().catchUI->activeSelf());
    EXPECT_TRUE(Zone().suspectUI->activeSelf());
    EXPECT_TRUE(moto->IsThatState(MotoState::Wait));
}

// Goes through the speed rules in order: no touch, a hold, a release, then a place close behind.
// The last part checks the steering formula on its own, without stepping the world.
TEST_F(MotoChaseTest, HoldingStillNeverSpeedsUpAHoldFarBehindDoesAndCloseByTheSpeedFallsToItsMinimum) {
    MotoLevelManager& m = EnterAndStart(3);
    PlayerMotoController& bike = Bike();
    world.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(bike.moveSpeed, bike.minSpeed) << "no drag, no acceleration";
    // distance holds the squared gap, hence the comparison with a squared limit. It also makes
    // sure the hold that follows starts far enough away to accelerate.
    EXPECT_GT(bike.distance, PlayerMotoController::kAccelerateSqrDistance);

    engine::Input::PressPointer({540, 1400});
    world.StepSeconds(0.5);
    EXPECT_TRUE(bike.isInputDown);
    EXPECT_GT(bike.moveSpeed, bike.minSpeed + 5.0f) << "held far behind";
    EXPECT_LE(bike.moveSpeed, bike.maxSpeed);
    engine::Input::ReleasePointer();
    world.Step();
    // Read one step after the release, so that the step which handles the release is not counted
    // as a change of speed.
    const float released = bike.moveSpeed;
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(bike.moveSpeed, released) << "a release keeps the speed while far";

    // Close behind the fleeing bike the speed falls toward the minimum.
    bike.transform().SetPosition(Fleeing().transform().position() - engine::Vector3{0, 0, 3.0f});
    // Three units behind gives a squared distance of 9, well below the slow-down limit of 30.
    // Starting at the maximum, a single FixedUpdate must lower the speed without dropping it
    // straight to the minimum.
    bike.moveSpeed = bike.maxSpeed;
    bike.FixedUpdate();
    EXPECT_LT(bike.distance, PlayerMotoController::kSlowDownSqrDistance);
    EXPECT_LT(bike.moveSpeed, bike.maxSpeed);
    EXPECT_GT(bike.moveSpeed, bike.minSpeed);
    (void)m;

    // Steering: the target's x follows the drag, shifted by the limits' width and clamped.
    bike.inputStartPos = {500, 1000, 0};
    bike.objectStartPos = {0, 0.247f, 0};
    // The expected x is (pointerX - 500) / 100 - 0.09, clamped to the limits. For 700 that is 2 -
    // 0.09 = 1.91; for 3000 it is 24.91, cut to 4.5.
    struct Case {
        float pointerX, x;
    };
    // Limits -4.5..4.5 and 100 pixels a unit: the width 9 shifts by 0.09.
    for (const Case c : {Case{500, -0.09f}, Case{700, 1.91f}, Case{300, -2.09f}, Case{3000, 4.5f}, Case{-3000, -4.5f}}) {
        SCOPED_TRACE(c.pointerX);
        EXPECT_NEAR(bike.DragTarget({c.pointerX, 1000, 0}).x, c.x, 1e-4f);
    }
}

// Calls the slowing rule and the drag rule directly for gaps on both sides of each limit, so no
// world step moves the bikes between placing them and checking the result.
TEST_F(MotoChaseTest, TheSpeedRulesUseSquaredDistancesThirtyAndThirtyFive) {
    EnterAndStart(3);
    PlayerMotoController& bike = Bike();
    engine::Transform& fleeing = Fleeing().transform();
    struct Case {
        float squared;
        bool slows, accelerates;
    };
    // Below 30 the bike slows and above 35 a drag accelerates it. Between the two, at 30.5 and
    // 34.5, neither rule touches the speed.
    for (const Case c : {Case{29.5f, true, false}, Case{30.5f, false, false}, Case{34.5f, false, false},
                         Case{35.5f, false, true}}) {
        SCOPED_TRACE(c.squared);
        // The whole gap lies along z, so a square root gives the wanted squared distance: 29.5
        // puts the bike about 5.43 units behind.
        bike.transform().SetPosition(fleeing.position() - engine::Vector3{0, 0, std::sqrt(c.squared)});
        // 18 has to lie strictly between the minimum and maximum speed, otherwise a clamp could
        // hide a change in either direction.
        bike.moveSpeed = 18.0f;
        bike.isChasing = false;
        bike.accelerationTimer = 0.0f;
        // Refreshes bike.distance for the new position as well as applying the slowing rule;
        // nothing else updates it here, as the world is not stepped.
        bike.LockMoveSpeedToEnemy();
        EXPECT_NEAR(bike.distance, c.squared, 1e-2f);
        EXPECT_EQ(bike.moveSpeed < 18.0f, c.slows);
        // Put back to 18, so that any slowing from the call above does not count in the
        // acceleration check.
        bike.moveSpeed = 18.0f;
        bike.isInputDown = true;
        bike.OnMouseInputDrag();
        EXPECT_EQ(bike.moveSpeed > 18.0f, c.accelerates);
    }
    // In the zone the ramp stops and restarts from zero.
    bike.moveSpeed = 18.0f;
    bike.isChasing = true;
    // A ramp already half a second in shows that isChasing clears the timer, not merely that it
    // stops counting.
    bike.accelerationTimer = 0.5f;
    bike.Acceleration(bike.maxSpeed);
    EXPECT_FLOAT_EQ(bike.moveSpeed, 18.0f);
    EXPECT_FLOAT_EQ(bike.accelerationTimer, 0.0f);
}

// One way to lose. The flag crash picks which callback is called first and which physical effects
// are expected; cause is only a readable label.
struct FailRow {
    const char* cause;
    bool crash;
};
class MotoChaseFailTest : public MotoChaseTest, public ::testing::WithParamInterface<FailRow> {};

// Plays each cause first, then the other cause and a catch, to show that the first result stands.
// It then follows the delayed report to the fail panel and the unloading, at level 0, where the
// tank chase by contrast moves the level on to 1.
TEST_P(MotoChaseFailTest, ATrafficContactOrTheFinishLosesOnceWithAMotorHeadline) {
    const FailRow row = GetParam();
    Enter(0);
    engine::Collider& car = Body("Car");
    PlayerMotoController& bike = Bike();
    MotoCrash& crash = *bike.GetComponent<MotoCrash>();
    // A contact before the first tap does nothing.
    crash.OnCollisionEnter(ContactWith(car));
    EXPECT_TRUE(moto->IsThatState(MotoState::Wait));
    EXPECT_TRUE(crash.crashCollider->enabled());
    Tap();

    // The finish is met by the MotoFinish on the fleeing bike: the chase is lost when the fleeing
    // rider gets there, not when the player does.
    engine::Collider& finish = Body("Finish");
    finish.SetIsTrigger(true);
    MotoFinish& end = *Fleeing().GetComponent<MotoFinish>();
    if (row.crash) crash.OnCollisionEnter(ContactWith(car));
    else end.OnTriggerEnter(finish);
    EXPECT_TRUE(moto->IsThatState(MotoState::Fail));
    // Only a crash releases the physics body: its constraints go, gravity is on, and the model
    // leaves the bike's hierarchy. Losing at the finish does none of this.
    if (row.crash) {
        EXPECT_FALSE(crash.crashCollider->enabled());
        EXPECT_TRUE(crash.motor->useGravity());
        EXPECT_EQ(crash.motor->constraints(), engine::RigidbodyConstraints::None);
        EXPECT_EQ(bike.activeModel->parent(), nullptr) << "the officer flies off";
        EXPECT_FALSE(bike.GetComponent<MotoCrash>()->animators[0]->enabled());
    }
    // The other cause, and the catch, afterwards change nothing.
    if (row.crash) end.OnTriggerEnter(finish);
    else crash.OnCollisionEnter(ContactWith(car));
    // After a crash the collider is still off. After a finish it is still on, which shows that the
    // late contact did not run the crash at all.
    EXPECT_TRUE(crash.crashCollider->enabled() != row.crash);
    // This is the call that wins in the cinematic tests. Here it comes after a fail, so the state
    // must stay as it is and the log must record the refusal.
    moto->GameFinished();
    EXPECT_TRUE(moto->IsThatState(MotoState::Fail));
    EXPECT_TRUE(world.logs().Contains("after the play's result; ignored"));

    // The fleeing bike and the traffic ride on after a fail.
    const float ridden = Fleeing().distanceTravelled;
    world.StepSeconds(0.5);
    EXPECT_GT(Fleeing().distanceTravelled, ridden);

    // Together with the 0.5 s above this makes 2.8 s since the fail, just short of the report's
    // delay. The wait below then allows up to 60 steps for the panel.
    world.StepSeconds(2.3);
    EXPECT_FALSE(Shown(kFail)) << "the report waits 3 s";
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kFail); }, 60));
    EXPECT_TRUE(MotorHeadlines().count(game->failPanel->newTitle->text())) << game->failPanel->newTitle->text();
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 0) << "no level-zero rule for the motorcycle";
    world.StepSeconds(2.0);
    EXPECT_FALSE(Shown(kSuccess));
    EXPECT_FALSE(engine::FindObjectOfType<MotoLevelManager>()) << "the chase is unloaded behind the panel";
    EXPECT_EQ(DataModel::ChaseLevelIndex().Value(), 2) << "closing a motorcycle chase leaves it as it was";
}

// The generator builds the suffix from the flag because gtest test names take only letters, digits
// and underscores, and the label "traffic contact" has a space.
INSTANTIATE_TEST_SUITE_P(Causes, MotoChaseFailTest,
                         ::testing::Values(FailRow{"traffic contact", true}, FailRow{"finish", false}),
                         [](const auto& info) { return info.param.crash ? "TrafficContact" : "Finish"; });

// Separates three touches: the first starts play, the second starts the hiding timer, and the
// third must not affect it.
TEST_F(MotoChaseTest, TheFirstTapStartsAndShowsTheTutorialWhichHidesThreeSecondsAfterTheSecond) {
    MotoLevelManager& m = Enter(3);
    EXPECT_TRUE(m.waitPlay->activeSelf());
    EXPECT_FALSE(m.tutorial->activeSelf());
    Tap();
    EXPECT_TRUE(m.IsThatState(MotoState::Play));
    EXPECT_FALSE(m.waitPlay->activeSelf());
    EXPECT_TRUE(m.tutorial->activeSelf());
    // Longer than the 3 s delay, so a timer wrongly started by the first tap would have hidden the
    // tutorial by now.
    world.StepSeconds(4.0);
    EXPECT_TRUE(m.tutorial->activeSelf()) << "the starting touch starts no timer";
    Tap();
    world.StepSeconds(1.5);
    Tap();
    // About 2.9 s after the second touch, plus the taps' own steps. The 0.2 s below passes the 3 s
    // mark; a timer restarted by the third touch would still have more than a second to run.
    world.StepSeconds(1.4);
    EXPECT_TRUE(m.tutorial->activeSelf());
    world.StepSeconds(0.2);
    EXPECT_FALSE(m.tutorial->activeSelf()) << "3 s after the second touch, not restarted by the third";
}

// A crash leaves the officer without a parent, so he is no longer reached through the bike's
// hierarchy. Closing the level has to attach him again, at the seat's origin and inactive.
TEST_F(MotoChaseTest, AClosedChaseTakesTheThrownOfficerBackOntoTheBikeHidden) {
    MotoLevelManager& m = EnterAndStart(3);
    PlayerMotoController& bike = Bike();
    // Taken before the crash, so that the same object can be followed while it is detached and
    // after it returns.
    engine::Transform* officer = bike.activeModel.Get();
    ASSERT_NE(officer, nullptr);
    bike.GetComponent<MotoCrash>()->Crash(MotoCrash::kContactForce);
    ASSERT_EQ(officer->parent(), nullptr);
    m.OnLevelClose();
    EXPECT_EQ(officer->parent(), bike.reelParent.Get());
    EXPECT_EQ(officer->localPosition(), engine::Vector3::zero);
    EXPECT_FALSE(officer->gameObject().activeSelf());
}

// Checks the two conditions for a lean, the Play state and the fleeing bike's collider, then
// follows the steps Rotate, FixBack and None to the end.
TEST_F(MotoChaseTest, ALeanTriggerLeansTheFleeingBikeThenRightsItOnlyWhenTheFleeingBikePassesInPlay) {
    Enter(3);
    EnemyRotator& rotator = *engine::FindObjectOfType<EnemyRotator>();
    engine::Collider& fleeing = *Fleeing().GetComponent<engine::Collider>();
    rotator.OnTriggerEnter(fleeing);
    EXPECT_EQ(rotator.step, EnemyRotator::RotationStep::None) << "not before the tap";
    Tap();
    rotator.OnTriggerEnter(Body("Player"));
    EXPECT_EQ(rotator.step, EnemyRotator::RotationStep::None) << "the police bike leans nothing";
    rotator.OnTriggerEnter(fleeing);
    EXPECT_EQ(rotator.step, EnemyRotator::RotationStep::Rotate);
    ASSERT_TRUE(world.StepUntil([&] { return rotator.step == EnemyRotator::RotationStep::FixBack; }, 120));
    // Read at the change to FixBack, when the lean is at its full amount. Euler angles run from 0
    // to 360, so a lean to the other side reads as 360 minus the amount: 20 degrees would read
    // 340.
    const float roll = rotator.rotateObject->localEulerAngles().z;
    EXPECT_NEAR(rotator.isLeft ? roll : 360.0f - roll, rotator.rotationAmount, 1.0f);
    ASSERT_TRUE(world.StepUntil([&] { return rotator.step == EnemyRotator::RotationStep::None; }, 120));
    // The angle between the two rotations is compared, because a z angle just below zero would
    // read close to 360 and miss a plain comparison with 0.
    EXPECT_NEAR(engine::Quaternion::Angle(rotator.rotateObject->localRotation(), engine::Quaternion::identity), 0.0f, 0.5f);
}

// Follows one win from GameFinished through the approach, kick and throw to the success panel, the
// claim and the main menu. The level must go up by exactly one, from 7 to 8.
TEST_F(MotoChaseTest, AWinPlaysTheKickThenTheSuccessPanelAndTheClaimBringsTheMainMenuBack) {
    MotoLevelManager& m = EnterAndStart(7);
    world.StepSeconds(0.5);
    // Caught up as a hold catches up: a few units behind.
    Bike().transform().SetPosition(Fleeing().transform().position() - engine::Vector3{0, 0, 6.0f});
    MotoWinController& scene = Cinematic();
    MotoCrash& fleeingCrash = *Fleeing().GetComponent<MotoCrash>();
    // Position before the approach; the officer's bike must end more than half a unit further
    // along x.
    const engine::Vector3 before = Bike().transform().position();
    m.GameFinished();
    EXPECT_TRUE(m.IsThatState(MotoState::Win));
    EXPECT_FALSE(m.speedLines->isPlaying());
    // Read right after the win, before another step runs, so that any later path movement of the
    // fleeing bike would show as a difference.
    const float stopped = Fleeing().distanceTravelled;

    ASSERT_TRUE(world.StepUntil([&] { return scene.Thrown(); }, 240)) << "the kick within 4 s";
    EXPECT_TRUE(scene.sequenceStarted) << "the officer reached the fleeing bike's side";
    EXPECT_TRUE(scene.kicked);
    EXPECT_GT(Bike().transform().position().x, before.x + 0.5f) << "pulled up on the right";
    EXPECT_FLOAT_EQ(Fleeing().distanceTravelled, stopped) << "the fleeing bike stops for good";
    EXPECT_EQ(fleeingCrash.models.front()->parent(), nullptr) << "the fleeing rider is thrown off";
    EXPECT_FALSE(fleeingCrash.crashCollider->enabled());
    // A traffic contact after the win changes nothing.
    Bike().GetComponent<MotoCrash>()->OnCollisionEnter(ContactWith(Body("Car")));
    EXPECT_TRUE(m.IsThatState(MotoState::Win));
    // A crash would have switched this collider off. Still on, it shows that the contact was
    // dropped before its physical effects, not just that the state was kept.
    EXPECT_TRUE(Bike().GetComponent<MotoCrash>()->crashCollider->enabled());

    ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 400));
    EXPECT_FALSE(Shown(kFail));
    TapPath(kClaim);
    ASSERT_TRUE(world.StepUntil([&] { return !Shown(kSuccess); }, 600));
    world.StepSeconds(3.0);
    EXPECT_FALSE(engine::FindObjectOfType<MotoLevelManager>()) << "unloaded";
    EXPECT_FALSE(EndGameSelection::instance()->isInLevel);
    EXPECT_TRUE(Shown("Canvas/HomeLayout/MainPage/PlayButton")) << "the main menu is back";
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 8);
}

// One course of the cinematic. zooms is the expected outcome, compared with both the kick and the
// throw; name becomes the test's suffix, so it has to be a valid identifier part.
struct CinematicRow {
    const char* name;
    bool startBeside;
    float kickStartTime;
    bool zooms;
    float rolledFor;  // the zoom ends the roll; without it the roll ends by its own time
};
class MotoCinematicTest : public MotoChaseTest, public ::testing::WithParamInterface<CinematicRow> {};

// Runs the win cinematic from two starts, beside the fleeing bike or behind it, and checks when
// the roll stops. It then resets the chase and expects bikes, riders and physics bodies back in
// their starting condition.
TEST_P(MotoCinematicTest, ACloseBikeDoesNotApproachAndALateKickStartNeverZooms) {
    const CinematicRow row = GetParam();
    MotoLevelManager& m = EnterAndStart(3);
    world.StepSeconds(0.3);
    MotoWinController& scene = Cinematic();
    // Changed before the win, since the cinematic starts there. The 5 s of the second row lie
    // beyond the 2 s roll, so the kick's moment never comes.
    scene.kickStartTime = row.kickStartTime;
    engine::Transform& bike = Bike().transform();
    engine::Transform& fleeing = Fleeing().transform();
    // Exactly the side point the officer's bike would otherwise drive to, so the sequence can
    // start on the first step without an approach.
    if (row.startBeside) bike.SetPosition(fleeing.position() + scene.followOfset);
    const engine::Vector3 gap = bike.position() - fleeing.position();
    m.GameFinished();
    world.Step();
    if (row.startBeside) {
        // Rolling on together keeps the gap: no step toward the side point.
        EXPECT_TRUE(scene.sequenceStarted);
        EXPECT_NEAR((bike.position() - fleeing.position() - gap).magnitude(), 0.0f, 1e-3f);
    }
    // Long enough for both rows, including the approach in the one that starts behind: the rolls
    // last 0.8 s and 2.0 s.
    world.StepSeconds(3.0);
    EXPECT_EQ(scene.kicked, row.zooms);
    EXPECT_EQ(scene.Thrown(), row.zooms);
    EXPECT_GE(scene.kickTimer, row.rolledFor - 1e-4f);
    // The margin of 0.05 s is about three frames. A timer that went on counting would be well past
    // it after 3 s.
    EXPECT_LT(scene.kickTimer, row.rolledFor + 0.05f) << "and then stopped";

    // A replay's reset puts both bikes and riders back, the kicked rider on his seat.
    m.ResetAll();
    MotoCrash& kicked = *Fleeing().GetComponent<MotoCrash>();
    // The kicked rider must share a parent with charModel, which in turn hangs under reelParent,
    // so a rider still detached from the throw fails here.
    EXPECT_EQ(kicked.models.front()->parent(), Fleeing().charModel->parent());
    EXPECT_EQ(Fleeing().charModel->parent(), Fleeing().reelParent.Get());
    EXPECT_EQ(Fleeing().charModel->localPosition(), engine::Vector3::zero);
    EXPECT_TRUE(kicked.crashCollider->enabled());
    EXPECT_FALSE(kicked.motor->useGravity());
    // The opposite of what a crash leaves behind, None and gravity on; the bike is held again
    // until the next crash.
    EXPECT_EQ(kicked.motor->constraints(), engine::RigidbodyConstraints::FreezeAll);
    EXPECT_EQ(fleeing.localPosition(), m.datas.transforms[MotoLevelManager::kFleeingPoses].pos);
    EXPECT_EQ(bike.localPosition(), m.datas.transforms[MotoLevelManager::kPlayerPoses].pos);
    EXPECT_FALSE(scene.sequenceStarted);
}

INSTANTIATE_TEST_SUITE_P(Rows, MotoCinematicTest,
                         ::testing::Values(CinematicRow{"Beside", true, 0.8f, true, 0.8f},
                                           CinematicRow{"KickAfterTheRoll", false, 5.0f, false, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Calls ZoomIn directly, skipping the win and the approach, to catch the reset in the middle of
// the kick's tween.
TEST_F(MotoChaseTest, AResetDuringTheCinematicRestoresLegAndCameraButLetsRunningTweensFinish) {
    MotoLevelManager& m = EnterAndStart(3);
    MotoWinController& scene = Cinematic();
    const engine::Vector3 legRest = scene.rLegTarget->localPosition();
    const engine::Vector3 camRest = scene.camFollowTarget->localPosition();
    scene.ZoomIn();
    // Just past the zoom, so the kick that follows it has begun but not ended. The reset has to
    // fall inside that short stretch.
    world.StepSeconds(scene.zoomDuration + 0.05);
    EXPECT_GT(scene.lerpTimer, 0.0f) << "the kick's tween runs";
    m.ResetAll();
    EXPECT_EQ(scene.rLegTarget->localPosition(), legRest);
    EXPECT_EQ(scene.camFollowTarget->localPosition(), camRest);
    EXPECT_FALSE(scene.kicked);
    EXPECT_FALSE(scene.sequenceStarted);
    // Runs past the end of the kick. The reset puts the leg back once but does not cancel the
    // tween, so the tween goes on writing the leg's position afterwards.
    world.StepSeconds(scene.kickDuration + 0.1);
    EXPECT_NE(scene.rLegTarget->localPosition(), legRest) << "the running kick tween moved the leg after the reset";
}

// Follows one traffic car through Wait, Play and the swerve after a win, then tells two resets
// apart: the car's own Reseting clears its flags, while the manager's ResetAll also restores its
// place.
TEST_F(MotoChaseTest, AfterTheWinTrafficSwervesAsideAndBackWhileAResetLeavesItsPlaceToTheResetter) {
    MotoLevelManager& m = Enter(3);
    ConstantForward& car = *engine::FindObjectOfType<ConstantForward>();
    const engine::Vector3 start = car.transform().position();
    world.StepSeconds(0.5);
    EXPECT_EQ(car.transform().position(), start) << "nothing moves before the tap";
    Tap();
    world.StepSeconds(0.3);
    const float before = car.transform().position().z;
    world.StepSeconds(0.5);
    EXPECT_GT(car.transform().position().z, before) << "straight on in play";
    // Driving changes z only. The sign of isLeft picks the lane, x = -3.5 when positive and 3.5
    // otherwise; the swerve check below relies on the same two values.
    EXPECT_FLOAT_EQ(car.transform().position().x, car.isLeft > 0 ? -3.5f : 3.5f);
    m.GameFinished();
    ASSERT_TRUE(world.StepUntil([&] { return car.rotDone; }, 200));
    EXPECT_NE(car.transform().position().x, car.isLeft > 0 ? -3.5f : 3.5f) << "swerved";
    // fixBack comes after rotDone: the car first turns aside, then straightens, and its heading
    // must be near zero again by this point.
    ASSERT_TRUE(world.StepUntil([&] { return car.fixBack; }, 200));
    EXPECT_NEAR(car.transform().eulerAngles().y, 0.0f, 1.0f);

    // Taken before the car's own reset and compared exactly, as no step runs in between.
    const engine::Vector3 moved = car.transform().position();
    car.Reseting();
    EXPECT_EQ(car.transform().position(), moved) << "the mover's own reset keeps its place";
    EXPECT_FALSE(car.rotDone);
    m.ResetAll();
    EXPECT_EQ(car.transform().position(), start) << "the resetter puts it back";
    EXPECT_NEAR(car.transform().eulerAngles().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace moto_test
