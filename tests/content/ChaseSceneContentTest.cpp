// The tank chase's shipped scene: every road can be driven, the fleeing car's road runs into
// "Finish", every pursuer watches the fleeing car, and the tags the code compares are on the
// colliders it meets.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/PathCreator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "minigames/chase/tank/TankCarPathFollower.h"
#include "minigames/chase/tank/TankGameManager.h"
#include "minigames/chase/tank/TankScene.h"
#include "minigames/chase/tank/TankTraffic.h"

namespace {

using namespace TankLevel;

// Builds the tank chase once and checks its parts against each other. It collects the collider
// tags of the whole scene, measures every road, and then takes the last point of each vehicle's
// road and tests it against the finish zone. The manager and its fleeing car are asserted first
// because the later checks use both, and the zone has to be found before any road end can be
// judged.
TEST(ChaseSceneContent, TheTankChaseRoadsFinishPursuersAndTagsFitTheCode) {
    engine::testing::World world;
    engine::Scene& scene = world.LoadScene(TankScene::kSceneName, TankScene::Build);
    auto* manager = engine::FindObjectOfType<TankGameManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->enemy);
    EXPECT_GT(manager->pathEndValue, 0.0f);

    std::set<std::string> tags;
    for (auto* root : scene.GetRootGameObjects())
        for (auto* collider : root->GetComponentsInChildren<engine::Collider>(true)) tags.insert(collider->gameObject().tag);
    for (const char* tag : {"Finish", "EnemyCar", "Car", "Player", "Missile"}) EXPECT_TRUE(tags.count(tag)) << tag;

    for (auto* road : manager->gameObject().GetComponentsInChildren<engine::PathCreator>(true))
        EXPECT_GT(road->path().length(), 0.0f) << road->gameObject().name;

    // The fleeing car's road ends inside the finish zone; no other vehicle's road reaches it.
    engine::GameObject* finish = nullptr;
    for (auto* collider : manager->gameObject().GetComponentsInChildren<engine::Collider>(true))
        if (collider->gameObject().CompareTag("Finish")) finish = &collider->gameObject();
    ASSERT_NE(finish, nullptr);
    const auto* zone = finish->GetComponent<engine::BoxCollider>();
    ASSERT_NE(zone, nullptr);
    // The point is brought into the zone's own space, so a turned finish is measured along its own
    // axes. Length gets 2.5 of slack and width gets none: a zone 10 long accepts ends up to 7.5
    // from its centre. Height is ignored.
    auto inFinish = [&](engine::Vector3 p) {
        const engine::Vector3 local = finish->transform().InverseTransformPoint(p) - zone->center();
        return std::abs(local.z) <= zone->size().z / 2 + 2.5f && std::abs(local.x) <= zone->size().x / 2;
    };
    for (auto* vehicle : manager->gameObject().GetComponentsInChildren<TankCarPathFollower>(true)) {
        SCOPED_TRACE(vehicle->gameObject().name);
        ASSERT_TRUE(vehicle->pathCreator);
        const engine::VertexPath& road = vehicle->pathCreator->path();
        const engine::Vector3 end = road.GetPoint(road.NumPoints() - 1);
        // The equality works both ways: the fleeing car must end in the zone, and any other
        // vehicle that does so fails.
        EXPECT_EQ(inFinish(end), vehicle == manager->enemy.Get());
        if (vehicle->isCop) {
            EXPECT_EQ(vehicle->enemyCar.Get(), manager->enemy.Get());
        }
        EXPECT_TRUE(vehicle->gameManager);
    }
    for (auto* trigger : manager->gameObject().GetComponentsInChildren<TankMovementTrigger>(true))
        EXPECT_FALSE(trigger->group.empty()) << trigger->gameObject().name;
}

}  // namespace
