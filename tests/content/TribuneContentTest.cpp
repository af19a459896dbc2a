// The tribune clean-up as shipped: its asset has jersey sets with both jerseys and sub-levels that
// fit the stand, its seats sit on the layer "Fan" that the taps' ray reads, and every seat wears
// the jersey through its renderers.
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/testing/World.h"
#include "minigames/stadium/tribune/TribuneCleanupController.h"
#include "minigames/stadium/tribune/TribuneCrowdSpawner.h"
#include "minigames/stadium/tribune/TribuneFan.h"
#include "minigames/stadium/tribune/TribuneInputHandler.h"
#include "minigames/stadium/tribune/TribuneLevelData.h"
#include "minigames/stadium/tribune/TribuneScene.h"

namespace {

// Everything is reached through the one controller found in the built scene: first its level data,
// then its input handler, then its crowd spawner. The ASSERTs guard the references that later
// lines follow.
TEST(TribuneContent, TheAssetTheSeatTemplateAndTheFanLayerFitTheCode) {
    engine::testing::World world;
    world.LoadScene(TribuneScene::kSceneName, TribuneScene::Build);
    auto* level = engine::FindObjectOfType<TribuneCleanupController>(true);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->levelData);
    const TribuneLevelData& data = *level->levelData;
    EXPECT_GE(data.availableCombos.size(), 2u);
    for (size_t i = 0; i < data.availableCombos.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(data.availableCombos[i]);
        EXPECT_TRUE(data.availableCombos[i]->normalJerseyMaterial);
        EXPECT_TRUE(data.availableCombos[i]->intruderJerseyMaterial);
        // Two materials that are set but equal would make both jerseys look the same.
        EXPECT_NE(data.availableCombos[i]->normalJerseyMaterial, data.availableCombos[i]->intruderJerseyMaterial);
    }
    EXPECT_GE(data.subLevels.size(), 2u);
    for (const auto& sub : data.subLevels) {
        EXPECT_GT(sub.intruderCount, 0);
        // There cannot be more intruders than seats: 4 rows of 6 give 24 seats, so at most 24
        // intruders.
        EXPECT_LE(sub.intruderCount, data.rows * data.cols);
        EXPECT_GT(sub.timerSeconds, 9.0f) << "a countdown that can turn red";
    }

    const int fanLayer = engine::LayerMask::NameToLayer("Fan");
    ASSERT_GE(fanLayer, 0) << "the layer \"Fan\" is named";
    ASSERT_TRUE(level->inputHandler);
    // The mask holds one bit per layer, so layer 8 gives 1 << 8 = 256. Comparing the whole value
    // also fails when any further layer is in the mask.
    EXPECT_EQ(level->inputHandler->_fanLayerMask, 1 << fanLayer);
    EXPECT_TRUE(level->inputHandler->levelCamera && level->mainCam);

    ASSERT_TRUE(level->crowdSpawner && level->crowdSpawner->fanPrefab);
    // Fan(0) is read next, so the pool is first made to hold at least one seat.
    level->crowdSpawner->EnsurePoolSize(1);
    const TribuneFan* seat = level->crowdSpawner->Fan(0);
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->gameObject().layer, fanLayer);
    // A physics ray hits colliders, so the right layer alone would not make a seat tappable.
    const auto* collider = seat->gameObject().GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(seat->skinnedRenderers.size(), 3u);
    EXPECT_TRUE(seat->animator);
    EXPECT_TRUE(level->timerText && level->caughtText && level->caughtTotalText && level->sectionBannerText && level->flagImage);
}

}  // namespace
