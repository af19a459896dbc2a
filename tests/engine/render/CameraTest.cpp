#include <gtest/gtest.h>

#include <cmath>

#include "engine/device/Device.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "support/Near.h"

using namespace engine;
using engine::testing::World;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    zelta::testsupport::ExpectNear(actual, expected, tolerance);
}

TEST(Camera, PerspectiveRaysSpreadByTheFieldOfViewAndAspect) {
    World world;
    auto& go = world.CreateObject("Camera");
    auto& cam = go.AddComponent<Camera>();
    go.transform().SetPosition({0, 1, -10});
    cam.SetFieldOfView(90.0f);  // tan(45) = 1: the top edge rises one unit per unit ahead
    // The device screen is 1080 x 1920: aspect 0.5625.
    Ray centre = cam.ScreenPointToRay({540, 960, 0});
    ExpectNear(centre.direction, {0, 0, 1});
    ExpectNear(centre.origin, {0, 1, -10 + 0.3f});
    Ray corner = cam.ScreenPointToRay({1080, 1920, 0});
    ExpectNear(corner.direction, Vector3(0.5625f, 1, 1).normalized());
    // A point 10 ahead and 5 up lands half way up the screen's top half.
    ExpectNear(cam.WorldToScreenPoint({0, 6, 0}), {540, 1440, 10});
    ExpectNear(cam.ScreenToWorldPoint({540, 1440, 10}), {0, 6, 0});
}

TEST(Camera, OrthographicRaysAreParallelAndSpanTheSize) {
    World world;
    auto& go = world.CreateObject("Camera");
    auto& cam = go.AddComponent<Camera>();
    cam.SetOrthographic(true);
    cam.SetOrthographicSize(4.0f);
    go.transform().SetEulerAngles({90, 0, 0});  // looking straight down
    go.transform().SetPosition({0, 20, 0});
    Ray top = cam.ScreenPointToRay({540, 1920, 0});
    ExpectNear(top.direction, {0, -1, 0});
    // Up on the screen is the camera's up, which looking down is world +z.
    ExpectNear(top.origin, {0, 20 - 0.3f, 4});
    ExpectNear(cam.WorldToViewportPoint({4 * 0.5625f, 0, 0}), {1, 0.5f, 20});
}

TEST(Camera, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    World world;
    auto& plain = world.CreateObject("Plain").AddComponent<Camera>();
    auto& a = world.CreateObject("A");
    a.tag = "MainCamera";
    auto& first = a.AddComponent<Camera>();
    auto& b = world.CreateObject("B");
    b.tag = "MainCamera";
    auto& second = b.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    b.SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&plain}));
}

}  // namespace
