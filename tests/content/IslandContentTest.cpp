// The shipped island scene as the island code reads it: six islands of five areas in the hierarchy
// the references are filled from, the materials, the state map, the pools, the stored prices and
// names for six islands, the animator states the code plays and the texts it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/ContentPath.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "liveops/EyaletManager.h"
#include "liveops/HitAreaButton.h"
#include "liveops/IslandManager.h"
#include "liveops/IslandScene.h"
#include "liveops/SplashEffectPool.h"
#include "liveops/UIItemSender.h"
#include "persistence/DataModel.h"
#include "persistence/IslandDataModel.h"

namespace {

using IslandSpace::AreaController;
using IslandSpace::IslandController;
using IslandSpace::IslandManager;

// Loads the shipped island scene into a fresh world and walks from the manager down through
// islands, areas, map, screen, pools and hit area, checking that lists have matching sizes and
// references are set. A second test uses a world without that scene and checks the stored lists
// and the texts. The two constants tie both tests together, so scene, prices, names and states
// must agree on the same counts. In the first test the order matters: register, load, fetch the
// manager, then fill each island's references before its areas are read.
constexpr size_t kIslands = 6;
constexpr size_t kAreas = 5;

// Asserts guard what is indexed or dereferenced later and end the test at once, while expects let
// it go on, so one run can report several faulty areas. The scoped traces add the island and area
// index to each failure.
TEST(IslandContent, SixIslandsOfFiveAreasHoldEveryPartTheirReferencesAreFilledFrom) {
    engine::testing::World world;
    IslandScene::Register();
    // The scene is looked up by name here, so it has to be registered first; the manager is
    // fetched only after the load.
    world.LoadScene(IslandScene::kSceneName);
    IslandManager* manager = IslandManager::instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->islandControllers.size(), kIslands);
    ASSERT_EQ(manager->passiveMats.size(), kIslands);
    for (size_t i = 0; i < kIslands; ++i) {
        SCOPED_TRACE("island " + std::to_string(i));
        IslandController& island = *manager->islandControllers[i];
        // Has to run before the areas are read, because the checks below look at the lists and
        // references as this call leaves them.
        island.SetReferences(true);
        ASSERT_EQ(island.areaControllers.size(), kAreas);
        ASSERT_TRUE(manager->passiveMats[i]);
        for (size_t a = 0; a < kAreas; ++a) {
            SCOPED_TRACE("area " + std::to_string(a));
            const AreaController& area = *island.areaControllers[a];
            EXPECT_EQ(area.gameObject().childCount(), 5u);
            EXPECT_TRUE(area.binaTra && area.binaMesh && area.binaAnimator && area.badgePointLeftTra && area.badgePointRightTra);
            EXPECT_TRUE(area.binaDefaultMaterial);
            EXPECT_TRUE(area.binaAnimator->HasState(0, engine::Animator::StringToHash("scale")));
            EXPECT_FALSE(area.envTras.empty());
            EXPECT_EQ(area.envScales.size(), area.envTras.size());
            // Transforms pair one to one with scales, and meshes one to one with default
            // materials. Meshes may outnumber transforms, since one environment part can carry
            // several: 3 transforms with 5 meshes and 5 materials pass, 3 transforms with 2 meshes
            // do not.
            EXPECT_GE(area.envMeshes.size(), area.envTras.size());
            EXPECT_EQ(area.defaultMaterials.size(), area.envMeshes.size());
            EXPECT_FALSE(area.zeminMesh.empty());
            EXPECT_EQ(area.zeminDefaultMaterial.size(), area.zeminMesh.size());
            // A fill that grows from start to total, within the shader's range.
            EXPECT_LE(0.0f, area.barStartAmount);
            // Strictly less, so a bar with nothing to fill is refused: 0.2 to 0.8 passes, 0.5 to
            // 0.5 does not.
            EXPECT_LT(area.barStartAmount, area.totalBarAmount);
            EXPECT_LE(area.totalBarAmount, 1.0f);
            // A grey look must differ from the own one.
            EXPECT_NE(area.binaDefaultMaterial, manager->passiveMats[i]);
        }
    }
    // The state map: a state with a lock per island; bounds around the map's start.
    IslandSpace::EyaletManager& map = *manager->eyaletManager;
    ASSERT_EQ(map.eyalets.size(), kIslands);
    for (const auto& state : map.eyalets) {
        EXPECT_FALSE(state.eyaletName.empty());
        EXPECT_TRUE(state.lockObj);
    }
    // Strict on both axes, so a map with no room to move along one of them fails as well as one
    // with swapped bounds.
    EXPECT_LT(map.minimumX, map.maximumX);
    EXPECT_LT(map.minimumY, map.maximumY);
    EXPECT_TRUE(map.mapParentTra && map.hereBadgeTra && map.eyaletTxt && map.closeBtnObj && map.islandManager);
    // Every reference of the screen, and ribbons in pairs.
    EXPECT_TRUE(manager->mainCam && manager->rightCurrencyCountTxt && manager->leftCurrencyCountTxt &&
                manager->newComingCountTxt && manager->buildingCountTxt && manager->islandNameTxt &&
                manager->currencyButtonObj && manager->currencyImg && manager->leftCurrencyTra && manager->rightCurrencyTra &&
                manager->goEyaletButtonObj && manager->preButtonObj && manager->nextButtonObj && manager->mainCloseBtn &&
                manager->eyaletCloseBtn && manager->insideParentObj && manager->confettiEffect && manager->collectAmountHolder &&
                manager->goldCollectText && manager->cupCollectText && manager->collectAmountFillImage);
    // Checked first because three empty ribbon lists would satisfy the size comparisons below.
    ASSERT_FALSE(manager->buyukSeritImgs.empty());
    EXPECT_EQ(manager->kucukSeritImgs.size(), manager->buyukSeritImgs.size());
    EXPECT_EQ(manager->buyukSeritAnims.size(), manager->buyukSeritImgs.size());
    for (const auto& anim : manager->buyukSeritAnims) EXPECT_TRUE(anim->HasState(0, engine::Animator::StringToHash("idle")));
    EXPECT_EQ(manager->scaleAfterPassiveMainView.size(), manager->_afterScales.size());
    // The pools: at least as many badge icons as can fly at once, each with its scale animation.
    auto* sender = IslandSpace::UIItemSender::Instance.Get();
    ASSERT_NE(sender, nullptr);
    EXPECT_GE(sender->buildItemPool.objects.size(), 17u);
    for (const auto* pool : {&sender->buildItemPool, &sender->rewardGoldPool, &sender->rewardCupPool}) {
        EXPECT_FALSE(pool->objects.empty());
        for (const auto& icon : pool->objects) {
            // Filled in by the lookup. The state is asked for only when the lookup succeeds, so
            // the null start value is not dereferenced for an icon the pool has no animator for.
            engine::Animator* animator = nullptr;
            EXPECT_TRUE(pool->TryGetAnimator(icon->gameObject(), animator) && animator->HasState(0, engine::Animator::StringToHash("ItemScaleAnim")));
        }
    }
    EXPECT_FALSE(IslandSpace::SplashEffectPool::instance()->effects.empty());
    auto* hit = manager->hitArea->GetComponent<IslandSpace::HitAreaButton>();  // hidden until the screen opens
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->islandManager && hit->cupImageHolder && hit->cupTxt && hit->tutorialHand && hit->tutorialTextObj);
}

