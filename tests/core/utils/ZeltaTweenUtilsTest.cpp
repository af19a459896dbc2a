/*
 * Covers helpers that attach a parameter and a delayed action to a tween, and a punch effect built
 * on tweens that pauses an animator. The delay runs as a routine on an owner behaviour, separate
 * from the tween, so the tests end one without the other and look at what still fires. Parameters
 * are recorded per tween and looked up when the action runs. Time moves only through world steps
 * of a quarter second, so four steps make one second.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "core/utils/ZeltaTweenUtils.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using ZeltaSDK::ZeltaTweenUtils;

namespace {

// Quarter-second frames, so every delay ends on a frame.
engine::testing::World::Options Quarter() {
    engine::testing::World::Options o;
    o.frameSeconds = 0.25;
    return o;
}

class TweenUtilsTest : public ::testing::Test {
protected:
    engine::testing::World world{Quarter()};
    GameObject& ownerObject = world.CreateObject("Owner");
    Behaviour& owner = ownerObject.AddComponent<Behaviour>();
    Transform& mover = world.CreateObject("Mover").transform();
    // At 2 s this tween outlasts the one-second delays, so an action seen after four frames comes
    // from its delay and not from the tween's end.
    Tween tween = Tweens::MoveX(mover, 5.0f, 2.0f);
    std::vector<int> calls;  // 10 * action + parameter

    // Builds an action that records who ran and with what: action 2 with parameter 1 becomes 21.
    // The parameter must hold an int, since any_cast throws for any other type.
    ZeltaTweenUtils::ParamAction Action(int which) {
        return [this, which](std::any p) { calls.push_back(10 * which + std::any_cast<int>(p)); };
    }
};

TEST_F(TweenUtilsTest, ReArmingStopsTheFirstActionAndCountsFromTheSecondCall) {
    ZeltaTweenUtils::SetCompleteWithParams(ZeltaTweenUtils::SetCallbackParams(tween, 1), Action(1), 1.0f, owner);
    world.Step(2);
    ZeltaTweenUtils::SetCompleteWithParams(tween, Action(2), 1.0f, owner);
    world.Step(2);  // 1 s after the first call
    EXPECT_TRUE(calls.empty());
    world.Step(2);  // 1 s after the second
    // The value 21 is action 2 with parameter 1: re-arming replaced the action but kept the
    // parameter recorded in the first call.
    EXPECT_EQ(calls, (std::vector<int>{21}));
    // Eight more frames go well past the tween's own 2 s, which shows that its end does not fire
    // the action again.
    world.Step(8);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenUtilsTest, TheActionGetsTheParameterRecordedWhenItFires) {
    ZeltaTweenUtils::SetCallbackParams(tween, 1);
    ZeltaTweenUtils::SetCompleteWithParams(tween, Action(1), 1.0f, owner);
    world.Step(2);
    // The parameter changes halfway through the delay, and the result is 12, action 1 with
    // parameter 2, so it is not captured when the action is armed.
    ZeltaTweenUtils::SetCallbackParams(tween, 2);
    world.Step(2);
    EXPECT_EQ(calls, (std::vector<int>{12}));
}

TEST_F(TweenUtilsTest, KillingTheTweenLeavesTheActionButStopZeltaTweenEndsBoth) {
    Tween other = Tweens::MoveY(mover, 5.0f, 2.0f);
    ZeltaTweenUtils::SetCompleteWithParams(ZeltaTweenUtils::SetCallbackParams(tween, 1), Action(1), 1.0f, owner);
    ZeltaTweenUtils::SetCompleteWithParams(ZeltaTweenUtils::SetCallbackParams(other, 2), Action(2), 1.0f, owner);
    // Kill ends only the tween. The routine on the owner runs on, so 11 still arrives, whereas
    // StopZeltaTween below ends tween and routine together and 22 never does.
    tween.Kill();
    ZeltaTweenUtils::StopZeltaTween(other, owner);
    EXPECT_FALSE(other.IsActive());
    world.Step(4);
    EXPECT_EQ(calls, (std::vector<int>{11}));
    ZeltaTweenUtils::StopZeltaTween(other, owner);  // again, on ended things: nothing happens
}

TEST_F(TweenUtilsTest, StartActionsWithNoDelayRunOnTheNextFrame) {
    ZeltaTweenUtils::SetStartWithParams(ZeltaTweenUtils::SetCallbackParams(tween, 4), Action(3), 0.0f, owner);
    // Even a zero delay does not run the action inside the call, so callers can finish their setup
    // before it fires.
    EXPECT_TRUE(calls.empty());
    world.Step();
    EXPECT_EQ(calls, (std::vector<int>{34}));
}

TEST_F(TweenUtilsTest, TheOwnersEndStopsTheActionButDisablingItDoesNot) {
    GameObject& second = world.CreateObject("SecondOwner");
    Behaviour& disabledOwner = second.AddComponent<Behaviour>();
    Tween other = Tweens::MoveY(mover, 5.0f, 2.0f);
    ZeltaTweenUtils::SetCompleteWithParams(ZeltaTweenUtils::SetCallbackParams(tween, 1), Action(1), 1.0f, owner);
    ZeltaTweenUtils::SetCompleteWithParams(ZeltaTweenUtils::SetCallbackParams(other, 2), Action(2), 1.0f, disabledOwner);
    // Deactivating the object ends its routines, while disabling only the component leaves them
    // running. That is why 22 is the only value recorded.
    ownerObject.SetActive(false);
    disabledOwner.SetEnabled(false);
    world.Step(4);
    EXPECT_EQ(calls, (std::vector<int>{22}));
}

TEST_F(TweenUtilsTest, AnActionWithoutAParameterFailsItsRoutineOnly) {
    Tween bare = Tweens::MoveZ(mover, 1.0f, 1.0f);
    // No parameter was recorded for this tween, so the lookup fails when the 0.5 s delay ends on
    // the second frame. The error is logged and the world keeps stepping.
    ZeltaTweenUtils::SetCompleteWithParams(bare, Action(1), 0.5f, owner);
    world.Step(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(world.logs().Contains("KeyNotFound"));
}

// Adds an object with an animator, the target whose pausing and resuming the punch tests follow.
class PunchObjectTest : public TweenUtilsTest {
protected:
    GameObject& badge = world.CreateObject("Badge");
    Animator& animator = badge.AddComponent<Animator>();
};

TEST_F(PunchObjectTest, APunchPausesTheAnimatorForThreeQuartersOfASecond) {
    ZeltaTweenUtils::PunchObject(owner, &badge.transform());
    EXPECT_FALSE(animator.enabled());
    EXPECT_TRUE(Tweens::IsTweening(badge.transform()));
    // Three frames are 0.75 s, when the delayed action enables the animator again. The fourth
    // frame completes the rotation punch, which has to end exactly on the starting rotation.
    world.Step(3);
    EXPECT_TRUE(animator.enabled());
    EXPECT_TRUE(Tweens::IsTweening(badge.transform()));  // the rotation punch lasts a second
    world.Step(1);
    EXPECT_FALSE(Tweens::IsTweening(badge.transform()));
    EXPECT_EQ(badge.transform().localRotation(), Quaternion::identity);
}

TEST_F(PunchObjectTest, ASecondPunchRestartsTheTweensAndBothDelayedActionsFire) {
    ZeltaTweenUtils::PunchObject(owner, &badge.transform());
    // The handle is copied before the second punch replaces the stored tweens, so the old tween
    // can still be asked about.
    Tween firstScale = *ZeltaTweenUtils::PunchTweens.begin()->second.scaleTween;
    world.Step(2);
    ZeltaTweenUtils::PunchObject(owner, &badge.transform());
    EXPECT_FALSE(firstScale.IsActive());  // killed, not completed
    world.Step(1);  // 0.75 s after the first punch: its action enables the animator mid second punch
    EXPECT_TRUE(animator.enabled());
    EXPECT_TRUE(Tweens::IsTweening(badge.transform()));
    // The first action has already enabled the animator, so it is switched off by hand to make the
    // second action's effect visible.
    animator.SetEnabled(false);
    world.Step(2);  // 0.75 s after the second punch
    EXPECT_TRUE(animator.enabled());
}

TEST_F(PunchObjectTest, AnEndedOwnerLeavesTheAnimatorPausedAndAbsentObjectsAreIgnored) {
    ZeltaTweenUtils::PunchObject(owner, &badge.transform());
    // The owner goes inactive before the 0.75 s are over, which ends the routine that would have
    // enabled the animator.
    ownerObject.SetActive(false);
    world.Step(4);
    EXPECT_FALSE(animator.enabled());

    GameObject& plain = world.CreateObject("Plain");
    ZeltaTweenUtils::PunchObject(owner, &plain.transform());  // an inactive owner runs no routine
    ownerObject.SetActive(true);
    ZeltaTweenUtils::PunchObject(owner, &plain.transform());  // no animator: punches, and its action does nothing
    EXPECT_TRUE(Tweens::IsTweening(plain.transform()));
    world.Step(4);
    ZeltaTweenUtils::PunchObject(owner, nullptr);
    GameObject& gone = world.CreateObject("Gone");
    // The reference is taken while the object still exists, so the call below receives one whose
    // target has since been destroyed, a different case from the plain null above.
    Ref<Transform> goneTransform(&gone.transform());
    Object::Destroy(&gone);
    ZeltaTweenUtils::PunchObject(owner, goneTransform);
    // Unlike a bare tween, a punch leaves no failed parameter lookup behind in any of these cases.
    EXPECT_FALSE(world.logs().Contains("KeyNotFound"));
}

}  // namespace
