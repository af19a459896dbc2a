/*
 * Checks the frame rate recorder by feeding it frames of chosen length, so every rate is known in
 * advance. Recording is switched on, frames are stepped, and a sample is taken as each half second
 * of game time runs out. GetFpsValues then gives the mean and the lowest running mean, and ends
 * the recording.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "engine/time/Time.h"
#include "services/telemetry/FpsCounter.h"

using engine::testing::World;

namespace {

constexpr float kLargest = std::numeric_limits<float>::max();

struct FpsCounterTest : ::testing::Test {
    World world;
    // Declared after world because its initialiser creates the object in it; swapping the two
    // would use a world not yet constructed.
    FpsCounter& counter = world.CreateObject("Fps").AddComponent<FpsCounter>();
    void Frames(int n, double seconds) {
        for (int i = 0; i < n; ++i) world.StepFrame(seconds);
    }
};

TEST_F(FpsCounterTest, BeforeAnyRecordingAndWithoutASampleTheStartValuesAreReported) {
    EXPECT_EQ(counter.GetFpsValues(), std::make_pair(0.0f, kLargest));
    counter.StartFpsRecording();
    EXPECT_FALSE(counter.isRecorderActive);  // one frame later
    Frames(1, 0.1);
    EXPECT_TRUE(counter.isRecorderActive);
    Frames(3, 0.1);  // 0.3 s of play: no sample yet
    EXPECT_EQ(counter.GetFpsValues(), std::make_pair(30.0f, kLargest));
    EXPECT_FALSE(counter.isRecorderActive);
}

TEST_F(FpsCounterTest, OneFramePerHalfSecondIsSampledAndTheLowestRunningMeanKept) {
    counter.SetFpsRecording(true);
    // 7 x 0.08 = 0.56 s, and 1 / 0.08 = 12.5.
    Frames(7, 0.08);  // the seventh frame crosses the half second: a sample of 12.5
    EXPECT_EQ(counter.passedFrameCounter, 1);
    EXPECT_FLOAT_EQ(counter.averageFps, 12.5f);

    // Starting again discards the earlier sample: the count below is 2, not 3. The samples 8 and 4
    // give running means of 8 and 6.
    counter.SetFpsRecording(true);
    Frames(4, 0.125);  // 8 per second
    Frames(2, 0.25);   // then 4 per second
    EXPECT_EQ(counter.passedFrameCounter, 2);
    // The lowest value is the lowest mean (6), not the lowest sample (4).
    EXPECT_EQ(counter.GetFpsValues(), std::make_pair(6.0f, 6.0f));
}

TEST_F(FpsCounterTest, NothingIsSampledWhileTimeStandsStill) {
    counter.SetFpsRecording(true);
    engine::Time::SetTimeScale(0.0f);
    Frames(120, 0.1);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(counter.passedFrameCounter, 0);
    EXPECT_EQ(counter.timeLeft, FpsCounter::kSampleInterval);
}

TEST_F(FpsCounterTest, TheFirstRecorderStaysRegisteredUntilItIsGone) {
    EXPECT_EQ(FpsCounter::Instance(), &counter);
    auto& second = world.CreateObject("Fps2").AddComponent<FpsCounter>();
    EXPECT_EQ(FpsCounter::Instance(), &counter);
    engine::Object::Destroy(&counter.gameObject());
    world.Step();
    // The second recorder is still alive but does not move up; the place stays empty until a new
    // one is created.
    EXPECT_EQ(FpsCounter::Instance(), nullptr);
    auto& third = world.CreateObject("Fps3").AddComponent<FpsCounter>();
    EXPECT_EQ(FpsCounter::Instance(), &third);
    (void)second;
}

}  // namespace
