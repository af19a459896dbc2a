// The virtual-camera rig: which live virtual camera places the real one, and where each kind puts it.
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class VirtualCameraTest : public ::testing::Test {
protected:
    // The world is declared before the two pointers and owns what they point at. Moving the target
    // off the origin makes a forgotten target position show up in the expected results.
    VirtualCameraTest() {
        GameObject& cam = world.CreateObject("Camera");
        cam.AddComponent<Camera>();
        brain = &cam.AddComponent<VirtualCameraBrain>();
        target = &world.CreateObject("Target").transform();
        target->SetPosition({10, 0, 5});
    }
    // Every virtual camera made here follows the same target, so the tests differ in priority and
    // in how the follow is set up.
    VirtualCamera& Virtual(const char* name, int32_t priority) {
        auto& v = world.CreateObject(name).AddComponent<VirtualCamera>();
        v.Priority = priority;
        v.Follow = Ref<Transform>(target);
        return v;
    }

    engine::testing::World world;
    VirtualCameraBrain* brain = nullptr;
    Transform* target = nullptr;
};

TEST_F(VirtualCameraTest, TheLiveOneOfHighestPriorityAndThenTheLatestPlacesTheCamera) {
    VirtualCamera& low = Virtual("Low", 5);
    VirtualCamera& high = Virtual("High", 20);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &high);
    high.gameObject().SetActive(false);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &low) << "an inactive camera is not live";
    VirtualCamera& tie = Virtual("Tie", 5);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &tie) << "on a tie the one made live last";
    // Switching it off and on makes it the latest to go live, so it now wins the tie it lost.
    low.gameObject().SetActive(false);
    low.gameObject().SetActive(true);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &low);
    // Destroyed: gone from the call on, before its OnDisable at the end of the frame.
    Object::Destroy(&low.gameObject());
    EXPECT_EQ(brain->ActiveVirtualCamera(), &tie);
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &tie);
    tie.SetEnabled(false);
    // High is still inactive and Low destroyed, so nothing is left to choose. Place then has to
    // leave the real camera where it stands.
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    const Vector3 before = brain->transform().position();
    brain->Place();
    ExpectNear(brain->transform().position(), before);
}

TEST_F(VirtualCameraTest, APlainFollowSitsAtItsOffsetAndTurnsToItsLookAtTarget) {
    VirtualCamera& v = Virtual("Chase", 10);
    v.followOffset = {0, 3, -4};
    world.Step();
    // The target at (10, 0, 5) plus the offset (0, 3, -4).
    ExpectNear(brain->transform().position(), {10, 3, 1});
    GameObject& other = world.CreateObject("Runner");
    // The runner shares the camera's x and height, so looking at it gives exactly +z.
    other.transform().SetPosition({10, 3, 11});
    v.LookAt = Ref<Transform>(&other.transform());
    target->SetPosition({10, 0, 6});
    world.Step();
    ExpectNear(brain->transform().position(), {10, 3, 2});
    ExpectNear(brain->transform().forward(), {0, 0, 1});
}

TEST_F(VirtualCameraTest, AThirdPersonFollowSitsBehindTheShoulderInTheTargetsAxes) {
    VirtualCamera& v = Virtual("Shoulder", 10);
    v.followOffset = {0, 3, -4};
    // On a child, as a rig's body often sits.
    auto& rig = v.gameObject().CreateChild("Body").AddComponent<ThirdPersonFollow>();
    EXPECT_EQ(v.ThirdPerson(), &rig);
    rig.ShoulderOffset = {1, 0.5f, 0};
    rig.VerticalArmLength = 1.0f;
    rig.CameraDistance = 4.0f;
    // The target faces +x: its back is -x, its right is -z.
    target->SetRotation(Quaternion::Euler(0, 90, 0));
    brain->Place();
    // The distance of 4 goes back along -x, and the shoulder's 1 to the right becomes -1 in z.
    // Height is the shoulder's 0.5 plus the arm's 1. The camera faces the way the target does,
    // without a LookAt.
    ExpectNear(brain->transform().position(), {10 - 4, 1.5f, 5 - 1});
    ExpectNear(brain->transform().forward(), {1, 0, 0});
    // Changed at run time: a longer arm.
    rig.VerticalArmLength = 2.0f;
    brain->Place();
    ExpectNear(brain->transform().position(), {10 - 4, 2.5f, 5 - 1});
    // Switched off: back to the plain offset.
    rig.SetEnabled(false);
    brain->Place();
    // The plain offset is added in world axes: the target is still turned by 90 degrees, yet the
    // -4 goes along z.
    ExpectNear(brain->transform().position(), {10, 3, 1});
}

}  // namespace
