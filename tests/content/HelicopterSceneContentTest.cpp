// The helicopter chase's shipped scene: every road and the route can be driven, the fleeing car's
// road passes the last marker and then "Finish", the pursuers watch the fleeing car, a police model
// for every selectable car, the gun collides and the catch cone has a body of its own.
#include <gtest/gtest.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/PathCreator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/World.h"
#include "minigames/chase/helicopter/HelicopterGameManager.h"
#include "minigames/chase/helicopter/HelicopterParts.h"
#include "minigames/chase/helicopter/HelicopterScene.h"

namespace {

using namespace HelicopterLevel;

TEST(ChaseSceneContent, TheHelicopterChaseRoadsMarkersModelsAndConeFitTheCode) {
    engine::testing::World world;
    world.LoadScene(HelicopterScene::kSceneName, HelicopterScene::Build);
    auto* manager = engine::FindObjectOfType<HelicopterGameManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->enemy && manager->helicopter && manager->catcher && manager->enemyDamage);
    EXPECT_EQ(manager->copCars.size(), 12u);
    for (auto* road : manager->gameObject().GetComponentsInChildren<engine::PathCreator>(true))
        EXPECT_GT(road->path().length(), 0.0f) << road->gameObject().name;

    const CarPathFollower& fleeing = *manager->enemy;
    EXPECT_TRUE(fleeing.gameObject().CompareTag("EnemyCar"));
    EXPECT_NE(fleeing.GetComponent<HelicopterCarDamage>(), nullptr) << "the gun's hits are looked up on the car hit";
    EXPECT_EQ(manager->catchCarRb.Get(), fleeing.GetComponent<engine::Rigidbody>());
    for (auto* car : manager->gameObject().GetComponentsInChildren<CarPathFollower>(true)) {
        EXPECT_TRUE(car->gameManager);
        if (car->isCop) {
            EXPECT_EQ(car->enemyCar.Get(), &fleeing);
        }
    }

    // Along the fleeing car's road: the last marker, then the finish, both before the road's end.
    const engine::VertexPath& road = fleeing.pathCreator->path();
    auto along = [&](const engine::Transform& t) { return road.GetClosestDistanceAlongPath(t.position()); };
    const auto* last = manager->gameObject().GetComponentInChildren<HelicopterFinish2>(true);
    const auto* finish = manager->gameObject().GetComponentInChildren<HelicopterFinish>(true);
    ASSERT_TRUE(last && finish);
    EXPECT_GT(along(last->transform()), fleeing.startDist);
    EXPECT_LT(along(last->transform()), along(finish->transform()));
    EXPECT_LE(along(finish->transform()), road.length());

    const auto* gun = manager->gameObject().GetComponentInChildren<HelicopterDamageSender>(true);
    ASSERT_NE(gun, nullptr);
    auto* bullets = gun->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(bullets, nullptr);
    EXPECT_TRUE(bullets->collision().enabled);

    const auto* coneBox = manager->catcher->GetComponent<engine::BoxCollider>();
    ASSERT_NE(coneBox, nullptr);
    EXPECT_TRUE(coneBox->isTrigger());
    EXPECT_EQ(coneBox->attachedRigidbody(), manager->catcher->GetComponent<engine::Rigidbody>());
    EXPECT_GE(manager->catcher->cubesMat.size(), 2u);
    EXPECT_TRUE(manager->catcher->active && manager->catcher->deactive);
}

}  // namespace
