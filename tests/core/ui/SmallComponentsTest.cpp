/*
 * Runs three small components inside a simulated world and checks what each leaves behind:
 * recorded steps, log lines or the active flag. Each test builds its own world and object, so no
 * state passes between them. Events are fired by hand through the animator for the handler, while
 * the state behaviour is driven by stepping world time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "core/ui/AnimationEventHandler.h"
#include "core/ui/CloseGameObject.h"
#include "core/ui/EnableDisableCheck.h"

namespace {

TEST(AnimationEventHandler, RunsTheStepsListAndSkipsAStepWithoutOne) {
    engine::testing::World world(engine::testing::World::Options{});
    auto& go = world.CreateObject("Hands");
    auto& animator = go.AddComponent<engine::Animator>();
    (void)animator;
    // The listeners are attached while the object is inactive, so both steps are in place before
    // activation.
    go.SetActive(false);
    auto& handler = go.AddComponent<AnimationEventHandler>();
    std::vector<int> ran;
    handler.OnStep.resize(2);
    handler.OnStep[0].AddPersistentListener([&] { ran.push_back(0); });
    handler.OnStep[1].AddPersistentListener([&] { ran.push_back(1); });
    go.SetActive(true);

    engine::AnimationEvent event;
    event.functionName = "OnStepAnimationEvent";
    // The list has two steps, so 1 and 0 are valid, 2 is one past the end and -1 lies below it.
    // The valid ones run in firing order, giving {1, 0}, and each of the others leaves a log line
    // naming the step and the object.
    for (int step : {1, 0, 2, -1}) {
        event.intParameter = step;
        go.GetComponent<engine::Animator>()->FireEvent(event);
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 0}));
    EXPECT_TRUE(world.logs().Contains("[AnimationEventHandler] no step 2 on Hands"));
    EXPECT_TRUE(world.logs().Contains("[AnimationEventHandler] no step -1 on Hands"));
}

TEST(EnableDisableCheck, LogsEachChangeAtErrorLevel) {
    engine::testing::World world(engine::testing::World::Options{});
    auto& go = world.CreateObject("Door");
    go.AddComponent<EnableDisableCheck>();
    go.SetActive(false);
    go.SetActive(true);
    // Two SetActive calls give three entries because adding the component to an already active
    // object logs the first "Enabled".
    EXPECT_EQ(world.logs().Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Door Enabled", "Door Disabled", "Door Enabled"}));
}

TEST(CloseGameObject, LeavingItsStateDeactivatesTheObject) {
    engine::testing::World world(engine::testing::World::Options{});
    auto& go = world.CreateObject("Flash");
    auto& animator = go.AddComponent<engine::Animator>();
    auto controller = engine::AnimatorController::Parse(R"({ "name": "Flash",
        "clips": [ { "name": "flash", "length": 0.5, "loop": false }, { "name": "idle", "length": 1.0, "loop": true } ],
        "layers": [ { "name": "Base Layer", "defaultState": "Flash",
          "states": [ { "name": "Flash", "clip": "flash", "transitions": [ { "to": "Idle", "hasExitTime": true, "exitTime": 1 } ] },
                      { "name": "Idle", "clip": "idle" } ] } ] })");
    ASSERT_TRUE(controller);
    animator.SetRuntimeAnimatorController(controller);
    // Flash is the default state of layer 0, so the behaviour sits on the state that plays first.
    ASSERT_TRUE(animator.AddStateBehaviour(0, "Flash", std::make_unique<CloseGameObject>()));
    // At 0.2 s the 0.5 s clip is still playing. The next step brings the total to 0.7 s, past exit
    // time 1 (the clip's end), so Flash has been left for Idle.
    world.StepSeconds(0.2);
    EXPECT_TRUE(go.activeSelf());
    world.StepSeconds(0.5);
    EXPECT_FALSE(go.activeSelf());
}

}  // namespace
