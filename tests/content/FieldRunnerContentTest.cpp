// The field-invader scene as shipped: every runner record's path and figure exist and the path can
// be run, every selectable character has a figure, an animator and a head rig, and the tags the
// code compares are on the colliders.
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/paths/PathCreator.h"
#include "engine/physics/Collider.h"
#include "engine/testing/World.h"
#include "minigames/stadium/field_runner/CrBot.h"
#include "minigames/stadium/field_runner/CrLevelManager.h"
#include "minigames/stadium/field_runner/CrPathControlller.h"
#include "minigames/stadium/field_runner/CrPlayerController.h"
#include "minigames/stadium/field_runner/FieldRunnerScene.h"
#include "engine/anim/Animator.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/RigBuilder.h"

namespace {

using namespace CrFieldRunner;

// Starts from the runner records and follows each one to its figure and on to its path, then goes
// through the officers. A fatal check inside either loop ends the whole test, and the trace gives
// the index of the entry that failed.
TEST(FieldRunnerContent, RecordsPathsFiguresAndOfficersFitTheCode) {
    engine::testing::World world;
    world.LoadScene(FieldRunnerScene::kSceneName, FieldRunnerScene::Build);
    auto* level = engine::FindObjectOfType<CrLevelManager>(true);
    ASSERT_NE(level, nullptr);
    EXPECT_GE(level->botData.size(), 3u);
    EXPECT_GT(level->timerCount, 9.0f) << "a countdown that can turn red";
    for (size_t r = 0; r < level->botData.size(); ++r) {
        SCOPED_TRACE(r);
        const CrBotData& record = level->botData[r];
        EXPECT_GT(record.botSpeed, 0.0f);
        // botType is used as an index into bots. The lower bound is checked before the cast,
        // because -1 turned into size_t becomes a huge number.
        ASSERT_GE(record.botType, 0);
        ASSERT_LT(static_cast<size_t>(record.botType), level->bots.size());
        CrBot* bot = level->bots[static_cast<size_t>(record.botType)].Get();
        ASSERT_NE(bot, nullptr);
        EXPECT_EQ(bot->gameObject().tag, "Enemy");
        EXPECT_NE(bot->gameObject().GetComponent<engine::Collider>(), nullptr);
        ASSERT_TRUE(bot->pathController);
        // The path id is resolved by the figure's own path controller, so an id has to exist for
        // the figure the record names and not just somewhere in the scene.
        engine::PathCreator* path = bot->pathController->GetSpline(record.botPathID);
        ASSERT_NE(path, nullptr);
        EXPECT_GT(path->path().length(), 0.0f);
        EXPECT_TRUE(bot->animator && bot->frontFallPosition && bot->backFallPosition && bot->splineFollower);
    }
    CrPlayerController* officer = level->inputController.Get();
    ASSERT_NE(officer, nullptr);
    EXPECT_TRUE(officer->dynamicJoystick && officer->rb && officer->camera && officer->smokePuff);
    // Skins and animators are parallel lists with one entry per officer; the loop below uses the
    // same index for both.
    ASSERT_EQ(level->playerSkin.size(), static_cast<size_t>(FieldRunnerScene::kOfficers));
    ASSERT_EQ(officer->playerAnimators.size(), static_cast<size_t>(FieldRunnerScene::kOfficers));
    for (size_t i = 0; i < level->playerSkin.size(); ++i) {
        SCOPED_TRACE(i);
        const PlayerSkin& skin = level->playerSkin[i];
        EXPECT_TRUE(skin.playerSkin && skin.multiAimHead && skin.rig);
        // Fatal because the next line reads through this reference.
        ASSERT_TRUE(officer->playerAnimators[i]);
        EXPECT_NE(officer->playerAnimators[i]->runtimeAnimatorController(), nullptr) << "the animator has its states";
    }
    EXPECT_FALSE(level->staticbots.empty());
    EXPECT_TRUE(level->camera && level->vCam && level->sCam && level->timerText && level->tutorialText);
}

}  // namespace
