/*
 * Runs sequences of tweens on a simulated clock and checks where their children and callbacks fall
 * on the timeline. Tests build a sequence, step the world by whole frames and then read transforms
 * or a log of events stamped with the frame number. Building has to be finished before the first
 * step, since a sequence that has started refuses additions. Once added, a child follows its
 * sequence's playhead, including loops, backward play, completion and killing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;

namespace {

// Frames of a quarter second, so every item boundary falls on a frame.
class SequenceTimeline : public ::testing::Test {
protected:
    // Static, because it supplies the initialiser of a member while the fixture is still being
    // constructed.
    static engine::testing::World::Options Quarter() {
        engine::testing::World::Options o;
        o.frameSeconds = 0.25;
        return o;
    }
    // Must stay above the two transforms: members are initialised in order of declaration, and
    // both are created through this world.
    engine::testing::World world{Quarter()};
    Transform& a = world.CreateObject("A").transform();
    Transform& b = world.CreateObject("B").transform();
    std::vector<std::string> log;
    // The frame number makes the log check the order and the moment together; half@2 means 0.5 s
    // at four frames a second.
    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

TEST_F(SequenceTimeline, AppendChainsJoinRunsBesideAndInsertPlacesAtATime) {
    Sequence s = Sequence::Create();
    s.Append(Tweens::MoveX(a, 1.0f, 1.0f).SetEase(Ease::Linear))
        .Join(Tweens::MoveY(b, 2.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(a, 3.0f, 1.0f).SetEase(Ease::Linear))  // starts where the first one ended
        .Insert(0.5f, Tweens::MoveZ(b, 4.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .OnComplete([this] { Note("done"); });
    // The moves on x cover 0 to 1 and 1 to 2, and the interval ends at 2.5. The joined and
    // inserted tweens lie inside that stretch and add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    world.Step(2);  // 0.5 s
    EXPECT_NEAR(a.position().x, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(b.position().y, 2.0f);
    // The inserted tween begins exactly at this moment, so it has not moved anything yet.
    EXPECT_FLOAT_EQ(b.position().z, 0.0f);
    world.Step(2);  // 1 s
    EXPECT_FLOAT_EQ(a.position().x, 1.0f);
    EXPECT_FLOAT_EQ(b.position().z, 4.0f);
    world.Step(2);  // 1.5 s
    // The second move reads its start when its turn comes, so it runs from 1 to 3 and is at 2 half
    // way.
    EXPECT_NEAR(a.position().x, 2.0f, 1e-5f);
    world.Step(2);  // 2 s: the last tween is done, the interval runs
    EXPECT_FLOAT_EQ(a.position().x, 3.0f);
    EXPECT_TRUE(log.empty());
    world.Step(2);  // 2.5 s
    EXPECT_EQ(log, (std::vector<std::string>{"done@10"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTimeline, CallbacksFireWhenThePlayheadReachesThem) {
    Sequence s = Sequence::Create();
    s.AppendCallback([this] { Note("start"); })
        .AppendInterval(0.5f)
        .AppendCallback([this] { Note("half"); })
        .Append(Tweens::MoveX(a, 1.0f, 0.5f).OnStart([this] { Note("move starts"); }).OnComplete([this] { Note("move ends"); }))
        .InsertCallback(0.75f, [this] { Note("inserted"); });
    world.Step(4);
    // An item at time 0 fires on the first frame, not during building. Items that share a time
    // keep the order in which they were appended, so half comes before move starts.
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "half@2", "move starts@2", "inserted@3", "move ends@4"}));
}

TEST_F(SequenceTimeline, ABigStepRunsEverythingItCrossesInOrder) {
    Sequence s = Sequence::Create();
    s.Append(Tweens::MoveX(a, 1.0f, 0.25f).OnComplete([this] { Note("first"); }))
        .AppendCallback([this] { Note("between"); })
        .Append(Tweens::MoveX(a, 5.0f, 0.25f).SetRelative().OnComplete([this] { Note("second"); }));
    // Raises the cap on the frame's delta, so that the single one-second step below can cross the
    // whole half-second timeline.
    Time::SetMaximumDeltaTime(1.0f);
    world.StepFrame(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"first@1", "between@1", "second@1"}));
    // The relative move adds 5 to the 1 left by the first move. Reading its start before the first
    // one had finished would give 5 instead of 6.
    EXPECT_FLOAT_EQ(a.position().x, 6.0f);
}

TEST_F(SequenceTimeline, RestartLoopsRewindTheChildrenAndFireCallbacksAgain) {
    int calls = 0;
    Sequence s = Sequence::Create();
    s.Append(Tweens::MoveX(a, 1.0f, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; }).SetLoops(3);
    world.Step(3);  // 0.75 s: second loop, half way
    // 0.75 s is one full loop of 0.5 s and half of the next. The child has gone back to 0 and
    // reached 0.5 again, with one callback behind it.
    EXPECT_NEAR(a.position().x, 0.5f, 1e-5f);
    EXPECT_EQ(calls, 1);
    world.Step(3);
    EXPECT_FLOAT_EQ(a.position().x, 1.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(s.IsActive());
}

// One second forwards and one back. On the way back the timeline order is reversed, so y returns
// to 0 before x begins to move.
TEST_F(SequenceTimeline, YoyoPlaysTheTimelineBackwards) {
    Sequence s = Sequence::Create();
    s.Append(Tweens::MoveX(a, 1.0f, 0.5f).SetEase(Ease::Linear)).Append(Tweens::MoveY(a, 1.0f, 0.5f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    world.Step(4);
    EXPECT_FLOAT_EQ(a.position().x, 1.0f);
    EXPECT_FLOAT_EQ(a.position().y, 1.0f);
    world.Step(1);  // backwards: the second tween unwinds first
    EXPECT_FLOAT_EQ(a.position().x, 1.0f);
    EXPECT_NEAR(a.position().y, 0.5f, 1e-5f);
    world.Step(3);
    EXPECT_FLOAT_EQ(a.position().x, 0.0f);
    EXPECT_FLOAT_EQ(a.position().y, 0.0f);
}

// Killing freezes the target and skips the child's completion callback, so no entry for a appears
// in the log. Completing runs what is left of the timeline within the call, in order: the child's
// end, the callback, then the sequence's own end, all stamped with frame 2.
TEST_F(SequenceTimeline, KillAgainstCompleteOnASequence) {
    Sequence killed = Sequence::Create();
    killed.Append(Tweens::MoveX(a, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([this] { Note("a"); })).OnKill([this] { Note("killed"); });
    Sequence completed = Sequence::Create();
    completed.Append(Tweens::MoveX(b, 1.0f, 1.0f).OnComplete([this] { Note("b"); }))
        .AppendCallback([this] { Note("callback"); })
        .OnComplete([this] { Note("completed"); });
    world.Step(2);
    killed.Kill();
    completed.Complete();
    EXPECT_NEAR(a.position().x, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(b.position().x, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"killed@2", "b@2", "callback@2", "completed@2"}));
    // Runs past both natural ends to show that neither sequence moves anything or calls back
    // again.
    world.Step(4);
    EXPECT_NEAR(a.position().x, 0.5f, 1e-5f);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(SequenceTimeline, NestedTweensAreDrivenByTheSequenceOnly) {
    Tween inner = Tweens::MoveX(a, 1.0f, 1.0f).SetEase(Ease::Linear);
    Sequence s = Sequence::Create();
    s.Append(inner);
    EXPECT_TRUE(inner.IsNested());
    inner.Kill();  // ignored: the sequence owns it
    world.Step(2);
    EXPECT_NEAR(a.position().x, 0.5f, 1e-5f);
    // The count covers root tweens only, so a nested tween cannot be killed through its target
    // either.
    EXPECT_EQ(Tweens::Kill(a), 0);  // not a root tween
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTimeline, AStartedSequenceOrAStartedTweenCannotBeBuiltOn) {
    Tween running = Tweens::MoveX(a, 1.0f, 1.0f);
    Sequence s = Sequence::Create();
    s.Append(Tweens::MoveY(a, 1.0f, 0.5f));
    // One frame is enough to start both the free tween and the sequence, which closes them to
    // further building.
    world.Step(1);
    s.Append(Tweens::MoveZ(a, 1.0f, 0.5f));
    Sequence other = Sequence::Create();
    other.Append(running);
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
    EXPECT_FALSE(running.IsNested());
    // Each refused append logs one error and leaves the duration as it was, instead of throwing.
    EXPECT_EQ(world.logs().Texts(LogLevel::Error).size(), 2u);
}

TEST_F(SequenceTimeline, AChildWhoseTargetDiesGoesQuietAndTheRestPlaysOn) {
    auto& doomed = world.CreateObject("Doomed");
    int doomedUpdates = 0;
    Sequence s = Sequence::Create();
    s.Append(Tweens::MoveX(doomed.transform(), 1.0f, 1.0f).OnUpdate([&] { ++doomedUpdates; }))
        .Join(Tweens::MoveX(a, 1.0f, 1.0f).SetEase(Ease::Linear))
        .OnComplete([this] { Note("done"); });
    world.Step(1);
    // Taken before the destruction, so that a single later update of the dead child would show as
    // a difference.
    int seen = doomedUpdates;
    Object::Destroy(&doomed);
    world.Step(3);
    EXPECT_EQ(doomedUpdates, seen);
    EXPECT_FLOAT_EQ(a.position().x, 1.0f);
    // The dead child still takes up its second on the timeline, and completion arrives on frame 4
    // as planned.
    EXPECT_EQ(log, (std::vector<std::string>{"done@4"}));
}

}  // namespace
