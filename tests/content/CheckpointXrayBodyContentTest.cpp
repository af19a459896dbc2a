// The body cabin's shipped content: the stages against the limits the cabin relies on, the scene
// built from them, the animator controllers it plays and the texts it shows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/resources/ContentPath.h"
#include "engine/ui/Image.h"
#include "engine/testing/World.h"
#include "minigames/checkpoint/XrayKabinCollider.h"
#include "minigames/checkpoint/XrayKabinController.h"
#include "minigames/checkpoint/XrayKabinMenManager.h"
#include "minigames/checkpoint/XrayKabinUI.h"
#include "minigames/checkpoint/XrayKabinWanted.h"
#include "minigames/checkpoint/xraybody/XrayBodyContent.h"
#include "minigames/checkpoint/xraybody/XrayBodyScene.h"
#include "support/ProcessReset.h"
#include "support/ShippedAnimators.h"

namespace {

using K = XrayKabinController::FindItem;

// Checks the catalogue first, then uses it to judge what each man carries. The flags are raised
// over all stages and tested once at the end, so each kind of man has to appear somewhere, not in
// each stage.
TEST(XrayBodyContent, TheStagesHoldEveryKindOfManAndOnlyKindsTheCatalogueHas) {
    const auto stages = XrayBody::Stages();
    std::set<K> catalogued;
    for (const auto& e : XrayBody::Catalogue()) EXPECT_TRUE(catalogued.insert(e.kind).second) << "one entry per kind";
    // With duplicates already reported above, this size shows whether a kind was left out of the
    // catalogue.
    EXPECT_EQ(catalogued.size(), static_cast<size_t>(XrayKabinController::kFindItemCount));
    bool empty = false, harmless = false, harmful = false, twoHarmful = false, cut = false;
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.name);
        EXPECT_GE(stage.passengers.size(), 3u);
        for (const auto& g : stage.passengers) {
            // Item i is described by entry i of each of these lists, so all four need the length
            // of itemTypes; a man with no items has them all empty.
            EXPECT_EQ(g.position3D.size(), g.itemTypes.size());
            EXPECT_EQ(g.position2D.size(), g.itemTypes.size());
            EXPECT_EQ(g.rotation2D.size(), g.itemTypes.size());
            EXPECT_EQ(g.scale2D.size(), g.itemTypes.size());
            int harmfulCount = 0;
            for (size_t i = 0; i < g.itemTypes.size(); ++i) {
                EXPECT_TRUE(catalogued.count(g.itemTypes[i]));
                // Items from index passengers.size() on do not count as harmful, though their kind
                // was still checked above. In a stage of 3 passengers a man with 4 items has only
                // items 0 to 2 counted.
                if (i >= stage.passengers.size()) continue;
                // The catalogue has one entry per kind, so an item adds at most 1 to the count.
                for (const auto& e : XrayBody::Catalogue())
                    if (e.kind == g.itemTypes[i] && e.harmful) ++harmfulCount;
            }
            empty = empty || g.itemTypes.empty();
            // Judged by the counted items alone: if only the fourth of 4 items is harmful in a
            // stage of 3 passengers, the man counts as harmless here and also raises cut below.
            harmless = harmless || (!g.itemTypes.empty() && harmfulCount == 0);
            harmful = harmful || harmfulCount >= 1;
            twoHarmful = twoHarmful || harmfulCount >= 2;
            cut = cut || g.itemTypes.size() > stage.passengers.size();
        }
    }
    EXPECT_TRUE(empty && harmless && harmful && twoHarmful && cut);
}

