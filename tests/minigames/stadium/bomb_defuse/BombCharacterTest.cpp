// The bomb level's character in the shipped scene: dressed by its kind, the board hanging from its
// chest through the intro and set square to the camera for play, its cheer and its fall as a ragdoll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tolvi/RagdollController.h"
#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/World.h"
#include "minigames/stadium/bomb_defuse/BombDefuseScene.h"
#include "minigames/stadium/bomb_defuse/RopeGameManager.h"
#include "minigames/stadium/bomb_defuse/RopeLevelEditor.h"
#include "minigames/stadium/bomb_defuse/RopeLevelManager.h"

namespace {

using namespace BombDefuseLevel;
using CharacterSelect::CharacterType;
using CharacterSelect::MaterialPtr;
using engine::Vector3;

// The state an animator is in, or blending into.
bool Plays(const engine::Animator* animator, const char* state) {
    // A missing animator counts as not playing, so the expectation fails instead of crashing the
    // test.
    if (!animator) return false;
    // During a blend the current state is still the old one. Looking at the next state lets a test
    // check an animation right after the call that starts it, without stepping the world.
    const auto info = animator->IsInTransition(0) ? animator->GetNextAnimatorStateInfo(0) : animator->GetCurrentAnimatorStateInfo(0);
    return info.IsName(state);
}

// Compares by distance, with the limit itself excluded. Angles get no special treatment, so two
// spellings of one angle count as far apart.
bool Near(Vector3 a, Vector3 b, float within = 1e-4f) { return (a - b).magnitude() < within; }

// Turns a vector into a list of floats, which the test library can print in failure messages.
std::string Shown(Vector3 v) { return testing::PrintToString(std::vector<float>{v.x, v.y, v.z}); }

// Loads the real level scene for each test and finds its managers there, so the tests depend on
// how the scene wires them together.
class BombCharacter : public ::testing::Test {
protected:
    BombCharacter() {
        engine::SceneRegistry::Register(kSceneName, BuildScene);
        engine::SceneManager::LoadSceneAsync(kSceneName);
        // The load is asynchronous; the managers can be looked up only after these steps have
        // brought the scene in.
        world.Step(2);
        level = engine::FindObjectOfType<RopeLevelManager>();
        game = level->gameManager.Get();
    }
    // The registry is static and outlives the world, so the name is given back for the next test
    // to register.
    ~BombCharacter() override { engine::SceneRegistry::Unregister(kSceneName); }

    void Load() {
        // The level draws its character at random; the seed makes it the same one in each run.
        engine::Random::InitState(7);
        // A failed ASSERT leaves only this helper, not the test that called it. The same goes for
        // ToPlay().
        ASSERT_TRUE(level->LoadLevel());
    }
    void ToPlay() { ASSERT_TRUE(world.StepUntil([&] { return game->gameState == RopeGameState::Play; }, 300)); }
    // Looks up the dresser of the character selected right now, so a reference taken before the
    // index changes belongs to the former character.
    CharacterSelect::CharacterSelector& Dresser() const { return *game->selectors[static_cast<size_t>(game->currentCharIndex)]; }

