// The field-invader catch in the shipped main scene, entered as level type 13: the record the
// counter picks, the countdown from the first touch, the officer's steering, the catch's fall and
// landing, and one result and one counter step per play, win or loss.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/RigBuilder.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/SplineFollower.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIText.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/levels/LevelManager.h"
#include "minigames/stadium/field_runner/CrBot.h"
#include "minigames/stadium/field_runner/CrLevelManager.h"
#include "minigames/stadium/field_runner/CrPlayerController.h"
#include "minigames/stadium/field_runner/FieldRunnerScene.h"

namespace field_runner_test {
namespace {

using namespace CrFieldRunner;
using ZeltaSDK::DataModel;

// Plays whole rounds of the stadium catch by stepping a simulated world and reading the live
// scene's state. Enter sets the saved counter and character, loads the level and stores its
// pointer; Officer, Runner, Timer and Collide go through that pointer, so Enter must come first.
// Touch starts the countdown, while Collide forces a catch without steering. Tests that play more
// than one round close the result panel before entering again.
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kRed{1, 0, 0, 1};

class FieldRunnerLevelTest : public result_panels_test::ResultPanelsTest {
protected:
    FieldRunnerLevelTest() {
        engine::SceneRegistry::Register(FieldRunnerScene::kSceneName, FieldRunnerScene::Build);
        world.StepSeconds(1.0);
    }

