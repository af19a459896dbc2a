/*
 * Drives SoundManager in a test world and reads the outcome from the play history that each
 * AudioSource keeps. Entries in `Sounds` get a pool of sources that Play and PlaySeries use in
 * turn, while `talks` and `ughs` are lists from which PlayRandom picks a variant. The lists must
 * be filled while the manager's object is inactive, because waking it builds the sources. Series
 * calls are throttled, per sound for the pools and by one shared gate for the variants. The last
 * two tests build their own manager to check a duplicate entry and the shipped configuration.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/sound/SoundConfiguration.h"
#include "core/sound/SoundManager.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "persistence/DataManipulation.h"
#include "persistence/DataModel.h"
#include "support/ProcessReset.h"

using namespace ZeltaSDK;
using engine::AudioEvent;
using engine::AudioSource;

namespace {

// Builds a pooled entry: `pool` is the number of sources made for the sound at start-up, and
// `volume` is the one a play without a given volume uses.
SoundItem Item(WhichSound sound, int32_t pool, float volume, bool loop = false, SoundType type = SoundType::Sound) {
    SoundItem item;
    item.name = std::string(WhichSoundName(sound));
    item.soundName = sound;
    item.soundType = type;
    item.soundAmount = pool;
    item.sound = engine::AudioClip::Create(item.name, 0.5f);
    item.isLoop = loop;
    item.volume = volume;
    return item;
}

// The sound and the amount stay at their defaults: a variant gets one source and is reached
// through the list that holds it.
SoundItem Variant(const std::string& name, float volume = 1.0f) {
    SoundItem item;
    item.name = name;
    item.sound = engine::AudioClip::Create(name, 1.0f);
    item.volume = volume;
    return item;
}

size_t Plays(const AudioSource* source) {
    size_t n = 0;
    // Only Play events count, as the history also records other kinds; the comparison adds 0 or 1.
    // Counts build up over the whole test.
    for (const AudioEvent& e : source->history()) n += e.kind == AudioEvent::Kind::Play;
    return n;
}

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sound switch lives in the saved data, so one left off by an earlier test would
        // otherwise silence this one.
        zelta::testsupport::ForgetSavedState();
        auto& go = world.CreateObject("SoundManager");
        go.SetActive(false);
        manager = &go.AddComponent<SoundManager>();
        manager->Sounds = {Item(WhichSound::Button, 3, 0.8f), Item(WhichSound::Beep, 1, 0.7f),
                           Item(WhichSound::Siren, 2, 0.6f, true), Item(WhichSound::StadiumBackground, 1, 0.4f, true, SoundType::Music)};
        manager->talks = {Variant("talk1"), Variant("talk2", 0.5f)};
        manager->ughs = {Variant("ugh1")};
        go.SetActive(true);
    }
    // Play counts in pool order. The group is dereferenced unchecked, so the sound must be one
    // that SetUp configures; Group gives null for others. The same holds for Source.
    std::vector<size_t> PoolPlays(WhichSound sound) const {
        std::vector<size_t> plays;
        for (const SoundItem& item : manager->Group(sound)->soundItems) plays.push_back(Plays(item.soundSrc.Get()));
        return plays;
    }
    size_t VariantPlays(const std::vector<SoundItem>& list) const {
        size_t n = 0;
        for (const SoundItem& item : list) n += Plays(item.soundSrc.Get());
        return n;
    }
    AudioSource& Source(WhichSound sound, size_t index) const { return *manager->Group(sound)->soundItems[index].soundSrc; }

    engine::testing::World world;
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, StartUpMakesOnePoolSourcePerCopyAndOneSourcePerVariant) {
    EXPECT_EQ(manager->Group(WhichSound::Button)->soundItems.size(), 3u);
    EXPECT_EQ(manager->Group(WhichSound::CarCrash), nullptr);
    const AudioSource& siren = Source(WhichSound::Siren, 1);
    EXPECT_TRUE(siren.loop());
    EXPECT_FALSE(siren.playOnAwake());
    EXPECT_FLOAT_EQ(siren.dopplerLevel(), 0.0f);
    EXPECT_FLOAT_EQ(siren.volume(), 0.6f);
    EXPECT_TRUE(manager->talks[1].soundSrc);
    EXPECT_FLOAT_EQ(manager->talks[1].soundSrc->volume(), 0.5f);
    // Seven pool sources for the four sounds plus one for each of the three variants, all on the
    // manager's own object.
    EXPECT_EQ(manager->gameObject().GetComponents<AudioSource>().size(), 3u + 1u + 2u + 1u + 3u);
    EXPECT_EQ(SoundManager::instance(), manager);  // found by the lookup, not registered
}

TEST_F(SoundManagerTest, PlaysUseThePoolInTurn) {
    // The plays go to copies 0, 1, 2 and then 0 again, which gives counts of 2, 1, 1 and leaves
    // `sira`, the index of the next copy, at 1.
    for (int i = 0; i < 4; ++i) manager->Play(WhichSound::Button);
    EXPECT_EQ(PoolPlays(WhichSound::Button), (std::vector<size_t>{2, 1, 1}));
    EXPECT_EQ(manager->Group(WhichSound::Button)->sira, 1);
}

TEST_F(SoundManagerTest, AGivenVolumeHoldsForOnePlayAndMinusOneMeansTheConfiguredOne) {
    manager->Play(WhichSound::Beep, 0.5f);
    EXPECT_FLOAT_EQ(Source(WhichSound::Beep, 0).history().back().volume, 0.5f);
    // Beep has a single copy, so this play reuses the source just set to 0.5. Reading 0.7 shows
    // that the configured volume is written again for each play.
    manager->Play(WhichSound::Beep);
    EXPECT_FLOAT_EQ(Source(WhichSound::Beep, 0).history().back().volume, 0.7f);
}

TEST_F(SoundManagerTest, ASeriesPlaysOncePerDuration) {
    world.Step();
    manager->PlaySeries(WhichSound::Button);
    world.Step(3);
    // Only 3 frames after the accepted call, and the next try comes after 6, so both are refused.
    // Twelve frames make the 0.2 s after which the series is open again.
    manager->PlaySeries(WhichSound::Button);
    world.Step(3);
    manager->PlaySeries(WhichSound::Button);
    EXPECT_EQ(PoolPlays(WhichSound::Button), (std::vector<size_t>{1, 0, 0}));
    world.Step(6);  // 0.2 s after the accepted call
    manager->PlaySeries(WhichSound::Button);
    // The second accepted play lands on copy 1, so the refused calls did not move the pool on.
    EXPECT_EQ(PoolPlays(WhichSound::Button), (std::vector<size_t>{1, 1, 0}));
}

TEST_F(SoundManagerTest, WhileItsRoutineLivesOnlyTheRoutineReopensTheSeries) {
    struct EveryFrame : engine::Behaviour {
        SoundManager* manager = nullptr;
        void Update() override { manager->PlaySeries(WhichSound::Beep); }
    };
    world.CreateObject("Caller").AddComponent<EveryFrame>().manager = manager;
    // One accepted call in every ten frames gives 1, 11, 21, 31, 41 and 51, hence six plays in 60
    // frames.
    world.Step(60);
    // Accepted at frames 1, 11, 21, ...: the routine reopens after the frame's updates have run.
    EXPECT_EQ(Plays(&Source(WhichSound::Beep, 0)), 6u);
}

TEST_F(SoundManagerTest, ASeriesStillReopensAfterItsRoutineWasEndedWithTheObject) {
    world.Step();
    manager->PlaySeries(WhichSound::Beep);
    manager->gameObject().SetActive(false);  // ends the routine that would reopen it
    manager->gameObject().SetActive(true);
    // Refused, as no time has passed: switching the object off and on does not reopen the series
    // by itself. After the 0.2 s below, elapsed time has to do it, since the routine is gone.
    manager->PlaySeries(WhichSound::Beep);
    EXPECT_EQ(Plays(&Source(WhichSound::Beep, 0)), 1u);
    world.StepSeconds(0.2);
    manager->PlaySeries(WhichSound::Beep);
    EXPECT_EQ(Plays(&Source(WhichSound::Beep, 0)), 2u);
}

TEST_F(SoundManagerTest, RandomSeriesShareOneThrottle) {
    world.Step();
    manager->PlayRandomSeries(WhichSound::Talk, 1.0f);
    // Refused although no Ugh has played yet, because the Talk call closed the gate for both
    // lists.
    manager->PlayRandomSeries(WhichSound::Ugh, 1.0f);
    EXPECT_EQ(VariantPlays(manager->talks), 1u);
    EXPECT_EQ(VariantPlays(manager->ughs), 0u);
    manager->PlayRandom(WhichSound::Ugh);  // plain plays ignore the throttle
    EXPECT_EQ(VariantPlays(manager->ughs), 1u);
    world.StepSeconds(1.0);
    manager->PlayRandomSeries(WhichSound::Ugh, 1.0f);
    EXPECT_EQ(VariantPlays(manager->ughs), 2u);
}

TEST_F(SoundManagerTest, RandomPlaysPickAVariantAtItsOwnVolume) {
    std::set<std::string> heard;
    // If both variants are equally likely, the chance that 40 picks miss one of them is 2 in 2^40.
    for (int i = 0; i < 40; ++i) {
        // Spoils the volume of talk2 before each pick, so that a recorded 0.5 can only come from
        // the play setting it again.
        manager->talks[1].soundSrc->SetVolume(0.1f);
        manager->PlayRandom(WhichSound::Talk);
        for (const SoundItem& v : manager->talks)
            if (!v.soundSrc->history().empty() && v.soundSrc->history().back().kind == AudioEvent::Kind::Play) {
                heard.insert(v.name);
                EXPECT_FLOAT_EQ(v.soundSrc->history().back().volume, v.volume);
            }
    }
    EXPECT_EQ(heard, (std::set<std::string>{"talk1", "talk2"}));
    manager->PlayRandom(WhichSound::CarCrash);  // no list: nothing, and no error
    manager->StopRandom(WhichSound::Talk);
    for (const SoundItem& v : manager->talks) EXPECT_FALSE(v.soundSrc->isPlaying());
}

TEST_F(SoundManagerTest, StopSilencesTheWholePool) {
    manager->Play(WhichSound::Siren);
    // A second play starts the other copy while the first still loops, so Stop has to reach both
    // and not just the latest.
    manager->Play(WhichSound::Siren);
    ASSERT_TRUE(Source(WhichSound::Siren, 0).isPlaying());
    ASSERT_TRUE(Source(WhichSound::Siren, 1).isPlaying());
    manager->Stop(WhichSound::Siren);
    EXPECT_FALSE(Source(WhichSound::Siren, 0).isPlaying());
    EXPECT_FALSE(Source(WhichSound::Siren, 1).isPlaying());
    manager->Stop(WhichSound::CarCrash);  // not configured: ignored
}

TEST_F(SoundManagerTest, WithSoundOffNothingStartsAndStopStillWorks) {
    world.Step();
    // Started before the switch is turned off, to show further down that the switch stops new
    // plays but not a running one.
    manager->Play(WhichSound::Siren);
    DataModel::IsSoundOpen().SetValue(false);
    manager->Play(WhichSound::Button);
    manager->PlaySeries(WhichSound::Beep);
    manager->PlayRandom(WhichSound::Talk);
    manager->PlayRandomSeries(WhichSound::Talk);
    EXPECT_EQ(PoolPlays(WhichSound::Button), (std::vector<size_t>{0, 0, 0}));
    // Refused calls leave no trace: the pool index has not moved and both throttles are still
    // open, so the first call after sound returns is not swallowed.
    EXPECT_EQ(manager->Group(WhichSound::Button)->sira, 0);
    EXPECT_EQ(Plays(&Source(WhichSound::Beep, 0)), 0u);
    EXPECT_TRUE(manager->SeriesReady(WhichSound::Beep));
    EXPECT_TRUE(manager->RandomSeriesReady());
    EXPECT_EQ(VariantPlays(manager->talks), 0u);
    EXPECT_TRUE(Source(WhichSound::Siren, 0).isPlaying());  // what plays keeps playing
    manager->Stop(WhichSound::Siren);
    EXPECT_FALSE(Source(WhichSound::Siren, 0).isPlaying());
}

TEST_F(SoundManagerTest, MuteAndMusicVolumeReachThePoolsOnly) {
    manager->MuteAll();
    EXPECT_TRUE(Source(WhichSound::Button, 2).mute());
    EXPECT_FALSE(manager->talks[0].soundSrc->mute());
    manager->UnMuteAll();
    EXPECT_FALSE(Source(WhichSound::Button, 2).mute());

    // Both volumes are moved off their configured values. ChangeMusicVolume brings back 0.4 on the
    // Music entry and must leave 0.05 on the Button, whose type is Sound.
    Source(WhichSound::StadiumBackground, 0).SetVolume(0.05f);
    Source(WhichSound::Button, 0).SetVolume(0.05f);
    manager->ChangeMusicVolume();
    EXPECT_FLOAT_EQ(Source(WhichSound::StadiumBackground, 0).volume(), 0.4f);
    EXPECT_FLOAT_EQ(Source(WhichSound::Button, 0).volume(), 0.05f);
}

TEST(SoundManagerSetup, ASecondEntryForASoundIsLeftOutWithAWarning) {
    engine::testing::World world;
    auto& go = world.CreateObject("SoundManager");
    go.SetActive(false);
    auto& manager = go.AddComponent<SoundManager>();
    manager.Sounds = {Item(WhichSound::Button, 2, 0.8f), Item(WhichSound::Button, 5, 0.1f)};
    go.SetActive(true);
    // The first entry wins: two copies, neither the five of the second entry nor seven from both.
    EXPECT_EQ(manager.Group(WhichSound::Button)->soundItems.size(), 2u);
    EXPECT_TRUE(world.logs().Contains("second entry for Button"));
}

TEST(SoundConfigurationContent, TheShippedConfigurationCoversEverySoundOnce) {
    engine::testing::World world;
    zelta::testsupport::ForgetSavedState();
    auto configuration = SoundConfiguration::Load();
    ASSERT_TRUE(configuration);
    auto& go = world.CreateObject("SoundManager");
    go.SetActive(false);
    auto& manager = go.AddComponent<SoundManager>();
    manager.ApplyConfiguration(*configuration);
    go.SetActive(true);
    // An empty log means that no entry was dropped as a duplicate, which would have left a
    // warning.
    EXPECT_TRUE(world.logs().entries.empty());

    std::set<WhichSound> configured;
    for (const SoundItem& item : manager.Sounds) {
        // insert reports false in `second` when the sound is already in the set, which catches a
        // repeated entry.
        EXPECT_TRUE(configured.insert(item.soundName).second) << item.name;
        ASSERT_TRUE(item.sound) << item.name;
        EXPECT_GT(item.sound->length, 0.0f) << item.name;
        EXPECT_GE(item.soundAmount, 1) << item.name;
    }
    // Relies on the enum's values running from 0 to kWhichSoundCount - 1 without gaps.
    for (int32_t v = 0; v < kWhichSoundCount; ++v) {
        auto sound = static_cast<WhichSound>(v);
        bool hasList = manager.VariantList(sound) != nullptr;
        // Works as an exclusive or: a sound that has both a pool entry and a variant list fails,
        // and so does one that has neither.
        EXPECT_NE(configured.count(sound) == 1, hasList) << WhichSoundName(sound);  // played one way or the other
        if (hasList) {
            EXPECT_FALSE(manager.VariantList(sound)->empty()) << WhichSoundName(sound);
            manager.PlayRandom(sound);
        }
    }
    EXPECT_EQ(WhichSoundName(WhichSound::StadiumSelect), "StadiumSelect");
    // Pins the number as well as the name, so a sound inserted ahead of this one in the enum fails
    // here.
    EXPECT_EQ(static_cast<int32_t>(WhichSound::StadiumSelect), 86);
}

}  // namespace