TEST(IslandContent, TheStoredPricesAndNamesCoverSixIslandsOfFiveAreasAndEveryTextIsInEnglish) {
    engine::testing::World world;
    const auto& prices = ZeltaSDK::DataModel::IslandAreaPrices().Value();
    // The stored value is a pointer to rows that are pointers themselves, so it is asserted before
    // the size is read through it.
    ASSERT_TRUE(prices);
    ASSERT_EQ(prices->size(), kIslands);
    for (const auto& row : *prices) {
        ASSERT_EQ(row->size(), kAreas);
        // One is the lowest accepted price, so a zero left in a row fails just like a negative
        // value.
        for (int32_t price : *row) EXPECT_GE(price, 1);
    }
    EXPECT_EQ(ZeltaSDK::DataModel::IslandNames().Value()->size(), kIslands);
    EXPECT_EQ(ZeltaSDK::IslandDataModel::IslandState().Value()->size(), kIslands);
    ASSERT_EQ(ZeltaSDK::IslandDataModel::IslandShowState().Value()->size(), kIslands);
    for (const auto& row : *ZeltaSDK::IslandDataModel::IslandShowState().Value()) EXPECT_EQ(row->size(), kAreas);
    Localizator::InitializeLocalizator();
    // The fallback doubles as the marker: an id without a text comes back as the fallback and
    // fails, with the id in the message. A new text shown by the island code has to be added to
    // this list to be covered.
    for (int32_t id : {902, 903, 904, 931, 932, 933, 934, 935, 936, 6250, 6251, 6252})
        EXPECT_NE(Localizator::Localize(id, "<missing>"), "<missing>") << id;
    // Stays after the lookups, which need the texts loaded above.
    engine::testing::ResetProcessState();
}

}  // namespace
