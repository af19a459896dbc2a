// The seat puzzle's supporting pieces on their own: the event hub, the tag pools, the decoration's
// guarded return and the scene's own sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "minigames/stadium/stadium_jam/StadiumJamEnvironmentSet.h"
#include "minigames/stadium/stadium_jam/StadiumJamEventManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamIPoolObjects.h"
#include "minigames/stadium/stadium_jam/StadiumJamLevelManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamPoolSystem.h"
#include "minigames/stadium/stadium_jam/StadiumJamWordPooled.h"
#include "minigames/stadium/stadium_jam/StadiumJam_Sounds.h"
#include "engine/render/TextMeshPro.h"
#include "persistence/DataModel.h"
#include "support/ProcessReset.h"

namespace {

// Handlers are keyed by an owner's address. The first raise must still reach b, although a removes
// it before its turn, and must not reach c, which a adds meanwhile; both changes show from the
// second raise on.
TEST(StadiumJamHub, ARaiseRunsOverTheHandlersAsTheyWereWhenItBegan) {
    StadiumJamHubEvent<int32_t> event;
    std::vector<std::string> heard;
    int a = 0, b = 0, c = 0;
    event.Add(&a, [&](int32_t t) {
        heard.push_back("a" + std::to_string(t));
        event.Remove(&b);
        event.Add(&c, [&](int32_t u) { heard.push_back("c" + std::to_string(u)); });
    });
    event.Add(&b, [&](int32_t t) { heard.push_back("b" + std::to_string(t)); });
    // The key &a is already taken, so this handler is dropped and the first one stays: "a again"
    // is missing from both expected lists.
    event.Add(&a, [&](int32_t) { heard.push_back("a again"); });
    event.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1"})) << "b was removed and c added during the raise";
    heard.clear();
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a2", "c2"}));
    event.Remove(&a);
    event.Remove(&c);
    heard.clear();
    event.Invoke(3);
    EXPECT_TRUE(heard.empty()) << "with no handler a raise does nothing";
}

// Gives each test its own world, with saved preferences opened in that world's data directory, and
// helpers that build tag pools.
class StadiumJamPieces : public ::testing::Test {
protected:
    StadiumJamPieces() {
        engine::PlayerPrefs::Open(world.dataDir());
        zelta::testsupport::ForgetSavedState();
    }
    // The pools are assigned before Init, and the tests spawn from the system only after it.
    StadiumJamPoolSystem& Pools(std::vector<StadiumJamPoolSystem::Pool> pools) {
        auto& system = world.CreateObject("Pools").AddComponent<StadiumJamPoolSystem>();
        system.pools = std::move(pools);
        system.Init();
        return system;
    }
    // The lambda keeps the bare pointer mark, so pass a string literal or other text that outlives
    // the pool. The mark becomes the copy's text, which lets a test tell which of two pools with
    // the same tag a copy came from.
    static StadiumJamPoolData Plain(const std::string& tag, int32_t size, const char* mark = "") {
        return {tag, [mark](engine::GameObject& go) {
                    go.AddComponent<StadiumJamIPoolObjects>();
                    go.AddComponent<engine::TextMeshPro>().SetText(mark);
                }, size, false};
    }
    engine::testing::World world;
};

TEST_F(StadiumJamPieces, PoolsHandOutTheirCopiesInRotationAndSkipUnknownAndDoubledTags) {
    StadiumJamPoolSystem& pools = Pools({{Plain("Ground", 2, "first")}, {Plain("Ground", 5, "second")}, {Plain("Chair", 1)}});
    EXPECT_TRUE(world.logs().Contains("a second pool tagged \"Ground\" is skipped"));
    // The size tells the outcomes apart: 2 means the first pool was kept, where replacing it would
    // give 5 and merging the two would give 7.
    ASSERT_EQ(pools.PoolSize("Ground"), 2u);
    engine::GameObject& floor = world.CreateObject("Floor");
    engine::GameObject* one = pools.SpawnFromPool("Ground", {1, 0, 0}, engine::Quaternion::identity, &floor.transform());
    engine::GameObject* two = pools.SpawnFromPool("Ground", {3, 0, 0}, engine::Quaternion::identity, &floor.transform());
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->GetComponent<engine::TextMeshPro>()->text(), "first");
    EXPECT_NE(one, two);
    EXPECT_TRUE(one->activeSelf());
    EXPECT_EQ(one->transform().parent(), &floor.transform());
    // A third spawn moves the oldest copy, still in use, to the new place; it still goes home.
    engine::GameObject* three = pools.SpawnFromPool("Ground", {5, 0, 0}, engine::Quaternion::identity, nullptr);
    // With two copies the spawns go first, second, first again. A full pool neither grows nor
    // refuses, so a caller that holds on to a copy may see it moved elsewhere.
    EXPECT_EQ(three, one);
    EXPECT_EQ(three->transform().position(), (engine::Vector3{5, 0, 0}));
    three->GetComponent<StadiumJamIPoolObjects>()->OnObjectDestroy();
    EXPECT_FALSE(three->activeSelf());
    // The holder that takes returned copies is named after the tag with "Clone" appended.
    EXPECT_EQ(three->transform().parent()->gameObject().name, "GroundClone");

