/*
 * Steps a test world frame by frame to check when a DelayTask completes, what it runs and what
 * disposing it stops. TimerUtils hands out a shared task, and actions and periodic updates are
 * attached to it through calls that can be chained. The world's steps drive the task's clock; a
 * step is 1/60 s, so at normal scale a delay of 1 s is due on the 60th step. Disposing before
 * completion cancels the task and logs one line, while disposing afterwards changes nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/timers/TimerUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Errors.h"
#include "engine/testing/World.h"
#include "engine/time/Time.h"

using namespace engine;
using engine::testing::World;
using Zelta::Utils::DelayTask;
using Zelta::Utils::TimerUtils;

namespace {

// The whole line as logged, prefix and colour tag included. DisposedLines below looks for the
// sentence alone.
const char* const kDisposedLine = "DebugLog [<color=#93DCE6>Zelta</color>] DelayTask has been disposed and cancelled.";

size_t DisposedLines(World& world) { return world.logs().Count("DelayTask has been disposed and cancelled."); }

TEST(DelayTask, DisposedBeforeTheDelayEndsTheActionNeverRunsAndOneLineIsLogged) {
    World world;
    int runs = 0;
    auto task = TimerUtils::Delay(2.0f)->OnComplete([&] { ++runs; });
    world.StepSeconds(1.0);
    task->Dispose();
    ASSERT_EQ(world.logs().entries.size(), 1u);
    EXPECT_EQ(world.logs().entries[0].text, kDisposedLine);
    EXPECT_EQ(world.logs().entries[0].level, LogLevel::Info);
    // A second Dispose must add neither a line nor an effect, which the count of one below checks.
    task->Dispose();
    world.StepSeconds(3.0);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(DisposedLines(world), 1u);
    EXPECT_TRUE(task->completionSource.GetTask().IsCanceled());
}

// Creates a delay task when it wakes and keeps it, as the game's owners do.
class Creator : public Behaviour {
public:
    explicit Creator(int* counter) : runs(counter) {}
    std::shared_ptr<DelayTask> task;
    int* runs;
    void Awake() override {
        // The lambda takes a copy of the pointer instead of `this`, because the creator may be
        // destroyed before the action runs.
        int* counter = runs;
        task = TimerUtils::Delay(2.0f)->OnComplete([counter] { ++*counter; });
    }
};

TEST(DelayTask, LeftAloneItRunsOnceAfterTheDelayEvenWhenItsCreatorIsGone) {
    World world;
    int runs = 0;
    auto& creator = world.CreateObject("Creator").AddComponent<Creator>(&runs);
    world.Step(30);
    Object::Destroy(&creator);
    // 30 + 89 = 119 steps, one short of the 120 that make 2 s. The delay began in Awake, before
    // the first step.
    world.Step(89);
    EXPECT_EQ(runs, 0);
    world.Step();
    EXPECT_EQ(runs, 1);
    world.Step(200);
    EXPECT_EQ(runs, 1);
}

TEST(DelayTask, ActionsAttachedLaterRunAtOnceAndDisposingAfterCompletionDoesNothing) {
    World world;
    std::vector<std::string> order;
    auto task = TimerUtils::Delay(0.5f);
    // The trailing 2 is stored with the action and handed to it on completion, hence "second2".
    // The call returns the same task, so actions chain and run in the order they were attached.
    auto same = task->OnComplete([&] { order.push_back("first"); })->OnComplete<int>([&](int n) {
        order.push_back("second" + std::to_string(n));
    }, 2);
    EXPECT_EQ(same, task);
    world.Step(30);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second2"}));
    // The task has already completed, so this action runs inside the call and its entry is there
    // without another step.
    task->OnComplete<std::string, int>([&](std::string s, int n) { order.push_back(s + std::to_string(n)); }, "late", 3);
    EXPECT_EQ(order.back(), "late3");
    task->Dispose();
    EXPECT_EQ(DisposedLines(world), 0u);
    EXPECT_TRUE(task->completionSource.GetTask().IsCompletedSuccessfully());
}

TEST(DelayTask, PayloadFormsWithAnEmptyActionCompleteWithoutEffect) {
    World world;
    auto task = TimerUtils::Delay(0.1f)->OnComplete<int>(nullptr, 1)->OnComplete<int, int>(nullptr, 1, 2);
    world.Step(10);
    EXPECT_TRUE(task->completionSource.GetTask().IsCompletedSuccessfully());
    EXPECT_TRUE(world.logs().entries.empty());
}

TEST(DelayTask, StageAndClockAreTheGivenOnes) {
    struct Case {
        const char* name;
        PlayerLoopTiming timing;
        DelayType delayType;
        float timeScale;
        bool completes;
    };
    const Case cases[] = {
        {"scaled time stands still at scale 0", PlayerLoopTiming::Update, DelayType::DeltaTime, 0.0f, false},
        {"unscaled time runs at scale 0", PlayerLoopTiming::Update, DelayType::UnscaledDeltaTime, 0.0f, true},
        {"real time runs at scale 0", PlayerLoopTiming::LateUpdate, DelayType::Realtime, 0.0f, true},
        {"fixed stage", PlayerLoopTiming::FixedUpdate, DelayType::DeltaTime, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Time::SetTimeScale(c.timeScale);
        bool done = false, inFixedStep = false;
        auto task = TimerUtils::Delay(1.0f, c.timing, c.delayType)->OnComplete([&] {
            done = true;
            // Sampled inside the action, since only there does it tell which stage ran it.
            inFixedStep = Time::inFixedTimeStep();
        });
        // Half a second more than the delay, so a row that has not completed by now is standing
        // still and not merely late by a frame.
        world.StepSeconds(1.5);
        EXPECT_EQ(done, c.completes);
        EXPECT_EQ(inFixedStep, c.completes && c.timing == PlayerLoopTiming::FixedUpdate);
    }
}

TEST(DelayTask, AFrozenDelayResumesWithTheTimeScale) {
    World world;
    bool done = false;
    auto task = TimerUtils::Delay(1.0f)->OnComplete([&] { done = true; });
    world.Step(30);
    Time::SetTimeScale(0.0f);
    // Five seconds of frames add nothing at scale 0. The 30 frames before and the 29 after make
    // 59, so the step after those completes the delay.
    world.Step(300);
    EXPECT_FALSE(done);
    Time::SetTimeScale(1.0f);
    world.Step(29);
    EXPECT_FALSE(done);
    world.Step();
    EXPECT_TRUE(done);
}

TEST(DelayTask, NextFrameRunsAfterOnePassUnlessDisposedFirst) {
    World world;
    int runs = 0;
    auto task = TimerUtils::NextFrame()->OnComplete([&] { ++runs; });
    EXPECT_EQ(task->delayTime, 0.0f);
    // Calling NextFrame through a task makes a separate one, so disposing it leaves the first
    // untouched. Adding 100 would show in `runs` if the disposed action ran after all.
    auto disposed = task->NextFrame()->OnComplete([&] { runs += 100; });
    disposed->Dispose();
    EXPECT_EQ(runs, 0);
    world.Step();
    EXPECT_EQ(runs, 1);
    world.Step(5);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(DisposedLines(world), 1u);
}

TEST(DelayTask, UpdatesComeEveryStepUntilTheDelayIsReached) {
    World world;
    std::vector<std::string> seen;
    // Keeps the first four characters of the elapsed time and adds the frame number, so 0.25 s at
    // frame 15 becomes "0.25@15".
    auto note = [&](float elapsed) { seen.push_back(std::to_string(elapsed).substr(0, 4) + "@" + std::to_string(Time::frameCount())); };
    auto task = TimerUtils::Delay(1.0f)->OnUpdate(0.25f, note);
    // With a delay of zero no step of 0.25 s fits in, so this task adds nothing to `seen`.
    auto nextFrame = TimerUtils::NextFrame()->OnUpdate(0.25f, note);
    // Twice the delay: the last update falls together with the end at frame 60, and none may
    // follow.
    world.Step(120);
    EXPECT_EQ(seen, (std::vector<std::string>{"0.25@15", "0.50@30", "0.75@45", "1.00@60"}));
}

TEST(DelayTask, DisposingEndsTheUpdates) {
    World world;
    std::vector<float> seen;
    auto task = TimerUtils::Delay(1.0f)->OnUpdate(0.25f, [&](float e) { seen.push_back(e); });
    // Updates fall on frames 15 and 30; frame 45 is still ahead when the task is disposed.
    world.Step(35);
    task->Dispose();
    world.Step(60);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f}));
    // A disposed task starts no updates.
    task->OnUpdate(0.25f, [&](float e) { seen.push_back(e); });
    world.Step(60);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(DelayTask, AStepOfZeroOrLessIsRefused) {
    World world;
    auto task = TimerUtils::Delay(1.0f);
    // A step of zero would never advance towards the delay, so the call throws at once.
    EXPECT_THROW(task->OnUpdate(0.0f, [](float) {}), ArgumentError);
    EXPECT_THROW(task->OnUpdate(-0.25f, [](float) {}), ArgumentError);
}

}  // namespace
