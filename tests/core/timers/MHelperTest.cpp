/*
 * Runs delayed-action coroutines in a simulated world and checks on which frame each callback
 * fires. Most timing tests hand a routine builder to RunFrames, which starts it on a Runner, steps
 * the world and returns the Journal's "label@frame" lines for comparison with a table. The same
 * tables cover MHelper and ZeltaSDK::Timer, so both must keep the same timing. The later tests
 * look at the cache of wait objects and at a routine that waits on an Animator's transition and
 * clip. Frames last 1/60 s, so a one-second delay ends on frame 60.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/timers/MHelper.h"
#include "core/timers/Timer.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "engine/time/Time.h"

using namespace engine;
using engine::testing::World;
using Lines = std::vector<std::string>;

namespace {

// An empty component whose only job is to own coroutines, since StartCoroutine is called on a
// behaviour attached to an object.
class Runner : public Behaviour {};

// Records callbacks in the order they fire, each stamped with the frame count at that moment. A
// test can then check order, timing and number of calls with one comparison of lists.
struct Journal {
    Lines lines;
    std::function<void()> Note(std::string label) {
        // The label is captured by value because the parameter is gone once Note returns. The
        // journal is captured by pointer, so it has to stay alive and in place for as long as the
        // callback may run.
        return [this, label] { Add(label); };
    }
    void Add(const std::string& label) { lines.push_back(label + "@" + std::to_string(Time::frameCount())); }
};

// Formats a float without trailing zeros so expected lines can be short. std::to_string gives six
// decimals: 0.5 becomes "0.500000" and then "0.5", while 1 becomes "1.000000", then "1.", and
// loses the dot to give "1".
std::string Text(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

// Starts the routine at frame 0 and runs `frames` frames of 1/60 s.
Lines RunFrames(const std::function<Routine(Journal&)>& build, int frames) {
    // A new world for each call restarts the frame count, which is why every expected line can be
    // written relative to frame 0.
    World world;
    auto& runner = world.CreateObject("R").AddComponent<Runner>();
    Journal j;
    runner.StartCoroutine(build(j));
    world.Step(frames);
    return j.lines;
}

TEST(MHelper, EachDelayedActionFormRunsItsActionsAroundOneWait) {
    // One row per overload: the builder makes the routine from the journal, and expected holds the
    // full record, with the completion last.
    struct Case {
        const char* form;
        std::function<Routine(Journal&)> build;
        Lines expected;
    };
    const Case cases[] = {
        {"action", [](Journal& j) { return MHelper::DelayedAction(1.0f, j.Note("done")); }, {"done@60"}},
        {"action(T)",
         [](Journal& j) {
             return MHelper::DelayedAction<int>(1.0f, [&j](int n) { j.Add("done" + std::to_string(n)); }, 7);
         },
         {"done7@60"}},
        {"start, complete",
         [](Journal& j) { return MHelper::DelayedAction(1.0f, j.Note("start"), j.Note("done")); },
         {"start@0", "done@60"}},
        {"start(T), complete",
         [](Journal& j) {
             return MHelper::DelayedAction<std::string>(
                 1.0f, [&j](std::string s) { j.Add("start" + s); }, "A", j.Note("done"));
         },
         {"startA@0", "done@60"}},
        {"start, complete(T)",
         [](Journal& j) {
             return MHelper::DelayedAction<bool>(1.0f, j.Note("start"), [&j](bool b) { j.Add(b ? "doneTrue" : "doneFalse"); },
                                                 true);
         },
         {"start@0", "doneTrue@60"}},
        {"start(T), complete(T1)",
         [](Journal& j) {
             return MHelper::DelayedAction<int, float>(
                 1.0f, [&j](int n) { j.Add("start" + std::to_string(n)); }, 3, [&j](float f) { j.Add("done" + Text(f)); },
                 0.5f);
         },
         {"start3@0", "done0.5@60"}},
        {"RunAfter", [](Journal& j) { return ZeltaSDK::Timer::RunAfter(1.0f, j.Note("done")); }, {"done@60"}},
        {"RunAfter(int)",
         [](Journal& j) {
             return ZeltaSDK::Timer::RunAfter(1.0f, [&j](int n) { j.Add("done" + std::to_string(n)); }, 4);
         },
         {"done4@60"}},
        {"RunAfter(T)",
         [](Journal& j) {
             return ZeltaSDK::Timer::RunAfter<std::string>(1.0f, [&j](std::string s) { j.Add("done" + s); }, "X");
         },
         {"doneX@60"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // One frame before the delay ends, everything but the last expected line must be there.
        // For "start, complete" that leaves only "start@0"; for the forms without a start action
        // it leaves an empty list.
        EXPECT_EQ(RunFrames(c.build, 59), Lines(c.expected.begin(), c.expected.end() - 1));
        // Ten frames past the due frame, the completion must have been recorded on frame 60 and
        // not a second time.
        EXPECT_EQ(RunFrames(c.build, 70), c.expected);
    }
}

TEST(MHelper, EmptyActionsAreSkipped) {
    World world;
    auto& runner = world.CreateObject("R").AddComponent<Runner>();
    Coroutine plain = runner.StartCoroutine(MHelper::DelayedAction(0.1f, nullptr));
    Coroutine both = runner.StartCoroutine(MHelper::DelayedAction(0.1f, nullptr, nullptr));
    Coroutine payload = runner.StartCoroutine(MHelper::DelayedAction<int, int>(0.1f, nullptr, 1, nullptr, 2));
    // The stepped form takes the longest here: it updates at 0.05, 0.1 and 0.15 s and waits 0.05 s
    // after each, about nine frames in all, so twenty steps are enough for all four routines.
    Coroutine stepped = runner.StartCoroutine(MHelper::DelayedAction(0.1f, 0.05f, nullptr, nullptr, nullptr));
    world.Step(20);
    EXPECT_FALSE(plain.IsRunning() || both.IsRunning() || payload.IsRunning() || stepped.IsRunning());
    // A routine that throws also stops running and logs an error, so the check on IsRunning alone
    // could not tell a normal end from a failed call of an empty function.
    EXPECT_TRUE(world.logs().Texts(LogLevel::Error).empty());
}

TEST(MHelper, TheStartActionHasRunWhenTheStartCallReturnsAndABuiltRoutineDoesNothing) {
    World world;
    auto& runner = world.CreateObject("R").AddComponent<Runner>();
    Journal j;
    // Built with no delay but never started. If building ran any of the body, "unstarted" would
    // appear in the journal.
    Routine neverStarted = MHelper::DelayedAction(0.0f, j.Note("unstarted"), j.Note("unstarted"));
    Coroutine handle = runner.StartCoroutine(MHelper::DelayedAction(1.0f, j.Note("start"), j.Note("done")));
    // Stopped before a single frame has passed, so "start@0" can only have been written inside
    // StartCoroutine itself.
    runner.StopCoroutine(handle);
    // Steps beyond frame 60, where "done" would appear if stopping had not cancelled the wait.
    world.Step(70);
    EXPECT_EQ(j.lines, (Lines{"start@0"}));
}

TEST(MHelper, SteppedFormsUpdateBeforeEachWaitAndCompleteAfterTheFirstStepPastTheTotal) {
    struct Case {
        float total;
        float step;
        Lines expected;
    };
    // With total 1 and step 0.25 each wait lasts 15 frames. Reaching exactly 1 at frame 45 is not
    // yet past the total, so one more update, 1.25, follows at frame 60 and completion comes at
    // frame 75. A total of 0 still gets one step, and a total of -1 is already passed, so it
    // completes in frame 0 without an update.
    const Case cases[] = {
        {1.0f, 0.25f, {"start@0", "0.25@0", "0.5@15", "0.75@30", "1@45", "1.25@60", "done@75"}},
        {0.0f, 0.5f, {"start@0", "0.5@0", "done@30"}},
        {-1.0f, 0.5f, {"start@0", "done@0"}},
    };
    using Factory = Routine (*)(float, float, std::function<void()>, std::function<void(float)>, std::function<void()>);
    // Lambdas without captures convert to the plain function pointer type Factory, which lets one
    // loop drive both classes through the same cases.
    const std::pair<const char*, Factory> factories[] = {
        {"MHelper", [](float t, float s, std::function<void()> a, std::function<void(float)> u, std::function<void()> c) {
             return MHelper::DelayedAction(t, s, std::move(a), std::move(u), std::move(c));
         }},
        {"Timer", [](float t, float s, std::function<void()> a, std::function<void(float)> u, std::function<void()> c) {
             return ZeltaSDK::Timer::RunAfter(t, s, std::move(a), std::move(u), std::move(c));
         }},
    };
    for (const auto& [name, factory] : factories) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " total " + Text(c.total) + " step " + Text(c.step));
            Lines lines = RunFrames(
                [&](Journal& j) {
                    return factory(c.total, c.step, j.Note("start"), [&j](float e) { j.Add(Text(e)); }, j.Note("done"));
                },
                100);
            EXPECT_EQ(lines, c.expected);
        }
    }
}

// No routine is started here, so the exception has to come from the building call itself. The
// check matters because elapsed time grows by the step: with 0 or a negative step it would never
// pass a total of 1.
TEST(MHelper, SteppedFormsRefuseAStepOfZeroOrLessWhenBuilt) {
    World world;
    for (float step : {0.0f, -1.0f}) {
        SCOPED_TRACE(step);
        EXPECT_THROW(MHelper::DelayedAction(1.0f, step, nullptr, nullptr, nullptr), ArgumentError);
        EXPECT_THROW(ZeltaSDK::Timer::RunAfter(1.0f, step, nullptr, nullptr, nullptr), ArgumentError);
    }
}

TEST(MHelper, WaitsAreCachedByExactDuration) {
    const WaitForSeconds& a = MHelper::GetWait(0.1f);
    // Counted after the first GetWait, and compared only as a difference, because the dictionary
    // is shared and may already hold entries from other tests.
    const size_t entries = MHelper::WaitDictionary.size();
    EXPECT_EQ(&MHelper::GetWait(0.1f), &a);
    EXPECT_EQ(MHelper::WaitDictionary.size(), entries);
    // Differs from 0.1f by only a few float steps, yet must get its own entry; a lookup with a
    // tolerance would merge the two. The reference a is read again after this insertion, so adding
    // an entry must not move existing ones.
    const WaitForSeconds& b = MHelper::GetWait(0.1000001f);
    EXPECT_NE(&b, &a);
    EXPECT_EQ(MHelper::WaitDictionary.size(), entries + 1);
    EXPECT_FLOAT_EQ(a.seconds, 0.1f);
    EXPECT_EQ(b.seconds, 0.1000001f);
}

// An animator with a 1 s idle and a 2 s run, playing idle.
Animator& MakeAnimator(World& world) {
    auto& animator = world.CreateObject("Officer").AddComponent<Animator>();
    animator.AddState("Idle", AnimationClip{"idle", 1.0f});
    animator.AddState("Run", AnimationClip{"run", 2.0f});
    animator.Play("Idle");
    return animator;
}

TEST(MHelperAnimationComplete, WaitsForTheTransitionThenThePartOfTheClipLeft) {
    World world;
    Animator& animator = MakeAnimator(world);
    auto& runner = world.CreateObject("R").AddComponent<Runner>();
    // The 0.3 s fade spans 18 frames, so the 17 steps below stop on the last frame that is still
    // in transition.
    animator.CrossFadeInFixedTime("Run", 0.3f);
    int64_t doneFrame = -1;
    runner.StartCoroutine(MHelper::AnimationComplete(&animator, [&] { doneFrame = Time::frameCount(); }, 0.5f));
    world.Step(17);
    // The clip info is the source state's during the transition, the target's after it.
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_EQ(animator.GetCurrentAnimatorClipInfo(0).at(0).clip->name, "idle");
    world.Step();
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_EQ(animator.GetCurrentAnimatorClipInfo(0).at(0).clip->name, "run");
    // The transition ended at 0.3 s; half the 2 s clip, less the 0.3 s spent, is 0.7 s more.
    world.Step(41);
    // This is frame 59 (17 + 1 + 41). The remaining 0.7 s is 42 frames counted from frame 18,
    // which makes frame 60 the first on which the callback may run.
    EXPECT_EQ(doneFrame, -1);
    world.Step();
    EXPECT_EQ(doneFrame, 60);
}

TEST(MHelperAnimationComplete, ACompletePercentAboveOneCountsAsTheWholeClip) {
    struct Case {
        float completePercent;
        int64_t frame;
    };
    // No transition: the wait ends on the first test, one frame (1/60 s) in.
    const Case cases[] = {{0.5f, 60}, {1.0f, 120}, {1.5f, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completePercent);
        World world;
        Animator& animator = MakeAnimator(world);
        animator.Play("Run");
        auto& runner = world.CreateObject("R").AddComponent<Runner>();
        int64_t doneFrame = -1;
        runner.StartCoroutine(
            MHelper::AnimationComplete(&animator, [&] { doneFrame = Time::frameCount(); }, c.completePercent));
        // Long enough to reach frame 180, where 1.5 would complete if it were not limited.
        world.Step(200);
        EXPECT_EQ(doneFrame, c.frame);
    }
}

// An animator without states has no clip info to index. The exception must end the routine and be
// logged once, without calling the completion and without escaping from Step.
TEST(MHelperAnimationComplete, WithoutACurrentClipTheRoutineFailsWithAnIndexError) {
    World world;
    auto& animator = world.CreateObject("Empty").AddComponent<Animator>();
    auto& runner = world.CreateObject("R").AddComponent<Runner>();
    bool done = false;
    Coroutine handle = runner.StartCoroutine(MHelper::AnimationComplete(&animator, [&] { done = true; }, 1.0f));
    world.Step(5);
    EXPECT_FALSE(done);
    EXPECT_FALSE(handle.IsRunning());
    auto errors = world.logs().Texts(LogLevel::Error);
    // Asserted rather than expected, because errors[0] on the next line needs an element to exist.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("IndexOutOfRange"), std::string::npos);
}

}  // namespace
