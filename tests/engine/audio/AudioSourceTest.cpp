/*
 * Plays clips on an audio source in a stepped test world and checks when it falls silent. An end
 * is pinned down by stepping to just before and just after the expected length. The source's
 * history shows what was really started or stopped, and at what volume, which isPlaying alone
 * cannot tell.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// The source is added before it has a clip, so it is silent when a test starts. The step times in
// the tests are chosen around beep's 0.5 s.
class AudioSourceTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject& speaker = world.CreateObject("Speaker");
    AudioSource& source = speaker.AddComponent<AudioSource>();
    std::shared_ptr<const AudioClip> beep = AudioClip::Create("beep", 0.5f);
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInUnscaledTime) {
    source.SetClip(beep);
    source.Play();
    Time::SetTimeScale(0.0f);  // audio ignores the time scale
    world.StepSeconds(0.45);
    EXPECT_TRUE(source.isPlaying());
    world.StepSeconds(0.1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedAndPitchChangesTheLength) {
    source.SetClip(beep);
    source.SetLoop(true);
    source.Play();
    world.StepSeconds(3.0);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    // At pitch 2 the 0.5 s clip lasts 0.25 s, so 0.3 s is past its end; at pitch 1 it would still
    // be playing.
    source.SetLoop(false);
    source.SetPitch(2.0f);
    source.Play();
    world.StepSeconds(0.3);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutTakingTheClip) {
    source.SetClip(beep);
    source.SetVolume(0.8f);
    source.PlayOneShot(AudioClip::Create("boom", 2.0f), 0.5f);
    EXPECT_EQ(source.clip(), beep);
    EXPECT_TRUE(source.isPlaying());
    ASSERT_EQ(source.history().size(), 1u);
    EXPECT_EQ(source.history()[0].kind, AudioEvent::Kind::PlayOneShot);
    EXPECT_EQ(source.history()[0].clip, "boom");
    // The one-shot's 0.5 is scaled by the source's own 0.8, giving 0.4.
    EXPECT_FLOAT_EQ(source.history()[0].volume, 0.4f);
    world.StepSeconds(1.9);
    EXPECT_TRUE(source.isPlaying());
    world.StepSeconds(0.2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, SettingsAreKeptInRangeAndNothingPlaysWithoutAClip) {
    source.SetVolume(1.7f);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    source.SetVolume(-0.2f);
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
    source.SetSpatialBlend(0.0f);  // 2D
    EXPECT_FLOAT_EQ(source.spatialBlend(), 0.0f);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.history().empty());
}

// The clip is set while the object is inactive, so activation finds something to play without a
// call to Play. Deactivation adds a Stop as the second history entry.
TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEnableAndDeactivationSilences) {
    GameObject& later = world.CreateObject("Later");
    later.SetActive(false);
    auto& loop = later.AddComponent<AudioSource>();
    loop.SetClip(beep);
    loop.SetLoop(true);
    later.SetActive(true);
    EXPECT_TRUE(loop.isPlaying());
    later.SetActive(false);
    EXPECT_FALSE(loop.isPlaying());
    ASSERT_EQ(loop.history().size(), 2u);
    EXPECT_EQ(loop.history()[1].kind, AudioEvent::Kind::Stop);
}

}  // namespace
