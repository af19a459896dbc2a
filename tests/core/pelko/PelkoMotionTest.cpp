/*
 * Runs the PelkoUtils routines as coroutines in a simulated world and checks on which frame they
 * write, call back and finish. A Stage supplies the world with its fixed frame time, an object to
 * move and a log of callbacks stamped with the frame number. A test starts a routine on the
 * runner, steps the world and compares positions and log lines. A routine runs up to its first
 * wait inside the start call, so frame 1 already has entries, and an interpolation reports
 * completion one frame after it has written its full fraction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/pelko/PelkoUtils.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/World.h"
#include "engine/time/Time.h"

using namespace engine;
using engine::testing::World;
using MoreUtils::PelkoUtils;
using Lines = std::vector<std::string>;

namespace {

// Has no behaviour of its own; it is there to host coroutines.
class Runner : public Behaviour {};

// Frames of 0.25 s; one frame has run, so the frame time is already 0.25 when a routine starts.
struct Stage {
    // Declared first because the members below are initialised from it, and t from obj in turn.
    // The lambda sets the frame time before the world is built.
    World world{[] {
        World::Options o;
        o.frameSeconds = 0.25;
        return o;
    }()};
    Runner& runner = world.CreateObject("Runner").AddComponent<Runner>();
    GameObject& obj = world.CreateObject("Obj");
    Transform& t = obj.transform();
    Lines lines;

    Stage() { world.Step(); }
    // The callback keeps a pointer to this Stage, so the Stage must outlive the routine that calls
    // it. A line reads like "done@6": the name, then the frame in which it ran.
    std::function<void()> Note(std::string what) {
        return [this, what] { lines.push_back(what + "@" + std::to_string(Time::frameCount())); };
    }
    std::string Num(float v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.4g", std::fabs(v) < 1e-6f ? 0.0f : v);
        return buf;
    }
};

TEST(PelkoMotion, EachInterpolationWritesOneQuarterPerStepThenPlacesTheTargetExactly) {
    struct Case {
        const char* name;
        std::function<Routine(Stage&)> build;
        std::function<float(Transform&)> read;
        std::vector<float> steps;  // the value after each of the five update steps
        float end;
    };
    const Quaternion quarterTurn = Quaternion::Euler(0, 90, 0);
    // The expected angles come from Quaternion::Lerp itself, because a blend of quaternions need
    // not turn by equal angles in equal steps.
    auto yaw = [quarterTurn](float t) {
        float angle;
        Vector3 axis;
        Quaternion::Lerp(Quaternion::identity, quarterTurn, t).ToAngleAxis(angle, axis);
        return angle;
    };
    auto angleOf = [](Quaternion q) {
        float angle;
        Vector3 axis;
        q.ToAngleAxis(angle, axis);
        return angle;
    };
    // One second at 0.25 s per frame gives the fractions 0, 0.25, 0.5, 0.75 and 1, so a move to x
    // = 4 shows 0, 1, 2, 3 and 4.
    const std::vector<float> quarters{0, 1, 2, 3, 4};
    const std::vector<float> turns{yaw(0), yaw(0.25f), yaw(0.5f), yaw(0.75f), yaw(1)};
    const Case cases[] = {
        {"MoveTo", [](Stage& s) { return PelkoUtils::MoveTo(&s.t, {4, 8, -4}, 1.0f, 0, nullptr, s.Note("done"), s.Note("update")); },
         [](Transform& t) { return t.position().x; }, quarters, 4},
        {"MoveTo local",
         [](Stage& s) {
             // The parent is moved before the local position is zeroed, so the start is local 0
             // and world x 100. A move that mistook the target for a world position would not pass
             // the read, which subtracts that 100.
             s.obj.SetParent(&s.world.CreateObject("Parent"));
             s.obj.parent()->transform().SetPosition({100, 0, 0});
             s.t.SetLocalPosition(Vector3::zero);
             return PelkoUtils::MoveTo(&s.t, {4, 0, 0}, 1.0f, 0, nullptr, s.Note("done"), s.Note("update"), true);
         },
         [](Transform& t) { return t.position().x - 100; }, quarters, 4},
        {"ScaleTo",
         [](Stage& s) { return PelkoUtils::ScaleTo(&s.t, {5, 5, 5}, 1.0f, 0, nullptr, s.Note("done"), s.Note("update")); },
         [](Transform& t) { return t.localScale().x; }, {1, 2, 3, 4, 5}, 5},
        {"RotateTo", [](Stage& s) { return PelkoUtils::RotateTo(&s.t, {0, 90, 0}, 1.0f, s.Note("done"), s.Note("update")); },
         [angleOf](Transform& t) { return angleOf(t.rotation()); }, turns, 90},
        {"RotateToWithQuaternion",
         [quarterTurn](Stage& s) {
             return PelkoUtils::RotateToWithQuaternion(&s.t, quarterTurn, 1.0f, s.Note("done"), s.Note("update"));
         },
         [angleOf](Transform& t) { return angleOf(t.rotation()); }, turns, 90},
        {"MoveRotateTo",
         [](Stage& s) {
             // The read packs both parts into one number, x * 1000 plus the angle, so x = 4 with a
             // quarter turn reads 4090.
             return PelkoUtils::MoveRotateTo(&s.t, {4, 0, 0}, {0, 90, 0}, 1.0f, 0, nullptr, s.Note("done"), s.Note("update"));
         },
         [angleOf](Transform& t) { return t.position().x * 1000 + angleOf(t.rotation()); },
         {0 + turns[0], 1000 + turns[1], 2000 + turns[2], 3000 + turns[3], 4000 + turns[4]}, 4090},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        std::vector<float> seen;
        Routine routine = c.build(s);
        std::function<float(Transform&)> read = c.read;
        s.lines.clear();
        Coroutine handle = s.runner.StartCoroutine(routine);
        // The first write and update happen inside the start call.
        ASSERT_EQ(s.lines, (Lines{"update@1"}));
        seen.push_back(read(s.t));
        for (int frame = 2; frame <= 5; ++frame) {
            s.world.Step();
            seen.push_back(read(s.t));
        }
        ASSERT_EQ(seen.size(), c.steps.size());
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.steps[i], 1e-3f) << "step " << i;
        // The full fraction was written in frame 5, yet the routine ends in the next frame, which
        // places the target and calls done without another update.
        EXPECT_TRUE(handle.IsRunning());
        s.world.Step();
        EXPECT_NEAR(read(s.t), c.end, 1e-3f);
        EXPECT_EQ(s.lines, (Lines{"update@1", "update@2", "update@3", "update@4", "update@5", "done@6"}));
        EXPECT_FALSE(handle.IsRunning());
    }
}

// Stands in for a UI rectangle: anything with an anchored position can be moved.
class Panel : public Behaviour {
public:
    Vector2 anchoredPosition() const { return position_; }
    void SetAnchoredPosition(Vector2 value) { position_ = value; }

private:
    Vector2 position_{0, 0};
};

TEST(PelkoMotion, ARectangleMovesItsAnchoredPositionAndIgnoresZ) {
    Stage s;
    auto& panel = s.obj.AddComponent<Panel>();
    std::vector<Vector2> seen;
    // Half a second takes three updates, at the fractions 0, 0.5 and 1. The target's z of 99 has
    // no place in a Vector2 and is dropped.
    s.runner.StartCoroutine(PelkoUtils::MoveToRectTranform(&panel, {40, -20, 99}, 0.5f, 0, nullptr, s.Note("done"),
                                                           [&] { seen.push_back(panel.anchoredPosition()); }));
    s.world.Step(3);
    EXPECT_EQ(seen, (std::vector<Vector2>{{0, 0}, {20, -10}, {40, -20}}));
    EXPECT_EQ(s.lines, (Lines{"done@4"}));
}

TEST(PelkoMotion, ADurationOfZeroOrLessPlacesTheTargetInTheFirstStepAfterTheDelayAndStart) {
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        Stage s;
        s.runner.StartCoroutine(PelkoUtils::MoveRotateTo(&s.t, {3, 0, 0}, {0, 90, 0}, duration, 0.5f, s.Note("start"),
                                                         s.Note("done"), s.Note("update")));
        // The delay of 0.5 s is two frames, so both callbacks fall in frame 3. No update line
        // appears, since there is nothing to interpolate.
        s.world.Step(2);
        EXPECT_EQ(s.lines, (Lines{"start@3", "done@3"}));
        EXPECT_EQ(s.t.position(), Vector3(3, 0, 0));
        EXPECT_EQ(s.t.rotation(), Quaternion::Euler(0, 90, 0));
        EXPECT_FALSE(std::isnan(s.t.position().x));
    }
    Stage s;
    // Without a delay the scale is placed inside the start call, so no step is needed before the
    // check.
    s.runner.StartCoroutine(PelkoUtils::ScaleTo(&s.t, {2, 2, 2}, 0.0f));
    EXPECT_EQ(s.t.localScale(), Vector3(2, 2, 2));
}

TEST(PelkoMotion, TheStartIsReadAfterTheDelayAndTheOtherTransformOnlyOnce) {
    Stage s;
    s.runner.StartCoroutine(PelkoUtils::MoveTo(&s.t, {10, 0, 0}, 1.0f, 0.5f, s.Note("start")));
    s.world.Step();
    s.t.SetPosition({6, 0, 0});  // moved during the delay: the new start
    s.world.Step();
    EXPECT_EQ(s.lines, (Lines{"start@3"}));
    EXPECT_EQ(s.t.position(), Vector3(6, 0, 0));
    s.world.Step();
    // A quarter of the way from the new start: 6 + 0.25 * (10 - 6) = 7.
    EXPECT_NEAR(s.t.position().x, 7.0f, 1e-5f);

    Stage o;
    auto& other = o.world.CreateObject("Other").transform();
    other.SetPosition({0, 0, 8});
    // With no delay, the start call has already read the other transform's position, so the change
    // after it comes too late.
    o.runner.StartCoroutine(PelkoUtils::TranslateByTransform(&o.t, &other, 0.5f, 0, nullptr, o.Note("done")));
    other.SetPosition({0, 0, 100});  // not followed
    o.world.Step(3);
    EXPECT_EQ(o.lines, (Lines{"done@4"}));
    EXPECT_EQ(o.t.position(), Vector3(0, 0, 8));
}

TEST(PelkoMotion, AnOvershootingEaseStopsAtTheTargetAndNeverPassesIt) {
    Stage s;
    std::vector<float> xs;
    // Two seconds take nine updates, 0.125 of the duration apart. The fifth is the middle, where
    // EaseOutBack gives about 1.088; unclamped, that would put x beyond 1.
    s.runner.StartCoroutine(PelkoUtils::MoveRotateToEased(&s.t, {1, 0, 0}, {0, 0, 0}, 2.0f, 0, nullptr, nullptr,
                                                          [&] { xs.push_back(s.t.position().x); }, false,
                                                          MoreUtils::EasingFunction::Ease::EaseOutBack));
    s.world.Step(10);
    ASSERT_EQ(xs.size(), 9u);
    for (float x : xs) EXPECT_LE(x, 1.0f);
    EXPECT_FLOAT_EQ(xs[4], 1.0f);  // past the peak of the overshoot, held at the target
    EXPECT_EQ(s.t.position(), Vector3(1, 0, 0));
}

TEST(PelkoMotion, StoppingHalfWayLeavesTheObjectWithoutCompletingAndClearsTheHandle) {
    Stage s;
    Coroutine handle = s.runner.StartCoroutine(PelkoUtils::MoveTo(&s.t, {4, 0, 0}, 1.0f, 0, nullptr, s.Note("done")));
    s.world.Step(2);
    PelkoUtils::TryStopRoutine(&s.runner, handle);
    EXPECT_FALSE(static_cast<bool>(handle));
    PelkoUtils::TryStopRoutine(&s.runner, handle);  // empty: nothing happens
    PelkoUtils::TryStopRoutine(nullptr, handle);
    // Enough frames to finish the move had it still been running, so x staying at 2 and the empty
    // log show that it stopped.
    s.world.Step(5);
    EXPECT_NEAR(s.t.position().x, 2.0f, 1e-5f);
    EXPECT_TRUE(s.lines.empty());
}

TEST(PelkoMotion, WhileTimeStandsStillNothingMovesOnAndNothingCompletes) {
    Stage s;
    s.runner.StartCoroutine(PelkoUtils::MoveTo(&s.t, {4, 0, 0}, 1.0f, 0, nullptr, s.Note("done")));
    s.runner.StartCoroutine(PelkoUtils::RunAfterComplete(nullptr, 0.5f, s.Note("after")));
    s.world.Step();
    Time::SetTimeScale(0.0f);
    s.world.Step(20);
    // The frame after the last one with time writes the fraction that frame reached, and then holds.
    EXPECT_NEAR(s.t.position().x, 2.0f, 1e-5f);
    EXPECT_TRUE(s.lines.empty());
    Time::SetTimeScale(1.0f);
    s.world.Step(5);
    // Both lines come 20 frames later than they would without the pause: frame 3 becomes 23 for
    // the timer and frame 6 becomes 26 for the move.
    EXPECT_EQ(s.lines, (Lines{"after@23", "done@26"}));
}

TEST(PelkoMotion, ShakeSignAddsUpItsSwayOrSwaysForEverAroundTheStart) {
    Stage s;
    s.t.SetPosition({1, 2, 3});
    std::vector<float> expected;
    float z = 3;
    for (int i = 0; i < 3; ++i) {
        // The steps run at times 0.25, 0.5 and 0.75, and each adds its sway to the z left by the
        // one before. The first gives 3 + 0.5 * sin(0.5), about 3.24.
        z += 0.5f * std::sin((0.25f * (i + 1)) * 2.0f);
        expected.push_back(z);
    }
    s.runner.StartCoroutine(PelkoUtils::ShakeSign(&s.t, 0.5f, 2.0f, 0.5f));
    std::vector<float> seen{s.t.position().z};
    s.world.Step();
    seen.push_back(s.t.position().z);
    s.world.Step();
    seen.push_back(s.t.position().z);
    s.world.Step(3);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f);
    EXPECT_NEAR(s.t.position().z, expected.back(), 1e-5f);  // left where the last step put it
    EXPECT_EQ(s.t.position().x, 1.0f);

    Stage e;
    e.t.SetPosition({0, 0, 3});
    // A duration of 0 means no end. Here the sway is taken from the starting z instead of being
    // added up, so after 40 frames z is still within 0.5 of 3.
    Coroutine forever = e.runner.StartCoroutine(PelkoUtils::ShakeSign(&e.t, 0.0f, 2.0f, 0.5f));
    e.world.Step(40);
    EXPECT_NEAR(e.t.position().z, 3 + 0.5f * std::sin(Time::time() * 2.0f), 1e-5f);
    EXPECT_TRUE(forever.IsRunning());
}

TEST(PelkoMotion, ObjectShakeJittersNearTheStartAndReturnsExactly) {
    Stage s;
    s.t.SetPosition({5, 5, 5});
    float farthest = 0;
    s.runner.StartCoroutine(PelkoUtils::ObjectShake(&s.t, 0.0f, 0.5f, 0.5f, s.Note("done")));
    // Reads the position before stepping, so the shake made inside the start call counts too. No
    // exact offset is expected, just one that is above 0 and at most 0.5.
    for (int i = 0; i < 3; ++i) {
        farthest = std::max(farthest, Vector3::Distance(s.t.position(), {5, 5, 5}));
        s.world.Step();
    }
    EXPECT_GT(farthest, 0.0f);
    EXPECT_LE(farthest, 0.5f + 1e-5f);
    EXPECT_EQ(s.lines, (Lines{"done@3"}));  // two shakes of 0.25 s of frame time
    EXPECT_EQ(s.t.position(), Vector3(5, 5, 5));
}

TEST(PelkoMotion, TimersRunTheirActionsAroundTheirTime) {
    struct Case {
        const char* name;
        std::function<Routine(Stage&)> build;
        Lines expected;
    };
    // RunCoCurrent takes a duration and then a delay: 0.25 s of delay puts the start in frame 2,
    // and 0.5 s of running gives updates in frames 2, 3 and 4, with done in the frame after. A
    // duration of 0 still updates once. RunAfterComplete waits its 0.5 s and calls back in frame
    // 3, one frame sooner than RunAfter, which updates up to then.
    const Case cases[] = {
        {"RunCoCurrent",
         [](Stage& s) { return PelkoUtils::RunCoCurrent(nullptr, 0.5f, 0.25f, s.Note("start"), s.Note("update"), s.Note("done")); },
         {"start@2", "update@2", "update@3", "update@4", "done@5"}},
        {"RunCoCurrent of 0", [](Stage& s) { return PelkoUtils::RunCoCurrent(nullptr, 0.0f, 0, nullptr, s.Note("update"), s.Note("done")); },
         {"update@1", "done@2"}},
        {"RunAfter", [](Stage& s) { return PelkoUtils::RunAfter(nullptr, 0.5f, s.Note("update"), s.Note("done")); },
         {"update@1", "update@2", "update@3", "done@4"}},
        {"RunAfterComplete", [](Stage& s) { return PelkoUtils::RunAfterComplete(nullptr, 0.5f, s.Note("done")); }, {"done@3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        s.runner.StartCoroutine(c.build(s));
        s.world.Step(8);
        EXPECT_EQ(s.lines, c.expected);
    }
    Stage s;
    // With no action to run, the timer logs exactly one error when its time is up.
    s.runner.StartCoroutine(PelkoUtils::RunAfterComplete(nullptr, 0.25f, nullptr));
    s.world.Step(2);
    EXPECT_EQ(s.world.logs().Texts(LogLevel::Error).size(), 1u);
}

TEST(PelkoMotion, ALayerWeightBlendsFromItsWeightAtTheCall) {
    Stage s;
    auto& animator = s.obj.AddComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddLayer("Base Layer");
    controller->AddLayer("Arms", 0.2f);
    animator.SetRuntimeAnimatorController(controller);
    // The current weight is read by this call and not by the routine's first step. From 0.2 to 1
    // over two frames the weights are 0.2, 0.6 and 1, and the last one stays.
    Routine blend = PelkoUtils::SetLayerWeightTimed(&animator, 1, 1.0f, 0.5f);
    animator.SetLayerWeight(1, 0.9f);  // changed after the call: the blend still starts at 0.2
    s.world.Step();
    s.runner.StartCoroutine(blend);
    std::vector<float> weights{animator.GetLayerWeight(1)};
    for (int i = 0; i < 3; ++i) {
        s.world.Step();
        weights.push_back(animator.GetLayerWeight(1));
    }
    EXPECT_NEAR(weights[0], 0.2f, 1e-6f);
    EXPECT_NEAR(weights[1], 0.6f, 1e-6f);
    EXPECT_NEAR(weights[2], 1.0f, 1e-6f);
    EXPECT_NEAR(weights[3], 1.0f, 1e-6f);

    // No time to blend over: the weight is placed in the first step, never NaN.
    s.runner.StartCoroutine(PelkoUtils::SetLayerWeightTimed(&animator, 1, 0.3f, 0.0f));
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.3f);
    // Reading the weight at the call means a null animator throws here, before there is a routine
    // to start.
    EXPECT_THROW(PelkoUtils::SetLayerWeightTimed(nullptr, 0, 1, 1), MissingReference);
}

TEST(PelkoMotion, AMissingTargetEndsTheRoutineWhereItIsTouched) {
    Stage s;
    auto& doomed = s.world.CreateObject("Doomed").transform();
    Routine never = PelkoUtils::MoveTo(nullptr, {1, 0, 0}, 1.0f);  // built, not started: nothing happens
    Coroutine handle = s.runner.StartCoroutine(PelkoUtils::MoveTo(&doomed, {4, 0, 0}, 1.0f, 0, nullptr, s.Note("done")));
    // The start call has already written once, so the routine meets the destroyed transform on a
    // later step. It then ends with a logged MissingReference and does not call done.
    Object::Destroy(&doomed.gameObject());
    // Six frames would have been enough for the one-second move to complete.
    s.world.Step(6);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(s.lines.empty());
    EXPECT_TRUE(s.world.logs().Contains("MissingReference"));
}

}  // namespace
