// The shared fine slip and talk bubble, as the street patrol and the car-plate check use them too.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIText.h"
#include "minigames/traffic/pullover/PullOverSlipController.h"
#include "minigames/traffic/pullover/PullOverTalkBubble.h"

namespace {

class SlipTest : public ::testing::Test {
protected:
    // The references are set before ResetSlip, so each test starts from a reset slip whose
    // printer, paper and sheet are in place.
    SlipTest() {
        auto& go = world.CreateObject("Slip");
        slip = &go.AddComponent<PullOverSlipController>();
        printer = &go.CreateChild("Printer");
        paper = &go.CreateChild("Paper");
        slip->postMachine = engine::Ref<engine::GameObject>(printer);
        slip->slipAnimator = engine::Ref<engine::Animator>(&paper->AddComponent<engine::Animator>());
        slip->slipChild = engine::Ref<engine::Transform>(&paper->CreateChild("Sheet").transform());
        slip->ResetSlip();
    }
    engine::testing::World world;
    PullOverSlipController* slip = nullptr;
    engine::GameObject* printer = nullptr;
    engine::GameObject* paper = nullptr;
};

// The steps add up to 3.2 s with the slip still showing and to 3.4 s with it gone, which pins the
// close between the two.
TEST_F(SlipTest, WithoutAManagerTheSlipPrintsAndFoldsAwayAfterAboutThreeSeconds) {
    slip->ActivateSlip();
    EXPECT_TRUE(slip->IsShowing());
    world.StepSeconds(1.0);
    EXPECT_TRUE(paper->activeSelf()) << "the paper shows once the printer has popped in";
    world.StepSeconds(2.2);
    EXPECT_TRUE(slip->IsShowing());
    world.StepSeconds(0.2);
    EXPECT_FALSE(slip->IsShowing());
    EXPECT_FALSE(paper->activeSelf());
    EXPECT_EQ(slip->slipChild->localPosition(), engine::Vector3::zero);
}

TEST_F(SlipTest, ASlipUnderAnInactiveParentStillCloses) {
    auto& holder = world.CreateObject("Hidden");
    slip->transform().SetParent(&holder.transform());
    holder.SetActive(false);
    slip->ActivateSlip();
    world.StepSeconds(3.4);
    // Switched on again before the checks, so a slip that had merely paused while hidden would
    // still have its printer active and fail.
    holder.SetActive(true);
    EXPECT_FALSE(printer->activeSelf()) << "folded away at the usual time";
    EXPECT_FALSE(paper->activeSelf());
}

TEST(TalkBubble, OpeningAgainRestartsThePopAndClosingEmptiesAtOnce) {
    engine::testing::World world;
    auto& go = world.CreateObject("Bubble");
    auto& bubble = go.AddComponent<PullOverTalkBubble>();
    auto& body = go.CreateChild("Body");
    bubble.bubbleTransform = engine::Ref<engine::Transform>(&body.transform());
    bubble.talktText = engine::Ref<engine::UIText>(&body.AddComponent<engine::UIText>());

    bubble.OpenBubble("one");
    world.StepSeconds(0.2);
    // A copy of the handle is needed because the second OpenBubble puts its own tween into
    // bubbleTween; the copy still tells whether the first one was stopped.
    const engine::Tween first = bubble.bubbleTween;
    bubble.OpenBubble("two");
    EXPECT_FALSE(first.IsActive()) << "the running pop is killed";
    // No time has passed since the second opening, so a scale of zero means the pop starts over
    // instead of going on from the size reached after 0.2 s.
    EXPECT_EQ(body.transform().localScale(), engine::Vector3::zero);
    EXPECT_EQ(bubble.Text(), "two");
    world.StepSeconds(0.6);
    EXPECT_NEAR(body.transform().localScale().x, 1.0f, 1e-4f);

    // The world is not stepped after closing: text and scale must be cleared within the call
    // itself, without a closing tween.
    bubble.CloseBubble();
    EXPECT_EQ(bubble.Text(), "");
    EXPECT_EQ(body.transform().localScale(), engine::Vector3::zero);
}

}  // namespace