    // An unknown tag gives null and a log line instead of a throw, so callers have to allow for
    // null.
    EXPECT_EQ(pools.SpawnFromPool("Word", {0, 0, 0}, engine::Quaternion::identity, nullptr), nullptr);
    EXPECT_TRUE(world.logs().Contains("no pool tagged \"Word\""));
}

// Runs three returns in a row: the first does no returning, the second fails because no stadium is
// out, and the third, with stadium, court and letters placed, brings every piece home.
TEST_F(StadiumJamPieces, TheDecorationsReturnIsGuardedAndStopsAtTheFirstKindNeverPlaced) {
    StadiumJamPoolSystem& pools = Pools({{Plain("Stadium", 1)}, {Plain("Court", 1)},
                                         {{"Word", [](engine::GameObject& go) {
                                               go.AddComponent<engine::TextMeshPro>();
                                               // Letters carry this component where the Plain pools
                                               // add StadiumJamIPoolObjects; the last return has to
                                               // bring home both sorts.
                                               go.AddComponent<StadiumJamWordPooled>();
                                           }, 4, false}}});
    auto& set = world.CreateObject("Decoration").AddComponent<StadiumJamEnvironmentSet>();
    set.poolSystem = pools;
    engine::GameObject& parent = world.CreateObject("Letters");
    set.Reset();  // the first return only marks the set as started
    EXPECT_TRUE(set.isInited);
    set.GetWords(&parent.transform(), {{-2, 0, -3}, {0, 0, -3}});
    ASSERT_EQ(set.words.size(), 2u);
    // The second of the two positions gets the second letter.
    EXPECT_EQ(set.words[1]->GetComponent<engine::TextMeshPro>()->text(), "B");
    EXPECT_EQ(set.words[1]->transform().position(), (engine::Vector3{0, 0, -3}));
    // A quarter turn about x lays the upright text flat along the floor.
    EXPECT_EQ(set.words[1]->transform().eulerAngles(), (engine::Vector3{90, 0, 0}));

    // No stadium was ever placed: the return fails there, logged, and the letters stay out.
    set.Reset();
    EXPECT_TRUE(world.logs().Contains("BUBBLE WRAPPED"));
    // The letters come after the stadium in the return, so a failure there leaves them active.
    EXPECT_TRUE(set.words[0]->activeSelf());

    set.GetStadium(&parent.transform(), {0, -0.5f, 0}, {2, 2, 2});
    set.GetCourt(&parent.transform(), {0, -0.1f, 0}, {8, 8, 1});
    EXPECT_EQ(set.stadiumModel->transform().localScale(), (engine::Vector3{2, 2, 2}));
    // Drops the message of the failed return, which would otherwise still be found by the check
    // below.
    world.logs().Clear();
    set.Reset();
    EXPECT_FALSE(world.logs().Contains("BUBBLE WRAPPED"));
    for (const auto& piece : {set.stadiumModel, set.courtSprite, set.words[0], set.words[1]}) EXPECT_FALSE(piece->activeSelf());
}

// Apart from the level manager, the test sets none of the manager's references, so OnLevelInit and
// LevelStatusLine have to cope without them when there is no sub-level.
TEST_F(StadiumJamPieces, ASceneWithoutSubLevelsSaysSoAndBuildsNothing) {
    engine::GameObject& root = world.CreateObject("Level");
    auto& manager = root.AddComponent<StadiumJamManager>();
    manager.levelManager = root.AddComponent<StadiumJamLevelManager>();
    manager.OnLevelInit();
    EXPECT_TRUE(world.logs().Contains("the scene holds no sub-level; nothing is played"));
    EXPECT_EQ(manager.levelManager->ActiveLevel(), nullptr);
    EXPECT_EQ(manager.LevelStatusLine(), "stadium jam | no sub-level");
}

