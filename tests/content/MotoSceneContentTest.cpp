// The motorcycle chase's shipped scene: the fleeing bike's road runs into "Finish" clear of the
// traffic lanes, every pose the code reads by number is recorded and the objects are where those
// numbers expect them, every selectable character has a rider, and the win's short scene fits into
// the result's wait.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/PathCreator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "flow/loading/CharacterSelection.h"
#include "minigames/chase/common/ChasePattern.h"
#include "minigames/chase/moto/MotoLevelManager.h"
#include "minigames/chase/moto/MotoParts.h"
#include "minigames/chase/moto/MotoPathFollower.h"
#include "minigames/chase/moto/MotoScene.h"
#include "minigames/chase/moto/MotoWinController.h"
#include "minigames/chase/moto/PlayerMotoController.h"

namespace {

using namespace MotoLevel;

TEST(ChaseSceneContent, TheMotorcycleChaseRoadPosesRidersAndTagsFitTheCode) {
    engine::testing::World world;
    engine::Scene& scene = world.LoadScene(MotoScene::kSceneName, MotoScene::Build);
    auto* manager = engine::FindObjectOfType<MotoLevelManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->enemy && manager->motoController && manager->chaser && manager->win && manager->progress);

    std::set<std::string> tags;
    for (auto* root : scene.GetRootGameObjects())
        for (auto* collider : root->GetComponentsInChildren<engine::Collider>(true)) tags.insert(collider->gameObject().tag);
    for (const char* tag : {"Finish", "EnemyCar", "Car", "Player"}) EXPECT_TRUE(tags.count(tag)) << tag;

    // The road ends inside the finish zone, and the progress bar is full there.
    const MotoPathFollower& fleeing = *manager->enemy;
    ASSERT_TRUE(fleeing.pathCreator);
    const engine::VertexPath& road = fleeing.pathCreator->path();
    ASSERT_GT(road.length(), 0.0f);
    EXPECT_FLOAT_EQ(manager->progress->endValue, road.length());
    engine::GameObject* finish = nullptr;
    for (auto* collider : manager->gameObject().GetComponentsInChildren<engine::Collider>(true))
        if (collider->gameObject().CompareTag("Finish")) finish = &collider->gameObject();
    ASSERT_NE(finish, nullptr);
    const auto* zone = finish->GetComponent<engine::BoxCollider>();
    const engine::Vector3 end = finish->transform().InverseTransformPoint(road.GetPoint(road.NumPoints() - 1));
    EXPECT_LE(std::abs(end.z), zone->size().z / 2 + 1.0f);
    EXPECT_LE(std::abs(end.x), zone->size().x / 2);

    // Traffic drives clear of the fleeing bike's road (a contact there would end the chase).
    const auto* bikeBox = fleeing.GetComponent<engine::BoxCollider>();
    ASSERT_NE(bikeBox, nullptr);
    for (auto* car : manager->gameObject().GetComponentsInChildren<ConstantForward>(true)) {
        const auto* box = car->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(car->gameObject().CompareTag("Car"));
        for (float d = 0.0f; d <= road.length(); d += 1.0f) {
            const float x = road.GetPointAtDistance(d, engine::EndOfPathInstruction::Stop).x;
            ASSERT_GT(std::abs(x - car->transform().position().x), box->size().x / 2 + bikeBox->size().x / 2)
                << car->gameObject().name << " at " << d;
        }
    }

    // Every pose read by number is recorded; the traffic's run stops short of the camera's.
    const auto& poses = manager->datas.transforms;
    ASSERT_GT(poses.size(), MotoLevelManager::kCameraFollowPose);
    for (auto* resetter : manager->gameObject().GetComponentsInChildren<CarResetter>(true)) {
        EXPECT_GE(resetter->indexStart, MotoLevelManager::kFleeingPoses + 4);
        EXPECT_LE(resetter->indexStart + resetter->cars.size(), MotoLevelManager::kCameraFollowPose);
        for (size_t i = 0; i < resetter->cars.size(); ++i)
            EXPECT_EQ(poses[resetter->indexStart + i].pos, resetter->cars[i]->localPosition()) << i;
    }

    // The objects sit where the pose numbers expect them.
    const PlayerMotoController& bike = *manager->motoController;
    engine::Transform& root = bike.transform();
    ASSERT_GE(root.childCount(), 1u);
    EXPECT_EQ(root.GetChild(0), bike.objectToDrag.Get());
    ASSERT_GE(bike.objectToDrag->childCount(), 1u);
    engine::Transform* lean = bike.objectToDrag->GetChild(0);
    EXPECT_EQ(lean, bike.rotationObject.Get());
    ASSERT_GE(lean->childCount(), 2u);
    EXPECT_EQ(lean->GetChild(0), bike.reelParent.Get());
    EXPECT_EQ(lean->GetChild(1), bike.gidon.Get());
    for (auto* rotator : manager->gameObject().GetComponentsInChildren<EnemyRotator>(true))
        EXPECT_EQ(rotator->rotateObject.Get(), fleeing.transform().GetChild(0));

    // A rider for every selectable character, each with its ragdoll, animator and leg rig.
    EXPECT_GT(bike.models.size(), static_cast<size_t>(ZeltaSDK::UI::CharacterSelection::kFemaleSkinIndex));
    const auto* crash = bike.GetComponent<MotoCrash>();
    ASSERT_NE(crash, nullptr);
    EXPECT_TRUE(crash->isPolice);
    EXPECT_EQ(crash->models.size(), bike.models.size());
    EXPECT_EQ(crash->ragdoll.size(), bike.models.size());
    EXPECT_EQ(crash->animators.size(), bike.models.size());
    EXPECT_EQ(bike.rigs.size(), bike.models.size());

    // The kick comes while the bikes still roll, and the whole scene is over before the result's
    // 3 s wait ends.
    const MotoWinController& win = *manager->win;
    EXPECT_LE(win.kickStartTime, win.moveStopTime);
    EXPECT_LT(win.kickStartTime + win.zoomDuration + win.kickDuration,
              ChaseLevel::PanelRuleFor(ChaseLevel::Chase::Motorcycle).wait);
    EXPECT_EQ(win.kickMotor.Get(), fleeing.GetComponent<MotoCrash>());
}

}  // namespace
