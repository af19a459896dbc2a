/*
 * Pins down when coroutines run, wait and end, by recording labels with frame numbers and
 * comparing the whole list. The small routines at the top are the material: they are handed to
 * StartCoroutine on a component, run up to their first wait inside that call, and go on as
 * World::Step advances frames. Journals and flags live in the test and are reached by pointer or
 * reference, so they must outlive the stepping. A new World starts again at frame 0, which is why
 * the expected frames are absolute.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/testing/World.h"
#include "engine/time/Time.h"

using namespace engine;
using engine::testing::World;

namespace {

class Runner : public Behaviour {};

// "<label>@<frame>" lines, the frame at which each step ran.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& label) { lines.push_back(label + "@" + std::to_string(Time::frameCount())); }
};
using Lines = std::vector<std::string>;

// The label is taken by value because the routine still needs it after the caller's string is
// gone. Calling this only creates the routine; the first entry is written when it is started.
Routine Steps(Journal* j, std::string label) {
    j->Add(label + ".first");
    co_await NextFrame{};
    j->Add(label + ".second");
}

Routine WaitThen(float seconds, std::function<void()> done) {
    WaitForSeconds wait{seconds};
    co_await wait;
    done();
}

// Waits on an object owned by the caller, which must stay alive until the wait is over. This lets
// several routines share one wait.
Routine WaitOn(const WaitForSeconds* wait, std::function<void()> done) {
    co_await *wait;
    done();
}

Routine Throws(Journal* j) {
    j->Add("thrower.first");
    co_await NextFrame{};
    // Thrown after a wait, so it surfaces while a frame is being stepped and not inside the
    // StartCoroutine call.
    throw ArgumentError("bad step");
}

Routine Child(Journal* j) {
    j->Add("child.first");
    co_await NextFrame{};
    j->Add("child.second");
}

Routine InstantChild(Journal* j) {
    j->Add("instant");
    // The co_return is what makes this a coroutine, though it has nothing to wait for.
    co_return;
}

Routine Parent(Journal* j) {
    j->Add("parent.first");
    // The child runs its first step right here, and this routine goes on only when the child has
    // ended.
    co_await Child(j);
    j->Add("parent.afterChild");
    co_await InstantChild(j);
    j->Add("parent.afterInstant");
}

// Deactivates its own object in its first step, then ends or waits.
Routine DeactivatingChild(Journal* j, GameObject* go, bool wait) {
    j->Add("child");
    go->SetActive(false);
    // The co_await makes this function a coroutine even when wait is false; it then simply ends
    // after deactivating the object.
    if (wait) co_await NextFrame{};
}

Routine ParentOfDeactivating(Journal* j, GameObject* go, bool wait) {
    co_await DeactivatingChild(j, go, wait);
    j->Add("parent.after");
}

Routine Until(std::function<bool()> predicate, std::function<void()> done) {
    WaitUntil until{std::move(predicate)};
    co_await until;
    done();
}

Routine While(std::function<bool()> predicate, std::function<void()> done) {
    WaitWhile whileHeld{std::move(predicate)};
    co_await whileHeld;
    done();
}

Routine EndOfFrameTwice(Journal* j) {
    co_await WaitForEndOfFrame{};
    j->Add("eof1");
    co_await WaitForEndOfFrame{};
    j->Add("eof2");
}

// Writes an entry in every LateUpdate, so the journal shows the end-of-frame steps relative to it.
// The journal must be set before the first step, since LateUpdate uses it unchecked.
class LateRecorder : public Behaviour {
public:
    Journal* journal = nullptr;
    void Update() override {
        if (Time::frameCount() == 1) StartCoroutine(EndOfFrameTwice(journal));
    }
    void LateUpdate() override { journal->Add("late"); }
};

// Steps frames until `fired` or the limit; the frame it fired on, or -1.
int64_t FrameWhenFired(World& world, const bool& fired, int limit) {
    // The flag is taken by reference and read again before each step, so the loop stops in the
    // very frame the routine sets it.
    for (int i = 0; i < limit && !fired; ++i) world.Step();
    return fired ? Time::frameCount() : -1;
}

TEST(RoutineRules, FirstStepRunsInsideTheStartCallAndTheRestOnLaterFrames) {
    World world;
    auto& runner = world.CreateObject("R").AddComponent<Runner>();
    Journal j;
    Coroutine handle = runner.StartCoroutine(Steps(&j, "a"));
    // Frame 0 is the time before any Step: the first entry is written during StartCoroutine
    // itself.
    EXPECT_EQ(j.lines, (Lines{"a.first@0"}));
    EXPECT_TRUE(handle.IsRunning());
    world.Step(2);
    EXPECT_EQ(j.lines, (Lines{"a.first@0", "a.second@1"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST(RoutineRules, SecondsWaitInScaledTime) {
    struct Case {
        float timeScale;
        float seconds;
        int64_t expectedFrame;  // -1: never within the limit
    };
    // 1/60 s frames, started before frame 1.
    const Case cases[] = {
        {1.0f, 1.0f, 60},
        {0.5f, 1.0f, 120},
        {0.0f, 1.0f, -1},
        {1.0f, 0.0f, 1},   // resumes next frame, never inside the start call
        {1.0f, -1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.timeScale) + " seconds " + std::to_string(c.seconds));
        World world;
        // Waits count scaled time: at half speed each 1/60 s frame adds 1/120 s, so 1 s takes 120
        // frames. At scale 0 no time adds up and the 600-frame limit ends the search with -1.
        Time::SetTimeScale(c.timeScale);
        auto& runner = world.CreateObject("R").AddComponent<Runner>();
        bool fired = false;
        runner.StartCoroutine(WaitThen(c.seconds, [&] { fired = true; }));
        EXPECT_FALSE(fired);
        EXPECT_EQ(FrameWhenFired(world, fired, 600), c.expectedFrame);
    }
}

TEST(RoutineRules, RoutinesSharingOneWaitEachWaitTheirFullDelay) {
    World world;
    auto& runner = world.CreateObject("R").AddComponent<Runner>();
    const WaitForSeconds shared{1.0f};
    std::vector<std::string> fired;
    runner.StartCoroutine(WaitOn(&shared, [&] { fired.push_back("a@" + std::to_string(Time::frameCount())); }));
    runner.StartCoroutine(WaitOn(&shared, [&] { fired.push_back("b@" + std::to_string(Time::frameCount())); }));
    world.Step(30);
    // Started at frame 30 on the same wait object, it must still get its full 60 frames and end at
    // 90. The deadline therefore belongs to each routine and not to the shared wait.
    runner.StartCoroutine(WaitOn(&shared, [&] { fired.push_back("c@" + std::to_string(Time::frameCount())); }));
    world.Step(100);
    EXPECT_EQ(fired, (Lines{"a@60", "b@60", "c@90"}));
}

TEST(RoutineRules, StoppingByHandle) {
    World world;
    auto& runner = world.CreateObject("R").AddComponent<Runner>();
    bool stoppedFired = false, otherFired = false;
    Coroutine stopped = runner.StartCoroutine(WaitThen(0.5f, [&] { stoppedFired = true; }));
    Coroutine other = runner.StartCoroutine(WaitThen(0.5f, [&] { otherFired = true; }));
    world.Step(10);
    runner.StopCoroutine(stopped);
    EXPECT_FALSE(stopped.IsRunning());
    // With the 10 frames before, this passes the 30 frames that 0.5 s takes, so the stopped
    // routine would have fired by now.
    world.Step(60);
    EXPECT_FALSE(stoppedFired);
    EXPECT_TRUE(otherFired);
    // After its end, stopping it again (or the finished one) changes nothing.
    runner.StopCoroutine(stopped);
    runner.StopCoroutine(other);
    bool later = false;
    // A new routine on the same component checks that the late stops did not harm it: 0.1 s is 6
    // frames, within the 10 stepped.
    runner.StartCoroutine(WaitThen(0.1f, [&] { later = true; }));
    world.Step(10);
    EXPECT_TRUE(later);
}

TEST(RoutineRules, DeactivationEndsTheRoutineForGoodButDisablingDoesNot) {
    World world;
    auto& parent = world.CreateObject("P");
    auto& own = parent.CreateChild("Own").AddComponent<Runner>();
    auto& underParent = parent.CreateChild("Child").AddComponent<Runner>();
    auto& disabled = world.CreateObject("D").AddComponent<Runner>();
    bool ownFired = false, parentFired = false, disabledFired = false;
    own.StartCoroutine(WaitThen(1.0f, [&] { ownFired = true; }));
    underParent.StartCoroutine(WaitThen(1.0f, [&] { parentFired = true; }));
    disabled.StartCoroutine(WaitThen(1.0f, [&] { disabledFired = true; }));
    world.Step(10);
    own.gameObject().SetActive(false);
    // Off and on again with no frame between is enough to lose the routine. The parent below stays
    // off for 10 frames, which ends the routine on its child object as well.
    own.gameObject().SetActive(true);
    parent.SetActive(false);
    disabled.SetEnabled(false);
    world.Step(10);
    parent.SetActive(true);
    // Brings the total to 80 frames, well past the 60 each routine waits, so a flag still false
    // means the routine ended and is not just late.
    world.Step(60);
    EXPECT_FALSE(ownFired);
    EXPECT_FALSE(parentFired);
    EXPECT_TRUE(disabledFired);
}

TEST(RoutineRules, DestroyingTheComponentEndsItsRoutines) {
    World world;
    auto& go = world.CreateObject("R");
    auto& doomed = go.AddComponent<Runner>();
    // A second component of the same type on the same object shows that routines belong to their
    // component and not to the object.
    auto& survivor = go.AddComponent<Runner>();
    bool doomedFired = false, survivorFired = false;
    Coroutine handle = doomed.StartCoroutine(WaitThen(0.5f, [&] { doomedFired = true; }));
    survivor.StartCoroutine(WaitThen(0.5f, [&] { survivorFired = true; }));
    world.Step(5);
    Object::Destroy(&doomed);
    // The handle reports the end right after Destroy, before another frame is stepped.
    EXPECT_FALSE(handle.IsRunning());
    world.Step(60);
    EXPECT_FALSE(doomedFired);
    EXPECT_TRUE(survivorFired);
}

TEST(RoutineRules, StartOnAnInactiveObjectIsRefusedWithAnErrorLog) {
    World world;
    auto& go = world.CreateObject("Pooled");
    auto& runner = go.AddComponent<Runner>();
    go.SetActive(false);
    Journal j;
    Routine routine = Steps(&j, "a");
    Coroutine handle = runner.StartCoroutine(routine);
    // A refused start gives an empty handle and does not run even the first step; the error names
    // the object.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(j.lines.empty());
    ASSERT_EQ(world.logs().Texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(world.logs().Texts(LogLevel::Error)[0].find("Pooled"), std::string::npos);
    world.Step(3);
    EXPECT_TRUE(j.lines.empty());
}

TEST(RoutineRules, ARoutineRunsOnceAndDisposingItDoesNothing) {
    World world;
    auto& runner = world.CreateObject("R").AddComponent<Runner>();
    Journal j;
    Routine routine = Steps(&j, "a");
    // Disposing before the start does not use the routine up: the start below still runs both
    // steps.
    routine.Dispose();
    runner.StartCoroutine(routine);
    // Starting the same routine twice throws, both while it is waiting and after it has finished.
    EXPECT_THROW(runner.StartCoroutine(routine), NotSupported);
    world.Step(2);
    EXPECT_THROW(runner.StartCoroutine(routine), NotSupported);
    EXPECT_EQ(j.lines, (Lines{"a.first@0", "a.second@1"}));
}

TEST(RoutineRules, AnExceptionIsLoggedAndEndsThatRoutineOnly) {
    World world;
    auto& runner = world.CreateObject("Thrower").AddComponent<Runner>();
    Journal j;
    Coroutine thrower = runner.StartCoroutine(Throws(&j));
    runner.StartCoroutine(Steps(&j, "b"));
    world.Step(3);
    // Both routines resume in frame 1, and the throw in the first does not keep the second from
    // its step.
    EXPECT_EQ(j.lines, (Lines{"thrower.first@0", "b.first@0", "b.second@1"}));
    EXPECT_FALSE(thrower.IsRunning());
    auto errors = world.logs().Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ArgumentError: bad step"), std::string::npos);
    EXPECT_NE(errors[0].find("Thrower"), std::string::npos);
}

TEST(RoutineRules, AnAwaitedRoutineRunsInsideTheAwaitingOne) {
    World world;
    auto& runner = world.CreateObject("R").AddComponent<Runner>();
    Journal j;
    Coroutine parent = runner.StartCoroutine(Parent(&j));
    EXPECT_EQ(j.lines, (Lines{"parent.first@0", "child.first@0"}));
    world.Step();
    // The parent goes on in the frame its child ends; a child that never waits runs straight through.
    EXPECT_EQ(j.lines, (Lines{"parent.first@0", "child.first@0", "child.second@1", "parent.afterChild@1", "instant@1",
                              "parent.afterInstant@1"}));
    EXPECT_FALSE(parent.IsRunning());
}

TEST(RoutineRules, StoppingTheAwaitingRoutineStopsTheAwaitedOne) {
    World world;
    auto& runner = world.CreateObject("R").AddComponent<Runner>();
    Journal j;
    Coroutine parent = runner.StartCoroutine(Parent(&j));
    // The parent is inside the child's wait at this point, so the one handle has to end both;
    // otherwise child.second would appear at frame 1.
    runner.StopCoroutine(parent);
    world.Step(3);
    EXPECT_EQ(j.lines, (Lines{"parent.first@0", "child.first@0"}));
}

TEST(RoutineRules, AnAwaitingRoutineStoppedByItsChildsFirstStepRunsNoFurther) {
    for (bool childWaits : {false, true}) {
        SCOPED_TRACE(childWaits ? "child waits" : "child ends at once");
        World world;
        auto& go = world.CreateObject("R");
        auto& runner = go.AddComponent<Runner>();
        Journal j;
        // The child switches the object off while StartCoroutine is still running, so the parent
        // must be ended from within its own first step. The two cases cover a child that returns
        // at once and one left waiting.
        runner.StartCoroutine(ParentOfDeactivating(&j, &go, childWaits));
        // Reactivating must not revive the routine, so parent.after stays out of the journal.
        go.SetActive(true);
        world.Step(3);
        EXPECT_EQ(j.lines, (Lines{"child@0"}));
    }
}

TEST(RoutineRules, ConditionWaitsAreTestedOnceAFrameFromTheNextFrame) {
    World world;
    auto& runner = world.CreateObject("R").AddComponent<Runner>();
    int untilTests = 0, whileTests = 0;
    int64_t untilDone = -1, whileDone = -1, alreadyTrueDone = -1;
    // The counters tie results to frames: the first predicate turns true on its third test, in
    // frame 3, and the second turns false on its second, in frame 2. A condition that already
    // holds still waits for frame 1.
    runner.StartCoroutine(Until([&] { return ++untilTests == 3; }, [&] { untilDone = Time::frameCount(); }));
    runner.StartCoroutine(While([&] { return ++whileTests < 2; }, [&] { whileDone = Time::frameCount(); }));
    runner.StartCoroutine(Until([] { return true; }, [&] { alreadyTrueDone = Time::frameCount(); }));
    EXPECT_EQ(untilTests, 0);
    EXPECT_EQ(alreadyTrueDone, -1);
    world.Step(5);
    // Five frames have passed, yet the count stays at 3: testing ends once the condition is met.
    EXPECT_EQ(untilTests, 3);
    EXPECT_EQ(untilDone, 3);
    EXPECT_EQ(whileTests, 2);
    EXPECT_EQ(whileDone, 2);
    EXPECT_EQ(alreadyTrueDone, 1);
}

TEST(RoutineRules, EndOfFrameWaitsResumeAfterLateUpdate) {
    World world;
    Journal j;
    world.CreateObject("R").AddComponent<LateRecorder>().journal = &j;
    world.Step(2);
    // Begun in Update: the end of that frame; begun at the end of a frame: the end of the next.
    EXPECT_EQ(j.lines, (Lines{"late@1", "eof1@1", "late@2", "eof2@2"}));
}

}  // namespace
