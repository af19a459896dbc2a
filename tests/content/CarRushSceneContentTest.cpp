// The car rush's shipped scene: a fleeing car model with smoke and rope anchors for every car type
// a pull-over stores, a police model and camera target for every selectable car, a seamless road,
// the tags the code compares on the colliders it meets, and a chase zone that reports only what
// lies ahead of the car.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"
#include "minigames/chase/rush/PlayerCarController.h"
#include "minigames/chase/rush/RushCars.h"
#include "minigames/chase/rush/RushGameManager.h"
#include "minigames/chase/rush/RushRoad.h"
#include "minigames/chase/rush/RushScene.h"

namespace {

using namespace RushLevel2;

// Car types the pull-over stores in ChaseCarIndex, and the police cars of the collection.
constexpr size_t kCarTypes = 4;
constexpr size_t kPoliceCars = 12;

TEST(ChaseSceneContent, TheCarRushModelsRoadTagsAndZoneFitTheCode) {
    engine::testing::World world;
    engine::Scene& scene = world.LoadScene(RushScene::kSceneName, RushScene::Build);
    auto* manager = engine::FindObjectOfType<RushGameManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->enemy && manager->player && manager->chaser && manager->crash);
    EXPECT_GT(manager->maxSpeed, manager->aiSpeed) << "the police car can close in";

    const AiCar& fleeing = *manager->enemy;
    ASSERT_EQ(fleeing.carDatas.size(), kCarTypes);
    for (const AICarDatas& type : fleeing.carDatas) {
        EXPECT_TRUE(type.carModel);
        EXPECT_FALSE(type.smokeParticles.empty());
        ASSERT_EQ(type.ropePos.size(), manager->chaser->renderers.size()) << "a rope anchor per rope";
        for (const auto& anchor : type.ropePos) EXPECT_TRUE(anchor);
    }
    // The zone takes the fleeing car from the parent of the collider it meets.
    bool found = false;
    for (auto* collider : fleeing.gameObject().GetComponentsInChildren<engine::Collider>(true))
        if (collider->CompareTag("EnemyCar")) {
            found = true;
            EXPECT_EQ(collider->transform().parent()->GetComponent<AiCar>(), &fleeing);
        }
    EXPECT_TRUE(found);

    const PlayerCarController& police = *manager->player;
    EXPECT_EQ(police.cars.size(), kPoliceCars);
    EXPECT_EQ(police.camFollowTargets.size(), kPoliceCars);
    ASSERT_EQ(police.resetTrans.size(), 3u);
    EXPECT_TRUE(police.cam && police.objectToDrag && manager->levelCam);

    const RoadManager* road = manager->gameObject().GetComponentInChildren<RoadManager>();
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->roads.size(), 4u);
    EXPECT_FLOAT_EQ(road->zStart, RoadManager::kFirstTile + RoadManager::kTileLength * road->roads.size());

    std::set<std::string> tags;
    for (auto* root : scene.GetRootGameObjects())
        for (auto* collider : root->GetComponentsInChildren<engine::Collider>(true)) tags.insert(collider->gameObject().tag);
    for (const char* tag : {"Finish", "EnemyCar", "Car", "Player"}) EXPECT_TRUE(tags.count(tag)) << tag;

    // The zone has a body of its own (its contacts are not the car's crashes) and starts past the car's nose.
    const Chaser& zone = *manager->chaser;
    const auto* zoneBox = zone.GetComponent<engine::BoxCollider>();
    ASSERT_NE(zoneBox, nullptr);
    EXPECT_TRUE(zoneBox->isTrigger());
    EXPECT_EQ(zoneBox->attachedRigidbody(), zone.GetComponent<engine::Rigidbody>());
    EXPECT_NE(zoneBox->attachedRigidbody(), nullptr);
    const auto* body = police.objectToDrag->GetComponent<engine::BoxCollider>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(zoneBox->bounds().Intersects(body->bounds()));
    EXPECT_EQ(body->attachedRigidbody(), manager->crash->GetComponent<engine::Rigidbody>());

    // The finish lies ahead of the fleeing car.
    const UIManager* ui = manager->GetComponent<UIManager>();
    ASSERT_TRUE(ui && ui->finishPoint);
    EXPECT_TRUE(ui->finishPoint->gameObject().CompareTag("Finish"));
    EXPECT_GT(ui->finishPoint->position().z, fleeing.transform().position().z);
}

}  // namespace