// Checks the built scene from the controller down: the men, then the hit zones, then the rows of
// found items. The sizes are compared with one another because the lists are used side by side.
TEST(XrayBodyContent, TheSceneWiresTheQueueTheSlotsAndTheZones) {
    engine::testing::World world;
    world.LoadScene(XrayBody::XrayBodyScene::kSceneName, XrayBody::XrayBodyScene::Build);
    auto* controller = engine::FindObjectOfType<XrayKabinController>(true);
    ASSERT_TRUE(controller);
    const XrayKabinMenManager* men = controller->menManager.Get();
    const XrayKabinUI* ui = controller->kabinUI.Get();
    ASSERT_TRUE(men && ui && controller->levelCam);
    EXPECT_EQ(controller->itemSet.size(), static_cast<size_t>(XrayKabinController::kFindItemCount));
    for (const auto& item : controller->itemSet) EXPECT_TRUE(item.obj3D) << item.name;

    ASSERT_GE(men->menAnimators.size(), 6u);
    EXPECT_EQ(ui->kelepces.size(), men->menAnimators.size()) << "a pair of handcuffs per man";
    int wanted = 0;
    for (const auto& man : men->menAnimators) {
        ASSERT_TRUE(man);
        // Compares addresses: if RootOf gave back the animator's own transform, there would be no
        // separate root above it.
        EXPECT_NE(XrayKabinMenManager::RootOf(man.Get()), &man->transform()) << "the animator sits below the man's root";
        if (man->GetComponent<XrayKabinWanted>()) ++wanted;
    }
    EXPECT_GE(wanted, 1);

    // Every tablet slot has a hit zone; every zone is a trigger tagged for the frisk.
    EXPECT_GE(men->itemColliders.size(), men->tabletItemImgs.size());
    EXPECT_GE(men->tabletItemImgs.size(), 3u);
    for (const auto& zone : men->itemColliders) {
        ASSERT_TRUE(zone);
        EXPECT_EQ(zone->gameObject().tag, XrayKabinCollider::kTag);
        // The collider is looked up on the zone's own object, so the tag and the trigger have to
        // sit together there.
        const auto* collider = zone->gameObject().GetComponent<engine::Collider>();
        ASSERT_TRUE(collider);
        EXPECT_TRUE(collider->isTrigger());
    }
    // Rows may outnumber the slots, but picture, text and background must be equal in number,
    // since one row takes one of each.
    EXPECT_GE(ui->foundItemImgs.size(), men->tabletItemImgs.size());
    EXPECT_EQ(ui->foundItemTxts.size(), ui->foundItemImgs.size());
    EXPECT_EQ(ui->foundItemBackImgs.size(), ui->foundItemImgs.size());
    for (const auto& img : ui->foundItemImgs) EXPECT_TRUE(img->transform().parent()) << "a row is its picture's parent";
    EXPECT_TRUE(men->ellerSearch && men->eller && men->ray && men->rayTablet && men->camTra);
    EXPECT_TRUE(ui->batonManager && ui->tazerManager && ui->pepperGasManager && ui->tazerChanger && ui->pepperChanger);
    EXPECT_TRUE(ui->ilkKararBtns && ui->endGamePanel && ui->suspectTutorial && !ui->suspectButtons.empty());
    zelta::testsupport::ForgetTexts();
}

TEST(XrayBodyContent, TheAnimatorControllersHoldTheStatesTheCodePlays) {
    struct Expect {
        std::string file;
        std::vector<std::string> states;
        std::vector<std::string> parameters;
        // One event name per controller, which at least one of its clips has to carry.
        std::string event;
    };
    const std::vector<Expect> expected = {
        {"XrayKabinMan.json",
         {"idle", "walk", "elkaldir", "scare", "bicak", "kelepce", "BicakSalla", "jop0", "jop1", "jop2", "elektrik", "bibergazi",
          "Yalvar"},
         {"bicak_sallama", "bicak_salla", "yalvar"},
         "Hit"},
        {"XrayKabinRay.json", {"Scan"}, {}, "OnRayComplete"},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.file);
        std::shared_ptr<engine::AnimatorController> controller;
        // The helper hands the loaded controller back through the last argument. The wrapper ends
        // the test on a fatal failure, before the loop below reads the clips through a pointer
        // that may not have been filled.
        ASSERT_NO_FATAL_FAILURE(zelta::testsupport::ExpectShippedAnimator(e.file, e.states, e.parameters, &controller));
        bool event = false;
        // The flag stays true after the first match, so it does not matter which clip holds the
        // event or how many do.
        for (const auto& clip : controller->clips)
            for (const auto& ev : clip.events) event = event || ev.functionName == e.event;
        EXPECT_TRUE(event) << e.event;
    }
}

TEST(XrayBodyContent, EveryTextIdIsInEnglish) {
    Localizator::InitializeLocalizator();
    std::set<int32_t> ids = {XrayKabinUI::kNoItemsToastId, 746, 3004, 3006, 3308, 3309, 3312, 3313, 5144, 6350, 6718};
    // Taking the name ids from the catalogue means that a new kind has its text checked without an
    // edit here.
    for (const auto& e : XrayBody::Catalogue()) ids.insert(e.textId);
    for (int32_t id : ids) EXPECT_NE(Localizator::Localize(id, "<missing>"), "<missing>") << id;
    zelta::testsupport::ForgetTexts();
}

}  // namespace
