// The rescue shooter's feedback content: the armour pieces and their strength, what a bot gets
// (hit zones with one head, health bar, bones), the officer's crack overlays in the shipped level,
// and the tutorial's three dummies and hint.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "minigames/chase/rescue/BotArmorHolder.h"
#include "minigames/chase/rescue/EquipmentPool.h"
#include "minigames/chase/rescue/PlayerVitality.h"
#include "minigames/chase/rescue/RescueDamageEffectController.h"
#include "minigames/chase/rescue/RescueDummy.h"
#include "minigames/chase/rescue/RescueFeedbackContent.h"
#include "minigames/chase/rescue/RescueLevelManager.h"
#include "minigames/chase/rescue/RescueScene.h"
#include "minigames/chase/rescue/RescueTutorial.h"
#include "minigames/chase/rescue/RescueTutorialScene.h"
#include "minigames/chase/rescue/RescueUIManager.h"
#include "persistence/DataModel.h"

namespace rescue_feedback_content_test {
namespace {

using namespace Rescue;
namespace Feedback = RescueFeedbackContent;

// Four scenes of growing size are checked here, from a single pool object through one hand-made
// bot to two whole scenes loaded by name. The first two tests call the content builders directly,
// so a failure there points at the builder and not at a scene. The last two load a scene through
// the world and look its parts up by type, which also proves that the scene wires them together.
// The four tests share one fixture, and everything a test creates lives in its world.
class RescueFeedbackContentTest : public ::testing::Test {
protected:
    // A destructor's body runs before its members are destroyed, so the process state is reset
    // while the world still exists.
    ~RescueFeedbackContentTest() override { engine::testing::ResetProcessState(); }
    engine::testing::World world;
};

TEST_F(RescueFeedbackContentTest, EachArmourPieceHasStrengthABodyAndAColliderTaggedForTheAim) {
    EXPECT_GT(Feedback::HelmetData().armorAmount, 0);
    EXPECT_GT(Feedback::ChestArmorData().armorAmount, 0);
    engine::GameObject& go = world.CreateObject("EquipmentPool");
    // The pool is filled while its object is inactive and switched on afterwards, so activation
    // finds the data already in place.
    go.SetActive(false);
    auto& pool = go.AddComponent<EquipmentPool>();
    Feedback::FillEquipmentPool(pool);
    go.SetActive(true);
    // Pointers keep the loop on the pool's own data rather than on copies, and each is paired with
    // the one armour type its pieces must carry.
    for (auto [data, type] : {std::pair{&pool.helmetEquiptmentPool, ArmorType::helmet}, std::pair{&pool.chestEquiptmentPool, ArmorType::chestArmor}}) {
        // An empty pool would let the loop below pass without checking a piece, so a wrong size
        // ends the test here.
        ASSERT_EQ(data->armorPool.size(), 10u);
        for (const auto& piece : data->armorPool) {
            EXPECT_EQ(piece->armorData.armorType, type);
            EXPECT_GT(piece->armorData.armorAmount, 0);
            EXPECT_TRUE(piece->GetComponent<engine::Collider>());
            EXPECT_TRUE(piece->GetComponent<engine::Rigidbody>());
            EXPECT_EQ(piece->gameObject().tag, "Enemy");
            EXPECT_FALSE(piece->gameObject().activeSelf()) << "pooled pieces are hidden";
        }
    }
}

TEST_F(RescueFeedbackContentTest, ABotGetsABodyAndOneHeadZoneOnItsBonesAndAHiddenBar) {
    engine::GameObject& bot = world.CreateObject("Bot");
    engine::GameObject& model = bot.CreateChild("Model");
    // A bone the template already has is used, not doubled.
    engine::GameObject& head = model.CreateChild(Feedback::kHeadBone);
    // The head bone exists before this call, which is what lets the parent check below tell a
    // reused bone from a newly made one.
    const Feedback::BotFeedback f = Feedback::AddBotFeedback(bot, model);
    int heads = 0;
    for (const auto& zone : f.zones) {
        // The flag adds 1 for a head and 0 otherwise. With two zones in total and a sum of 1, the
        // other zone has to be the body.
        heads += zone->isHead;
        EXPECT_EQ(zone->gameObject().tag, "Enemy");
        EXPECT_TRUE(zone->GetComponent<engine::Collider>());
        EXPECT_EQ(zone->GetMuzzleType(), BulletMuzzleType::blood);
        if (zone->isHead) {
            // Compared by address, so a second bone with the same name would fail here.
            EXPECT_EQ(zone->transform().parent(), &head.transform());
        }
    }
    EXPECT_EQ(f.zones.size(), 2u);
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(f.equipment->helmetTransform.Get(), &head.transform());
    EXPECT_TRUE(f.equipment->chestArmorTransform && f.equipment->rightHandTransform);
    EXPECT_FALSE(f.healthBar->fillImgParent->activeSelf());
    EXPECT_FALSE(f.skin->meshRenderers.empty());
    // This has to hold for the loop below to mean anything, since an empty list would pass it.
    EXPECT_FALSE(f.ragdoll->ragdolColliders.empty());
    for (const auto& c : f.ragdoll->ragdolColliders) EXPECT_FALSE(c->enabled()) << "the ragdoll starts off";
}

TEST_F(RescueFeedbackContentTest, TheOfficersHitsInTheShippedLevelShowACrackEachAndTheRedFlash) {
    ZeltaSDK::DataModel::SelectedCharacterHealth().SetValue(100.0f);
    world.LoadScene(RescueScene::kSceneName, RescueScene::Build);
    auto* vitality = engine::FindObjectOfType<PlayerVitality>();
    auto* ui = engine::FindObjectOfType<RescueUIManager>();
    ASSERT_TRUE(vitality && ui && ui->damageEffectController);
    EXPECT_TRUE(vitality->armHandler) << "the arms tell whether the officer stands";
    EXPECT_TRUE(vitality->cam) << "the first-person camera shakes";
    RescueDamageEffectController& effects = *ui->damageEffectController;
    // The loop below makes four hits and expects one more crack for each, so the overlay count and
    // the hit count have to match.
    ASSERT_EQ(effects.crackObjects.size(), 4u);
    // Both sides are reset by hand because this test does not start the level. The count of cracks
    // must begin at zero for hit 1 to show exactly one.
    ui->OnReset();
    vitality->VitalityReset({});
    for (int hit = 1; hit <= 4; ++hit) {
        vitality->GetHit(6);
        int shown = 0;
        // Visibility in the hierarchy is counted, so a crack switched on under a hidden parent
        // would not count as shown.
        for (const auto& crack : effects.crackObjects) shown += crack->activeInHierarchy();
        EXPECT_EQ(shown, hit);
        EXPECT_TRUE(effects.radObject->activeInHierarchy());
    }
    ui->OnReset();
    // Here the crack's own flag is read, so hiding just a parent would not satisfy the reset.
    for (const auto& crack : effects.crackObjects) EXPECT_FALSE(crack->activeSelf());
}

TEST_F(RescueFeedbackContentTest, TheTutorialHasThreeStandingDummiesEachWithOneHeadAndNoBots) {
    engine::Scene& scene = world.LoadScene(RescueTutorialScene::kSceneName, RescueTutorialScene::Build);
    auto* level = engine::FindObjectOfType<RescueLevelManager>();
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->currentLevel.botProfiles.empty());
    std::vector<RescueDummy*> dummies;
    // Dummies are gathered from every root object of the scene, so it does not matter where in the
    // hierarchy they were placed.
    for (engine::GameObject* root : scene.GetRootGameObjects())
        for (RescueDummy* d : root->GetComponentsInChildren<RescueDummy>(true)) dummies.push_back(d);
    ASSERT_EQ(dummies.size(), 3u);
    for (RescueDummy* d : dummies) {
        int heads = 0;
        for (auto* zone : d->GetComponentsInChildren<HumanoidCollider>(true)) heads += zone->isHead;
        EXPECT_EQ(heads, 1);
        EXPECT_TRUE(d->tutoManager && d->uiController && d->textPool && d->cam);
        // Standing, the head is above the body.
        float headY = 0, bodyY = 0;
        // The condition picks which of the two variables is written, so one pass fills both. A
        // dummy without a head zone leaves headY at 0 and fails the 1.5 check.
        for (auto* zone : d->GetComponentsInChildren<HumanoidCollider>(true)) (zone->isHead ? headY : bodyY) = zone->transform().position().y;
        EXPECT_GT(headY, 1.5f);
        EXPECT_GT(headY, bodyY);
    }
}

}  // namespace
}  // namespace rescue_feedback_content_test
