/*
 * Drives an animator frame by frame in a test world and checks which state it reports, how far
 * that state has played and which events fired. Many tests start from one controller parsed from
 * JSON; others build controllers or states in code. A step advances 1/60 s before the time scale,
 * so a length in seconds times 60 gives the frame on which something should happen. Calls such as
 * Play or SetTrigger are made between steps and their result is read back through the info
 * queries. The later tests also edit a controller that is already bound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "engine/time/Time.h"

using namespace engine;
using engine::testing::World;
using Lines = std::vector<std::string>;

namespace {

// Idle loops with a blink half way; Wave plays once and returns to Idle at its end; the Run trigger
// blends Idle into Run, whose speed follows the Walk parameter.
constexpr const char* kOfficer = R"({
  "name": "Officer",
  "parameters": [ { "name": "Run", "type": "Trigger" },
                  { "name": "Walk", "type": "Float", "default": 1 },
                  { "name": "Armed", "type": "Bool" } ],
  "clips": [ { "name": "idle", "length": 1.0, "loop": true, "events": [ { "time": 0.5, "function": "Blink" } ] },
             { "name": "wave", "length": 2.0,
               "events": [ { "time": 0, "function": "WaveStart" }, { "time": 1.5, "function": "WaveHigh", "int": 3 } ] },
             { "name": "run", "length": 0.5, "loop": true } ],
  "layers": [ { "name": "Base Layer", "defaultState": "Idle",
                "states": [ { "name": "Wave", "clip": "wave",
                              "transitions": [ { "to": "Idle", "hasExitTime": true, "exitTime": 1 } ] },
                            { "name": "Idle", "clip": "idle",
                              "transitions": [ { "to": "Run", "duration": 0.1,
                                                 "conditions": [ { "parameter": "Run", "mode": "If" } ] } ] },
                            { "name": "Run", "clip": "run", "speedParameter": "Walk" } ] },
              { "name": "Upper", "weight": 0, "states": [ { "name": "Aim" } ] } ]
})";

// Gives each test that builds one a fresh world with an animator bound to the controller above.
// Members are initialised in the order written, so the world must come before the object and the
// object before its animator. The event handlers capture this, so an Officer must stay where it
// was built.
struct Officer {
    World world;
    GameObject& go = world.CreateObject("Officer");
    Animator& animator = go.AddComponent<Animator>();
    Lines events;

    Officer() {
        animator.SetRuntimeAnimatorController(AnimatorController::Parse(kOfficer));
        for (const char* name : {"Blink", "WaveStart", "WaveHigh"})
            animator.AddEventHandler(animator, name, [this](const AnimationEvent& e) {
                // An integer parameter is written only when it is not zero, so WaveHigh with 3 on
                // frame 290 becomes "WaveHigh3@290". The frame shows when an event fired, not just
                // in which order.
                events.push_back(e.functionName + (e.intParameter ? std::to_string(e.intParameter) : "") + "@" +
                                 std::to_string(Time::frameCount()));
            });
    }
    bool Is(const char* state) { return animator.GetCurrentAnimatorStateInfo(0).IsName(state); }
};

// Wave lasts 2 s, or 120 frames. After 119 it is still current; the next step reaches exit time 1
// and switches within that frame. The transition gives no duration, so no cross-fade is left
// running.
TEST(Animator, StartsInTheDefaultStateAndLeavesAStateAtItsExitTime) {
    Officer o;
    EXPECT_TRUE(o.Is("Idle"));
    EXPECT_TRUE(o.Is("Base Layer.Idle"));
    o.animator.Play("Wave");
    o.world.Step(119);
    EXPECT_TRUE(o.Is("Wave"));
    EXPECT_NEAR(o.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 119.0f / 120.0f, 1e-5f);
    o.world.Step();
    EXPECT_TRUE(o.Is("Idle"));
    EXPECT_FALSE(o.animator.IsInTransition(0));
}

// The blend lasts 0.1 s, or 6 frames. The step that reads the trigger starts it at weight 0; the
// loop then sees 0, 1/6 and so on up to 5/6, and its sixth step ends the blend. Until then Run is
// reported only as the next state, so code that waits for it as the current state sees it late.
TEST(Animator, ATriggerStartsACrossFadeThatReportsItsSourceUntilItEnds) {
    Officer o;
    o.animator.SetTrigger("Run");
    o.world.Step();
    EXPECT_TRUE(o.animator.IsInTransition(0));
    for (int frame = 1; frame <= 6; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(o.Is("Idle"));
        EXPECT_TRUE(o.animator.GetNextAnimatorStateInfo(0).IsName("Run"));
        auto current = o.animator.GetCurrentAnimatorClipInfo(0);
        auto next = o.animator.GetNextAnimatorClipInfo(0);
        // The sizes are asserted because the lines below index element 0, which an empty list does
        // not have.
        ASSERT_EQ(current.size(), 1u);
        ASSERT_EQ(next.size(), 1u);
        EXPECT_EQ(current[0].clip->name, "idle");
        EXPECT_NEAR(next[0].weight, (frame - 1) / 6.0f, 1e-4f);
        EXPECT_NEAR(current[0].weight + next[0].weight, 1.0f, 1e-6f);
        o.world.Step();
    }
    EXPECT_FALSE(o.animator.IsInTransition(0));
    EXPECT_TRUE(o.Is("Run"));
    // The trigger was used up: back in Idle, nothing sends the officer running again.
    o.animator.Play("Idle");
    o.world.Step(10);
    EXPECT_TRUE(o.Is("Idle"));
    EXPECT_FALSE(o.animator.IsInTransition(0));
}

// Events of a looping clip come round once per loop. At half time scale the blink at 0.5 s falls
// on frame 60 and the next, after 1.5 s of play, on frame 180.
TEST(Animator, EventsFireWhenTheClipPassesThemInScaledTime) {
    Officer o;
    Time::SetTimeScale(0.5f);
    o.world.Step(200);
    EXPECT_EQ(o.events, (Lines{"Blink@60", "Blink@180"}));
    // The frame count runs on from 200, so Wave first advances on frame 201 and its event at 1.5
    // s, 90 frames in, lands on 290.
    o.events.clear();
    Time::SetTimeScale(1.0f);
    o.animator.Play("Wave");
    o.world.Step(150);
    // A once-only clip: the event at its start fires on the first advance, the rest as they pass;
    // Wave ends at frame 320 and Idle's blink comes half a second later.
    EXPECT_EQ(o.events, (Lines{"WaveStart@201", "WaveHigh3@290", "Blink@350"}));
}

TEST(Animator, ASpeedParameterScalesTheStateAndItsLength) {
    Officer o;
    o.animator.Play("Run");
    o.animator.SetFloat("Walk", 2.0f);
    o.world.Step(30);
    AnimatorStateInfo info = o.animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 2.0f, 1e-4f);
    EXPECT_NEAR(info.length, 0.25f, 1e-6f);
    EXPECT_FLOAT_EQ(info.speedMultiplier, 2.0f);
    o.animator.SetSpeed(0.5f);
    o.world.Step(30);
    EXPECT_NEAR(o.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f, 1e-4f);
}

// Play without a time leaves a state that is already current where it is, so repeating the call
// does not restart the clip. A given time, 0.25 here, moves it.
TEST(Animator, PlayKeepsACurrentStateUnlessGivenATimeAndFindsStatesByNameHashOrLayer) {
    Officer o;
    o.world.Step(30);
    o.animator.Play("Idle");
    EXPECT_NEAR(o.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    o.animator.Play("Idle", 0, 0.25f);
    EXPECT_NEAR(o.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-6f);
    o.animator.Play(Animator::StringToHash("Run"));
    EXPECT_TRUE(o.Is("Run"));
    // No layer is given, so the search goes past the base layer and finds Aim on layer 1, while
    // the base layer stays in Run.
    o.animator.Play("Aim");
    EXPECT_TRUE(o.animator.GetCurrentAnimatorStateInfo(1).IsName("Upper.Aim"));
    EXPECT_FLOAT_EQ(o.animator.GetCurrentAnimatorStateInfo(1).length, 1.0f);  // a state without a clip
    o.animator.Play("Nowhere");
    EXPECT_TRUE(o.world.logs().Contains("State could not be found: 'Nowhere'"));
    EXPECT_TRUE(o.Is("Run"));
}

// Rebind puts back what the controller declares: weight 0 for Upper, 1 for Walk, false for Armed
// and Idle as the current state. Values set by code are lost and have to be set again afterwards.
TEST(Animator, LayerWeightsParametersAndRebind) {
    Officer o;
    EXPECT_EQ(o.animator.layerCount(), 2);
    EXPECT_EQ(o.animator.GetLayerIndex("Upper"), 1);
    EXPECT_FLOAT_EQ(o.animator.GetLayerWeight(1), 0.0f);
    o.animator.SetLayerWeight(1, 0.7f);
    o.animator.SetBool("Armed", true);
    o.animator.SetFloat("Walk", 3.0f);
    o.animator.Play("Wave");
    EXPECT_FLOAT_EQ(o.animator.GetLayerWeight(1), 0.7f);
    o.animator.SetInteger("Armed", 2);
    EXPECT_TRUE(o.world.logs().Contains("parameter 'Armed' is a Bool parameter"));
    o.animator.Rebind();
    EXPECT_FLOAT_EQ(o.animator.GetLayerWeight(1), 0.0f);
    EXPECT_FALSE(o.animator.GetBool("Armed"));
    EXPECT_FLOAT_EQ(o.animator.GetFloat("Walk"), 1.0f);
    EXPECT_TRUE(o.Is("Idle"));
}

// A handler lives as long as the component passed as its owner, so the listener does not
// unregister itself. The second FireEvent follows Destroy with no step between, and the handler is
// already passed over. With no handler left to run, the event is logged as having no receiver.
TEST(Animator, EventHandlersOfAGoneOwnerAreSkippedAndTheTestHookFiresDirectly) {
    Officer o;
    struct Listener : Behaviour {};
    auto& listener = o.world.CreateObject("L").AddComponent<Listener>();
    int heard = 0;
    o.animator.AddEventHandler(listener, "Shout", [&] { ++heard; });
    o.animator.FireEvent("Shout");
    EXPECT_EQ(heard, 1);
    Object::Destroy(&listener.gameObject());
    o.animator.FireEvent("Shout");
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(o.world.logs().Contains("AnimationEvent 'Shout' on 'Officer' has no receiver!"));
}

// Play does not call the behaviour itself: it is made on frame 0, and the enter is heard on frame
// 1 with the first update. Wave's 2 s end on frame 120, where the exit comes.
TEST(Animator, StateBehavioursHearEnterUpdateAndExit) {
    struct Tracker : StateMachineBehaviour {
        Lines* lines = nullptr;
        void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override { Add("enter", info); }
        void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int layer) override {
            // Keeps just the first of a run of updates, so the expected list stays short however
            // many frames the state lasts.
            if (lines->empty() || lines->back().rfind("update", 0) != 0) Add("update", info);
        }
        void OnStateExit(Animator&, const AnimatorStateInfo& info, int layer) override { Add("exit", info); }
        void Add(const char* what, const AnimatorStateInfo& info) {
            lines->push_back(std::string(what) + (info.IsName("Wave") ? " Wave" : " ?") + "@" + std::to_string(Time::frameCount()));
        }
    };
    Officer o;
    Lines lines;
    auto tracker = std::make_unique<Tracker>();
    // Set before the tracker is handed over, because the callbacks write through this pointer and
    // the move below leaves the local one empty.
    tracker->lines = &lines;
    ASSERT_TRUE(o.animator.AddStateBehaviour(0, "Wave", std::move(tracker)));
    EXPECT_NE(o.animator.GetBehaviour<Tracker>(), nullptr);
    o.animator.Play("Wave");
    o.world.Step(125);
    EXPECT_EQ(lines, (Lines{"enter Wave@1", "update Wave@1", "exit Wave@120"}));
}

// SetClip is keyed by the base clip's name, so "run" stays the key although the clip it now plays
// is called "sprint". The clip list keeps the base order with the replacement in place. 30 frames
// of the 1 s clip give 0.5, where the 0.5 s original would give 1.
TEST(Animator, AnOverrideControllerSwapsClipsByName) {
    Officer o;
    auto base = AnimatorController::Parse(kOfficer);
    auto swapped = std::make_shared<AnimatorOverrideController>(base);
    swapped->SetClip("run", AnimationClip{"sprint", 1.0f, true, {}});
    std::vector<std::string> names;
    for (const AnimationClip* c : swapped->animationClips()) names.push_back(c->name + ":" + std::to_string(c->length));
    EXPECT_EQ(names, (std::vector<std::string>{"idle:1.000000", "wave:2.000000", "sprint:1.000000"}));
    o.animator.SetRuntimeAnimatorController(swapped);
    o.animator.Play("Run");
    o.world.Step(30);
    EXPECT_EQ(o.animator.GetCurrentAnimatorClipInfo(0).at(0).clip->name, "sprint");
    EXPECT_NEAR(o.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

// Each row pairs a bad controller with text its error message must contain, often the offending
// name, so that whoever wrote the JSON can find the mistake. Parse has to throw FormatError and
// not return a partly usable controller.
TEST(Animator, AControllerThatNamesWhatItDoesNotHaveFailsToLoad) {
    struct Case {
        const char* json;
        const char* fragment;
    };
    const Case cases[] = {
        {"{", "parse error"},
        {R"({"layers": []})", "at least one layer"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "clip": "missing"}]}]})", "unknown clip \"missing\""},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})", "no state \"B\""},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A",
             "conditions": [{"parameter": "Go"}]}]}]}]})", "no parameter \"Go\""},
        {R"({"parameters": [{"name": "P", "type": "Vector"}], "layers": [{"name": "L"}]})", "unknown parameter type"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "speed": "fast"}]}]})", "\"speed\" has the wrong type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            AnimatorController::Parse(c.json);
            ADD_FAILURE() << "parsed";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(Animator, StatesAddedInCodeBelongOnlyToAnAnimatorWithoutAController) {
    Officer o;
    EXPECT_THROW(o.animator.AddState("Extra", AnimationClip{"extra", 1.0f}), InvalidOperation);
    auto& own = o.world.CreateObject("Own").AddComponent<Animator>();
    own.AddState("A", AnimationClip{"a", 1.0f});
    own.AddState("B", AnimationClip{"b", 2.0f});
    EXPECT_TRUE(own.GetCurrentAnimatorStateInfo(0).IsName("A"));
    own.CrossFade("B", 0.5f);  // half of A's one second
    o.world.Step(29);
    EXPECT_TRUE(own.IsInTransition(0));
    o.world.Step();
    EXPECT_TRUE(own.GetCurrentAnimatorStateInfo(0).IsName("B"));
}


// The animator looks clip names up once; a change of what a name plays must still reach a state
// that is already running.
TEST(Animator, AnOverrideSetOrRemovedWhilePlayingTakesEffectAtOnce) {
    Officer o;
    auto swapped = std::make_shared<AnimatorOverrideController>(AnimatorController::Parse(kOfficer));
    o.animator.SetRuntimeAnimatorController(swapped);
    o.animator.Play("Run");
    o.world.Step(15);  // a quarter second: half of run's 0.5 s
    EXPECT_NEAR(o.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    // Elapsed time is kept in seconds, not as a fraction: 0.25 s into a 1 s clip reads 0.25, with
    // no step between the swap and the query.
    swapped->SetClip("run", AnimationClip{"sprint", 1.0f, true, {}});
    EXPECT_EQ(o.animator.GetCurrentAnimatorClipInfo(0).at(0).clip->name, "sprint");
    EXPECT_NEAR(o.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);
    EXPECT_NEAR(o.animator.GetCurrentAnimatorStateInfo(0).length, 1.0f, 1e-6f);
    swapped->RemoveOverride("run");
    EXPECT_EQ(o.animator.GetCurrentAnimatorClipInfo(0).at(0).clip->name, "run");
    EXPECT_NEAR(o.animator.GetCurrentAnimatorStateInfo(0).length, 0.5f, 1e-6f);
}

// Wave's exit at its end follows the clip the override plays there, not the one first looked up.
TEST(Animator, AnExitTimeFollowsAClipSwappedInAfterTheStateStarted) {
    Officer o;
    auto swapped = std::make_shared<AnimatorOverrideController>(AnimatorController::Parse(kOfficer));
    o.animator.SetRuntimeAnimatorController(swapped);
    o.animator.Play("Wave");
    o.world.Step(30);
    // Wave has played 0.5 s. With a 1 s clip its end moves from frame 120 to frame 60, so 29 more
    // steps stay in Wave and the next one leaves it.
    swapped->SetClip("wave", AnimationClip{"short wave", 1.0f, false, {}});
    o.world.Step(29);
    EXPECT_TRUE(o.Is("Wave"));
    o.world.Step();
    EXPECT_TRUE(o.Is("Idle"));
}

// A code-built controller bound before it is complete: a clip and a condition added afterwards.
TEST(Animator, AClipAndAConditionAddedToABoundControllerAreHonoured) {
    World world;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Go", AnimatorControllerParameterType::Bool);
    controller->AddParameter("Ready", AnimatorControllerParameterType::Bool);
    // This reference is used again after B is added and after the controller is bound, so the test
    // relies on AddState leaving earlier states in place and on the animator reading this same
    // state.
    AnimatorState& a = controller->AddState("A", "a");
    controller->AddState("B", "b");
    a.transitions.push_back(AnimatorStateTransition{"B", {ConditionOn("Go")}});
    auto& animator = world.CreateObject("Bound").AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(controller);
    world.Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorClipInfo(0).empty()) << "no clip of that name yet";
    controller->AddClip(AnimationClip{"a", 4.0f, true, {}});
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).length, 4.0f, 1e-6f);
    // Conditions on one transition must all hold, so Go alone leaves A current. Once Ready is set
    // too, a single step reaches B.
    a.transitions[0].conditions.push_back(ConditionOn("Ready"));
    animator.SetBool("Go", true);
    world.Step(3);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("A")) << "Ready is still false";
    animator.SetBool("Ready", true);
    world.Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("B"));
}

// Of two parameters with one name, a condition reads the last and a start consumes every trigger.
TEST(Animator, AConditionOnADuplicatedParameterNameReadsTheLastOne) {
    World world;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Go", AnimatorControllerParameterType::Bool);
    controller->AddParameter("Go", AnimatorControllerParameterType::Trigger);
    AnimatorState& a = controller->AddState("A", "");
    controller->AddState("B", "");
    a.transitions.push_back(AnimatorStateTransition{"B", {ConditionOn("Go")}});
    auto& animator = world.CreateObject("Twice").AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(controller);
    // The setter and the condition pick different entries: this writes the bool, while the
    // condition reads the trigger, which stays unset and holds A.
    animator.SetBool("Go", true);  // the first of the name: the bool
    world.Step(2);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("A"));
}

}  // namespace