    // Both saved values are written before the transition, so the level finds them when it loads.
    // Filling all 60 order slots with 13 makes an index from 0 to 59 lead to this level. The
    // returned reference belongs to the loaded scene, so take a fresh one after each Enter.
    CrLevelManager& Enter(int32_t counter, int32_t character = 0) {
        DataModel::CatchFieldInvader().SetValue(counter);
        DataModel::SelectedCharacter().SetValue(character);
        LevelManager::instance()->levelOrder = std::vector<int32_t>(60, 13);
        transition->Show(Transition::LoadType::Load, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        level = engine::FindObjectOfType<CrLevelManager>();
        // Throws because gtest's ASSERT macros need a function that returns void, and going on
        // would dereference null.
        if (!level) throw std::runtime_error("the field-invader level did not load");
        return *level;
    }
    // Steps once with the pointer down and once with it up, so press and release fall in separate
    // frames. Two frames of play have passed on return.
    void Touch() {
        engine::Input::PressPointer({540, 1500});
        world.Step();
        engine::Input::ReleasePointer();
        world.Step();
    }
    CrPlayerController& Officer() const { return *level->inputController; }
    CrBot& Runner() const { return *level->CurrentBot(); }
    std::string Timer() const { return level->timerText->text(); }
    // The runner held still facing `runnerYaw`, the officer facing `officerYaw` stepped onto him.
    void Collide(float officerYaw, float runnerYaw) {
        // Following stops before the turn, so the path cannot replace the yaw set here.
        Runner().splineFollower->StopFollowing();
        Runner().transform().SetRotation(engine::Quaternion::Euler(0, runnerYaw, 0));
        Officer().isActive = false;
        Officer().transform().SetRotation(engine::Quaternion::Euler(0, officerYaw, 0));
        // The move comes after both turns, so the facings are already in place when the bodies
        // meet; the three steps then give the contact time to be handled.
        Officer().transform().SetPosition(Runner().transform().position());
        world.Step(3);
    }

    // Null until Enter finds the level, and replaced by each later Enter. The scene owns the
    // object.
    CrLevelManager* level = nullptr;
};

struct ResultRow {
    const char* name;
    bool win;
};
class FieldRunnerResultTest : public FieldRunnerLevelTest, public ::testing::WithParamInterface<ResultRow> {};

TEST_P(FieldRunnerResultTest, CounterSevenPlaysRecordOneAndEveryEndStepsItOnceWithOneResult) {
    CrLevelManager& l = Enter(7);
    // Fatal on a mismatch, since the checks below index record 1 and rest on three records: 7 % 3
    // = 1.
    ASSERT_EQ(l.botData.size(), 3u);
    EXPECT_EQ(l.currentLevel, 1);
    EXPECT_TRUE(l.bots[1]->gameObject().activeSelf());
    EXPECT_FALSE(l.bots[0]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Runner().splineFollower->speed, l.botData[1].botSpeed);
    EXPECT_TRUE(Runner().splineFollower->follow) << "the runner runs before the first touch";
    Touch();
    if (GetParam().win) {
        Collide(0, 0);
        EXPECT_TRUE(Runner().IsCaught());
    } else {
        // Leaves 0.05 s on the countdown instead of playing out the full time. Touch has to come
        // before this, because the clock stands still until then.
        l.fakeTimerCount = 0.05f;
        world.Step(5);
    }
    EXPECT_FALSE(l.isLevelActive);
    EXPECT_EQ(DataModel::CatchFieldInvader().Value(), 8);
    // A second end of either kind changes nothing.
    l.LevelComplete(!GetParam().win);
    EXPECT_EQ(DataModel::CatchFieldInvader().Value(), 8);
    const char* panel = GetParam().win ? kSuccess : kFail;
    const char* other = GetParam().win ? kFail : kSuccess;
    // The frames stepped since the end already count towards the 3 s, so 2.9 s leaves a little
    // room for them.
    world.StepSeconds(2.9);
    EXPECT_FALSE(Shown(panel)) << "the panel waits 3 s";
    ASSERT_TRUE(world.StepUntil([&] { return Shown(panel); }, 60));
    // The extra second gives a wrongly queued second panel time to appear before its absence is
    // checked.
    world.StepSeconds(1.0);
    EXPECT_FALSE(Shown(other));
    EXPECT_EQ(DataModel::CatchFieldInvader().Value(), 8);
}

// The row's name becomes the test's suffix, so it must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(WinAndLoss, FieldRunnerResultTest,
                         ::testing::Values(ResultRow{"win", true}, ResultRow{"loss", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldRunnerLevelTest, TheCountdownWaitsForTheFirstTouchThenTurnsRedAtNineAndLosesAtZero) {
    CrLevelManager& l = Enter(0);
    EXPECT_EQ(Timer(), "00:30");
    EXPECT_EQ(l.timerText->color, kGreen);
    EXPECT_TRUE(l.tutorialGo->activeSelf());
    EXPECT_EQ(l.tutorialText->text(), "Use the joystick to catch the pitch invader!");
    world.StepSeconds(3.0);
    EXPECT_EQ(Timer(), "00:30") << "no countdown before the first touch";
    EXPECT_TRUE(l.immTutoAnimator->activeSelf());
    EXPECT_FALSE(l.swipeTuto->activeSelf()) << "the swipe hint goes after 2.5 s";
    // Pressed by hand rather than through Touch, so that the frame of the press can be checked on
    // its own.
    engine::Input::PressPointer({540, 1500});
    world.Step();
    EXPECT_TRUE(l.isTimerOn);
    EXPECT_EQ(Timer(), "00:30") << "the frame of the press does not count down";
    world.Step();
    // One counted frame takes the time just under 30, and the display drops the fraction, so 29
    // shows at once.
    EXPECT_EQ(Timer(), "00:29");
    engine::Input::ReleasePointer();
    // The step numbers are upper limits, not fixed waits. Stopping on the first frame of 00:10 and
    // then of 00:09 pins the colour change to that boundary.
    world.StepUntil([&] { return Timer() == "00:10"; }, 3000);
    EXPECT_EQ(l.timerText->color, kGreen);
    world.StepUntil([&] { return Timer() == "00:09"; }, 120);
    EXPECT_EQ(l.timerText->color, kRed);
    ASSERT_TRUE(world.StepUntil([&] { return !l.isLevelActive; }, 700));
    EXPECT_EQ(Timer(), "00:00");
    EXPECT_EQ(l.timerText->color, kRed);
    EXPECT_FALSE(l.immTutoAnimator->activeSelf());
    EXPECT_FALSE(Officer().isActive);
}

TEST_F(FieldRunnerLevelTest, ACountdownOfNineOrLessNeverTurnsRed) {
    for (float seconds : {9.0f, 5.5f}) {
        SCOPED_TRACE(seconds);
        CrLevelManager& l = Enter(0);
        l.timerCount = seconds;
        // Started again because Enter had already set the level up with the old time. The text
        // before the touch is the plain number after "00:", so 9 is not padded and 5.5 keeps its
        // fraction.
        l.StartLevel();
        EXPECT_EQ(Timer(), seconds == 9.0f ? "00:9" : "00:5.5") << "the designer's number before the first touch";
        Touch();
        ASSERT_TRUE(world.StepUntil([&] { return !l.isLevelActive; }, 700));
        EXPECT_EQ(l.timerText->color, kGreen);
        ASSERT_TRUE(world.StepUntil([&] { return Shown(kFail); }, 300));
        // Leaves through the panel so that the next pass enters from a finished round.
        TapPath(kContinue);
        world.StepSeconds(3.0);
    }
}

TEST_F(FieldRunnerLevelTest, TheChosenOfficerIsShownWithItsHeadAimedAtTheRunner) {
    CrLevelManager& l = Enter(2, 5);
    for (size_t i = 0; i < l.playerSkin.size(); ++i)
        EXPECT_EQ(l.playerSkin[i].playerSkin->activeSelf(), i == 5) << i;
    // The animator in use must share the shown skin's index, or the animations would drive a
    // hidden officer.
    EXPECT_EQ(Officer().animator.Get(), Officer().playerAnimators[5].Get());
    ASSERT_TRUE(l.multiAimHead);
    EXPECT_FLOAT_EQ(l.multiAimHead->weight(), 1.0f);
    EXPECT_EQ(l.multiAimHead->data().sourceObjects.GetTransform(0), &Runner().transform());
    EXPECT_TRUE(l.rig->enabled());
    EXPECT_TRUE(l.rig->isBuilt());
    EXPECT_EQ(l.vCam->LookAt.Get(), &Runner().transform());
    EXPECT_TRUE(l.vCam->IsLive());
    EXPECT_FALSE(l.sCam->IsLive());
    EXPECT_EQ(Officer().transform().position(), Officer().startPos);
}

struct SteerRow {
    engine::Vector2 stick;
    engine::Vector3 velocity;  // in the pitch's axes, after the gains and the limits
};

TEST_F(FieldRunnerLevelTest, TheStickBecomesAVelocityInTheSteeringAxesWithinTheLimits) {
    Enter(0);
    CrPlayerController& o = Officer();
    // Gains and limits differ by axis so that a mix-up shows: half a stick up gives 0.5 * 4 = 2,
    // but would give 5 with the sideways gain.
    o.speedMultX = 10.0f;
    o.speedMultY = 4.0f;
    o.maxXSpeed = 6.0f;
    o.maxYSpeed = 3.0f;
    // The steering axes turned a quarter right: the stick's up runs along +x, its right along -z.
    o.camera->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // Sideways, 0.3 * 10 = 3 stays under the limit of 6 and comes out as -3 on z, because the
    // stick's right runs along -z.
    const SteerRow rows[] = {
        {{0, 0}, {0, 0, 0}},
        {{0, 0.5f}, {2, 0, 0}},
        {{0, 1}, {3, 0, 0}},       // 4 limited to 3
        {{0.3f, 0}, {0, 0, -3}},
        {{-1, 0}, {0, 0, 6}},      // -10 limited to -6
    };
    for (const SteerRow& row : rows) {
        o.dynamicJoystick->SetDirection(row.stick);
        world.Step(2);
        const engine::Vector3 v = o.rb->velocity();
        EXPECT_NEAR(v.x, row.velocity.x, 1e-4f) << row.stick.x << "," << row.stick.y;
        EXPECT_NEAR(v.y, 0.0f, 1e-4f);
        EXPECT_NEAR(v.z, row.velocity.z, 1e-4f) << row.stick.x << "," << row.stick.y;
        EXPECT_NEAR(o.animator->GetFloat("VectorZ"), row.velocity.magnitude(), 1e-4f);
    }
    o.dynamicJoystick->SetDirection({0, 1});
    // A full lerp finishes the turn in one update, so two steps are enough to compare the facing.
    o.rotationLerpAmount = 1.0f;
    world.Step(2);
    EXPECT_NEAR(o.transform().forward().x, 1.0f, 1e-3f) << "the officer faces where he runs";
}

// Yaws are in degrees about the vertical axis. The dot of two level facings is the cosine of their
// difference, so the officer can stay at 0 in each row.
struct CatchRow {
    float officerYaw, runnerYaw;
    bool fallsBackward;
};

TEST_F(FieldRunnerLevelTest, TheFacingsDotBelowMinusPointThreeFellsTheRunnerBackward) {
    // Dot products: 1 (from behind), cos 107 deg ~ -0.29 (just above), cos 108 deg ~ -0.31 (just below), -1 (head-on).
    const CatchRow rows[] = {{0, 0, false}, {0, 107, false}, {0, 108, true}, {0, 180, true}};
    for (const CatchRow& row : rows) {
        SCOPED_TRACE(row.runnerYaw);
        CrLevelManager& l = Enter(0);
        Collide(row.officerYaw, row.runnerYaw);
        ASSERT_TRUE(Runner().IsCaught());
        EXPECT_EQ(Runner().FellBackward(), row.fallsBackward);
        EXPECT_FALSE(Runner().splineFollower->follow);
        // The runner offers a landing point for each way of falling, and the officer's leap must
        // aim at the one that matches the fall.
        const engine::Vector3 landing = row.fallsBackward ? Runner().GetBackJumpPosition() : Runner().GetFrontJumpPosition();
        EXPECT_EQ(Officer().Landing(), landing);
        // The live camera swaps on the catch: on entry vCam is live and sCam is not.
        EXPECT_TRUE(l.sCam->IsLive());
        EXPECT_FALSE(l.vCam->IsLive());
        world.StepSeconds(1.0);
        EXPECT_LT(engine::Vector3::Distance(Officer().transform().position(), landing), 1e-3f)
            << "the leap lands after 0.4 + 0.55 s";
        EXPECT_EQ(Officer().smokePuff->transform().position(), landing);
        ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 300));
        TapPath(kClaim);
        world.StepSeconds(3.0);
    }
}

TEST_F(FieldRunnerLevelTest, AContactAfterTheCountdownRanOutStillFellsTheRunnerButReportsNoWin) {
    CrLevelManager& l = Enter(0);
    Touch();
    l.fakeTimerCount = 0.05f;
    world.Step(5);
    ASSERT_FALSE(l.isLevelActive);
    Collide(0, 0);
    EXPECT_TRUE(Runner().IsCaught()) << "the fall still plays";
    EXPECT_TRUE(Officer().HasLanding()) << "and the leap";
    // The loss has stepped the counter from 0 to 1; counting the late catch as well would make it
    // 2.
    EXPECT_EQ(DataModel::CatchFieldInvader().Value(), 1);
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kFail); }, 300));
    world.StepSeconds(1.0);
    EXPECT_FALSE(Shown(kSuccess));
}

}  // namespace
}  // namespace field_runner_test