    engine::testing::World world;
    RopeLevelManager* level = nullptr;
    RopeGameManager* game = nullptr;
};

TEST_F(BombCharacter, EachKindIsDressedInOneTeamsColoursAndOneSkinToneWithTheFirstAccessoryAndNoHat) {
    const auto& mats = game->lvlMats;
    // Finds the team by the identity of the shirt's material, and gives -1 when it belongs to no
    // team.
    auto teamOfKit = [&](const MaterialPtr& shirt) {
        for (size_t t = 0; t < mats.teamBody.size(); ++t)
            if (mats.teamBody[t].formas == shirt) return static_cast<int>(t);
        return -1;
    };
    auto teamOfAccessory = [&](const MaterialPtr& jester) {
        for (size_t t = 0; t < mats.accessories.size(); ++t)
            if (mats.accessories[t].jesters == jester) return static_cast<int>(t);
        return -1;
    };
    // Head, torso and legs have to match at the same index. A head of tone 0 on a torso of tone 1
    // matches no entry and gives -1.
    auto toneOf = [&](const CharacterSelect::CharacterSelector& d) {
        for (size_t c = 0; c < mats.bodyColor.size(); ++c)
            if (d.bodyRef.head->sharedMaterial() == mats.bodyColor[c].head &&
                d.bodyRef.upperBody->sharedMaterial() == mats.bodyColor[c].upperBody &&
                d.bodyRef.lowerBody->sharedMaterials()[0] == mats.bodyColor[c].lowerBody)
                return static_cast<int>(c);
        return -1;
    };
    struct Case {
        int character;
        CharacterType kind;
    };
    // One character of each kind. The seeds vary the random choice of team and tone, so the rules
    // are checked on more than one draw.
    for (const Case& c : {Case{3, CharacterType::Default}, Case{15, CharacterType::Fan}, Case{17, CharacterType::Football}}) {
        for (uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << "character " << c.character << " seed " << seed);
            engine::Random::InitState(seed);
            // No level is loaded in this test, so the character is chosen by hand. The index has
            // to be set before SetCharacterTeam() dresses it and before Dresser() looks it up.
            game->currentCharIndex = c.character;
            game->SetCharacterTeam();
            const auto& d = Dresser();
            ASSERT_EQ(d.type, c.kind);
            for (const auto& hat : d.headObjects.hats) EXPECT_FALSE(hat->activeSelf());
            switch (c.kind) {
            case CharacterType::Default:
                EXPECT_TRUE(d.defRef.jester->gameObject().activeSelf());
                EXPECT_FALSE(d.defRef.scarf->gameObject().activeSelf());
                EXPECT_FALSE(d.defRef.cap->gameObject().activeSelf());
                // This kind has no team shirt to compare with, so it is enough that the accessory
                // comes from one of the teams.
                EXPECT_GE(teamOfAccessory(d.defRef.jester->sharedMaterial()), 0);
                break;
            case CharacterType::Fan:
                EXPECT_TRUE(d.fanRef.jester->gameObject().activeSelf());
                EXPECT_FALSE(d.fanRef.scarf->gameObject().activeSelf());
                EXPECT_FALSE(d.fanRef.cap->gameObject().activeSelf());
                EXPECT_GE(teamOfKit(d.fanRef.forma->sharedMaterial()), 0);
                // Compares positions in two separate lists, so the accessories and the kits have
                // to be kept in the same team order.
                EXPECT_EQ(teamOfAccessory(d.fanRef.jester->sharedMaterial()), teamOfKit(d.fanRef.forma->sharedMaterial()))
                    << "the accessory and the shirt of one team";
                EXPECT_GE(toneOf(d), 0) << "head, torso and legs of one skin tone";
                break;
            case CharacterType::Football: {
                const int team = teamOfKit(d.footRef.forma->sharedMaterial());
                // Stops here on -1, which would turn into a huge index in the cast below.
                ASSERT_GE(team, 0);
                const auto& kit = mats.teamBody[static_cast<size_t>(team)];
                EXPECT_EQ(d.footRef.shoe->sharedMaterial(), kit.shoes);
                EXPECT_EQ(d.footRef.shorts->sharedMaterial(), kit.shorts);
                // The kit's colour sits in the second material slot of the sock, so the first one
                // is left unchecked.
                EXPECT_EQ(d.footRef.sock->sharedMaterials()[1], kit.socks);
                EXPECT_GE(toneOf(d), 0);
                break;
            }
            }
        }
    }
}

