/*
 * Checks how tweens end: by running out, by Kill or Complete, through a target's destruction, or
 * from inside callbacks. Most tests record callbacks as strings, so they can compare which ones
 * ran and in what order. A completed tween reports completion first and the kill second; a killed
 * one reports only the kill, and one whose target has died reports nothing. Handles may outlive
 * their tweens, and calls through such a handle are ignored.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;
using tween_tests::ExpectNear;

namespace {

class TweenLifetime : public tween_tests::TweenWorld {
protected:
    std::vector<std::string> events;
    // Adds both end callbacks, so one list shows how a tween ended. They capture the fixture, and
    // each setter returns the tween, which lets callers go on chaining.
    Tween Tracked(Tween tween) {
        return tween.OnComplete([this] { events.push_back("complete"); }).OnKill([this] { events.push_back("kill"); });
    }
};

TEST_F(TweenLifetime, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    Transform& other = world.CreateObject("Other").transform();
    Tween killed = Tracked(Tweens::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear));
    Tween completed = Tweens::MoveX(other, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([this] { events.push_back("other complete"); }).OnKill([this] {
        events.push_back("other kill");
    });
    world.StepSeconds(0.5);
    killed.Kill();
    completed.Complete();
    EXPECT_NEAR(t.position().x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(other.position().x, 1.0f);
    // Completing also ends the tween, so its kill callback follows the completion callback. The
    // plain kill adds just one entry.
    EXPECT_EQ(events, (std::vector<std::string>{"kill", "other complete", "other kill"}));
    EXPECT_FALSE(killed.IsActive());
    EXPECT_FALSE(completed.IsActive());
    world.StepSeconds(1.0);
    EXPECT_NEAR(t.position().x, 0.5f, 1e-4f);
    EXPECT_EQ(events.size(), 3u);
}

// Completing from within the delay still has to go through the start: the position 2 is read
// first, then the relative 5 is added, giving 7. Without that step the end value would be unknown,
// and OnStart would be skipped.
TEST_F(TweenLifetime, KillWithCompleteBeforeTheStartReadsTheStartAndEnds) {
    t.SetPosition({2.0f, 0.0f, 0.0f});
    int starts = 0;
    Tween tween = Tracked(Tweens::MoveX(t, 5.0f, 1.0f).SetDelay(3.0f).SetRelative().OnStart([&] { ++starts; }));
    tween.Kill(true);
    EXPECT_FLOAT_EQ(t.position().x, 7.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenLifetime, AnEndlessTweenHasNoEndToJumpTo) {
    Tween tween = Tracked(Tweens::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1));
    world.StepSeconds(0.5);
    // With endless loops there is no final value, so this acts as a plain kill: x stays at 0.5 and
    // no completion is reported.
    tween.Complete();
    EXPECT_NEAR(t.position().x, 0.5f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
}

TEST_F(TweenLifetime, CallsOnAnEndedHandleDoNothing) {
    Tween tween = Tracked(Tweens::MoveX(t, 1.0f, 0.1f));
    world.StepSeconds(0.2);
    ASSERT_FALSE(tween.IsActive());
    tween.Kill();
    tween.Complete();
    // Every setter in the chain must put up with the ended handle, and the late callback must not
    // be stored or run.
    tween.SetDelay(1.0f).SetLoops(3).OnComplete([this] { events.push_back("late"); });
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
    // An ended handle reports a length of zero, not its former 0.1 s.
    EXPECT_FLOAT_EQ(tween.Duration(), 0.0f);
    Tween fresh = Tweens::MoveX(t, 2.0f, 1.0f);
    EXPECT_FALSE(fresh == tween);  // a new tween never answers to an old handle
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenLifetime, ATweenDiesSilentlyWithItsTarget) {
    Tween tween = Tracked(Tweens::MoveX(t, 1.0f, 1.0f));
    float value = 0.0f;
    auto& holder = world.CreateObject("Holder");
    // The getter and setter are opaque functions, so SetTarget is what ties this tween's life to
    // the holder.
    Tween generic = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f).SetTarget(holder).OnKill([this] {
        events.push_back("generic kill");
    });
    world.StepSeconds(0.25);
    float reached = value;
    Object::Destroy(&cube);
    Object::Destroy(&holder);
    // Both handles read as inactive straight after the destroy calls, before another frame has
    // run.
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(generic.IsActive());
    world.StepSeconds(1.0);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(value, reached);
    tween.Complete();  // nothing to complete any more
    EXPECT_TRUE(events.empty());
}

// The target disappears in the middle of the tween's own first frame. After the start callback the
// tween has to check its target again, or it would write to a destroyed transform and then call
// OnUpdate.
TEST_F(TweenLifetime, ATargetDestroyedByACallbackIsNotTouchedAfterwards) {
    auto& doomed = world.CreateObject("Doomed");
    Tweens::MoveX(doomed.transform(), 1.0f, 1.0f).OnStart([&] { Object::DestroyImmediate(&doomed); }).OnUpdate([this] {
        events.push_back("update");
    });
    world.Step(3);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenLifetime, KillByTargetAndByIdReachOnlyTheirTweens) {
    Transform& other = world.CreateObject("Other").transform();
    Tween a = Tweens::MoveX(t, 1.0f, 1.0f);
    Tween b = Tweens::MoveY(t, 1.0f, 1.0f);
    Tween c = Tweens::MoveX(other, 1.0f, 1.0f).SetId(7);
    Tween d = Tweens::MoveY(other, 1.0f, 1.0f).SetId("wobble");
    EXPECT_TRUE(Tweens::IsTweening(t));
    EXPECT_EQ(Tweens::Kill(t), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(t));
    // The flag asks for completion, so the tween with id 7 jumps to 1 before it ends. The one with
    // a text id is left running.
    EXPECT_EQ(Tweens::KillById(TweenId{int64_t{7}}, true), 1);
    EXPECT_FLOAT_EQ(other.position().x, 1.0f);
    EXPECT_TRUE(d.IsActive());
    EXPECT_EQ(Tweens::KillById(TweenId{std::string("wobble")}), 1);
    EXPECT_FALSE(d.IsActive());
    EXPECT_EQ(Tweens::Kill(t), 0);
    EXPECT_FALSE(c.IsActive());
}

TEST_F(TweenLifetime, CallbacksMayKillStartAndThrowWithoutStoppingTheFrame) {
    Transform& other = world.CreateObject("Other").transform();
    // Declared out here because the completion callback stores the new handle in it and the test
    // steps that tween later.
    Tween second;
    // The exception from OnUpdate is caught and logged, and the tween still reaches its end and
    // completes. The callbacks use first by reference, which works because they run only after the
    // assignment, during StepSeconds.
    Tween first = Tweens::MoveX(t, 1.0f, 0.1f).OnUpdate([&] { throw ArgumentError("update failed"); }).OnComplete([&] {
        second = Tweens::MoveX(other, 3.0f, 0.1f).SetEase(Ease::Linear);
        first.Kill();  // killing itself while completing is harmless
    });
    world.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(t.position().x, 1.0f);
    EXPECT_TRUE(world.logs().Contains("update failed"));
    ASSERT_TRUE(second.IsActive());
    EXPECT_FLOAT_EQ(other.position().x, 0.0f);  // made in this frame: starts counting next frame
    world.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(other.position().x, 3.0f);
}

TEST_F(TweenLifetime, HandlesWorkAsKeys) {
    Tween a = Tweens::MoveX(t, 1.0f, 1.0f);
    Tween b = Tweens::MoveY(t, 1.0f, 1.0f);
    Tween copy = a;
    // Copies of a handle have to hash and compare alike, so three insertions leave two entries.
    std::unordered_set<Tween> set{a, b, copy};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_TRUE(set.count(copy));
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenLifetime, VolumeTweensFollowTheAudioSource) {
    auto& source = cube.AddComponent<AudioSource>();
    source.SetVolume(1.0f);
    Tweens::Fade(source, 0.0f, 1.0f).SetEase(Ease::Linear);
    world.StepSeconds(0.5);
    EXPECT_NEAR(source.volume(), 0.5f, 1e-4f);
    // The tween is registered under the audio source component itself, so queries by that
    // component find it.
    EXPECT_TRUE(Tweens::IsTweening(source));
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
}

}  // namespace