// Builds a small sound scene on top of the pieces fixture: one looping source, two sources for
// short sounds, and a clip list that repeats a name.
class StadiumJamSounds : public StadiumJamPieces {
protected:
    StadiumJam_Sounds& Build(bool isTest) {
        engine::GameObject& root = world.CreateObject("Level");
        auto& manager = root.AddComponent<StadiumJamManager>();
        // Set before the Step at the end of Build, because Start runs there and the mute state
        // depends on this flag.
        manager.isTest = isTest;
        auto& sounds = root.CreateChild("Sounds").AddComponent<StadiumJam_Sounds>();
        sounds.stadiumJamManager = manager;
        // The two "FootStep" entries differ in clip, length and volume, so a test can see which
        // one was registered. The kept one lasts 0.12 s, short enough to finish within a brief
        // step.
        sounds.soundClips = {{"BG", engine::AudioClip::Create("loop", 60.0f), 0.4f, true},
                             {"FootStep", engine::AudioClip::Create("step", 0.12f), 0.7f, false},
                             {"FootStep", engine::AudioClip::Create("other_step", 0.5f), 0.2f, false}};
        auto& loop = root.CreateChild("Loop").AddComponent<engine::AudioSource>();
        loop.SetPlayOnAwake(false);
        sounds.loopAudioSource = loop;
        for (int i = 0; i < 2; ++i) {
            auto& source = root.CreateChild("Source" + std::to_string(i)).AddComponent<engine::AudioSource>();
            // A source that played by itself on waking could count as busy and upset the choice of
            // a free one.
            source.SetPlayOnAwake(false);
            sounds.audioSources.emplace_back(source);
        }
        world.Step();  // Start registers the sounds and starts the loop
        return sounds;
    }
};

// The four rows cover every combination of setting and test flag; only sound off outside a test
// mutes.
TEST_F(StadiumJamSounds, TheSettingMutesTheScenesSoundsUnlessItIsATest) {
    struct Case {
        bool soundOpen, isTest, muted;
    };
    for (const Case c : {Case{true, false, false}, Case{false, false, true}, Case{false, true, false}, Case{true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.soundOpen) + std::to_string(c.isTest));
        // Stored before Build so that the value is already in place when Start runs.
        ZeltaSDK::DataModel::IsSoundOpen().SetValue(c.soundOpen);
        StadiumJam_Sounds& sounds = Build(c.isTest);
        const engine::AudioSource& loop = *sounds.loopAudioSource;
        // Muting silences a source without stopping it, so the loop has to be playing in the muted
        // row as well.
        ASSERT_TRUE(loop.isPlaying());
        EXPECT_EQ(loop.clip()->name, "loop");
        EXPECT_FLOAT_EQ(loop.volume(), 0.4f);
        EXPECT_EQ(loop.mute(), c.muted);
        // Goes through the event hub instead of calling the component, which also proves that
        // Start subscribed it.
        StadiumJamEventManager::InvokePlaySoundRandomPitch("FootStep");
        const engine::AudioSource& first = *sounds.audioSources[0];
        ASSERT_TRUE(first.isPlaying());
        EXPECT_EQ(first.mute(), c.muted);
        EXPECT_EQ(first.clip()->name, "step") << "the first sound of a name is kept";
        EXPECT_GE(first.pitch(), 0.9f);
        EXPECT_LE(first.pitch(), 1.11f);
        // The hub is shared by the scenes of all rows, so a scene left active would answer the
        // next row's footstep too.
        sounds.gameObject().parent()->SetActive(false);  // unsubscribes before the next row
    }
    EXPECT_TRUE(world.logs().Contains("a second sound named \"FootStep\" is skipped"));
}

// No time passes between the first three calls, so the two footsteps still occupy both sources
// when the third arrives.
TEST_F(StadiumJamSounds, WithEverySourceBusyAFootstepIsDroppedAndAnUnknownNameIsSkipped) {
    StadiumJam_Sounds& sounds = Build(false);
    sounds.Play("FootStep");
    sounds.PlayRandomPitch("FootStep");
    ASSERT_TRUE(sounds.audioSources[0]->isPlaying() && sounds.audioSources[1]->isPlaying());
    // Play took the first source at normal pitch, and the random pitch went to the second.
    EXPECT_FLOAT_EQ(sounds.audioSources[0]->pitch(), 1.0f);
    sounds.PlayRandomPitch("FootStep");
    // One start in each history makes 2; a third footstep that cut off a playing source would make
    // 3.
    EXPECT_EQ(sounds.audioSources[0]->history().size() + sounds.audioSources[1]->history().size(), 2u);
    // Long enough for both: at the lowest pitch of 0.9 the 0.12 s clip lasts about 0.133 s.
    world.StepSeconds(0.2);
    sounds.Play("Whistle");
    EXPECT_TRUE(world.logs().Contains("no sound named \"Whistle\""));
    // Shows both that the footstep has ended and that the unknown name started nothing on the free
    // source.
    EXPECT_FALSE(sounds.audioSources[0]->isPlaying());
    sounds.Play("FootStep");
    EXPECT_TRUE(sounds.audioSources[0]->isPlaying()) << "a finished source is free again";
}

}  // namespace