TEST_F(BombCharacter, TheIntroHangsTheBoardFromTheChestAndPlaySetsItSquareToTheCamera) {
    Load();
    const int drawn = game->currentCharIndex;
    for (size_t i = 0; i < game->chars.size(); ++i)
        EXPECT_EQ(game->chars[i]->gameObject().activeSelf(), static_cast<int>(i) == drawn) << i;
    engine::Transform* chest = game->CurrentChest();
    EXPECT_EQ(game->bomb->parent(), chest) << "the bomb sits on the chest";
    // Both spellings are accepted because -3.32 and 356.68 degrees are one angle, 360 apart, while
    // Near() compares the plain numbers.
    EXPECT_TRUE(Near(game->bomb->localEulerAngles(), Vector3(356.68f, 180, 0), 1e-3f) ||
                Near(game->bomb->localEulerAngles(), Vector3(-3.32f, 180, 0), 1e-3f))
        << Shown(game->bomb->localEulerAngles());
    EXPECT_TRUE(Plays(game->CurrentAnimator(), "Scare"));
    EXPECT_TRUE(Plays(game->AreaAnimator(), "CoverDefault"));
    world.StepSeconds(1.0);
    // In the intro the board isn't placed once: after a second of animation it still has to sit at
    // the chest's present position plus the offset, turned the same way.
    EXPECT_TRUE(Near(game->gameArea->position(), chest->position() + game->gameAreaFollowValue));
    EXPECT_EQ(game->gameArea->rotation(), chest->rotation());

    ToPlay();
    EXPECT_TRUE(Plays(game->CurrentAnimator(), "Idle"));
    EXPECT_EQ(game->bomb->parent(), game->bombOrjParent.Get());
    EXPECT_EQ(game->bomb->localRotation(), engine::Quaternion::identity);
    // Together with the world position of zero checked next, this pins down the parent too: its
    // offset has to cancel the local one.
    EXPECT_TRUE(Near(game->gameArea->localPosition(), Vector3(0, -6, -1)));
    // The plugs move in board coordinates taken as the world's: the board must stand at the origin,
    // unturned, once play starts.
    EXPECT_TRUE(Near(game->gameArea->position(), Vector3::zero, 1e-5f)) << Shown(game->gameArea->position());
    EXPECT_EQ(game->gameArea->rotation(), engine::Quaternion::identity);
    // The character goes on with its idle animation during this second, so a board that still
    // followed the chest would have moved.
    world.StepSeconds(1.0);
    EXPECT_TRUE(Near(game->gameArea->position(), Vector3::zero, 1e-5f)) << "no longer follows the chest";
    const RopeLevelEditor& board = *level->editor;
    // Only as many plugs as the first level has ropes are checked, as the board may hold more than
    // the level uses.
    for (int i = 0; i < level->levels[0].ropeCount; ++i) {
        const Vector3 plug = board.plugs[static_cast<size_t>(i)]->position();
        EXPECT_NEAR(plug.y, -5.0f, 1e-4f) << i;
        EXPECT_NEAR(plug.z, -1.8f, 1e-4f) << i;
    }
}

TEST_F(BombCharacter, ADefusedBombStaysOnTheCheeringCharacter) {
    Load();
    ToPlay();
    game->GetDefuseState();
    EXPECT_TRUE(Plays(game->AreaAnimator(), "Rotate"));
    game->GameFinished();
    EXPECT_TRUE(Plays(game->CurrentAnimator(), "Win"));
    EXPECT_TRUE(Plays(game->CurrentHead(), "Win"));
    EXPECT_EQ(game->bomb->parent(), game->CurrentChest());
    // Here the board becomes a child of the chest, unlike in the intro, where its position was
    // copied from the chest. The parent alone now carries it along with the cheer.
    EXPECT_EQ(game->gameArea->parent(), game->CurrentChest());
    EXPECT_TRUE(Near(game->gameArea->localPosition(), Vector3(0, -0.14f, 0)));
    world.StepSeconds(1.0);
    EXPECT_EQ(game->gameArea->parent(), game->CurrentChest()) << "it no longer follows by itself";
}

TEST_F(BombCharacter, TheExplosionDropsTheCharacterAsARagdollOnceTheCameraIsBack) {
    Load();
    ToPlay();
    game->GameFailed();
    EXPECT_TRUE(Plays(game->CurrentHead(), "Fail"));
    TolviHelper::RagdollController& doll = *game->CurrentRagdoll();
    // With no bodies the loops below would pass without checking anything.
    ASSERT_FALSE(doll.rigidbodies.empty());
    // The drop belongs to the explosion two seconds after the failure, so 1.9 seconds is still
    // before it and 2.1 just after.
    world.StepSeconds(1.9);
    for (const auto& body : doll.rigidbodies) EXPECT_TRUE(body->isKinematic()) << "still animated";
    EXPECT_TRUE(game->CurrentAnimator()->enabled());
    world.StepSeconds(0.2);
    // An animator left running would go on posing the limbs that physics now has to move.
    EXPECT_FALSE(game->CurrentAnimator()->enabled());
    EXPECT_FALSE(game->bomb->gameObject().activeSelf());
    EXPECT_FALSE(game->gameArea->gameObject().activeSelf());
    // The bodies have only just been released; this gives gravity time to build up a downward
    // speed to measure.
    world.StepSeconds(0.1);
    // The blast stands 2 units in front of each body, at the edge of its 2-unit reach, so it adds
    // next to nothing: the body falls.
    for (const auto& body : doll.rigidbodies) {
        EXPECT_FALSE(body->isKinematic());
        EXPECT_TRUE(body->useGravity());
        EXPECT_LT(body->velocity().y, 0.0f);
    }
}

}  // namespace
