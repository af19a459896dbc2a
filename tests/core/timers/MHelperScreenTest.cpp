/*
 * Checks the static helpers of MHelper against screen sizes, cameras, canvases and pointer input
 * that each test sets up. The screen size comes from the process-wide device facts, so a guard
 * swaps it for the length of a scope, and it is made before the world so that the scene is built
 * under that size. Some helpers keep state between calls: the main camera is cached, and a
 * component class can be copied only after its members have been registered.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/timers/MHelper.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

using namespace engine;

namespace {

// Replaces only the width and height in the device facts and puts the saved facts back on leaving
// the scope, also when an ASSERT returns early. Nested guards must end in reverse order, as locals
// do.
class ScreenSize {
public:
    ScreenSize(int width, int height) : saved_(Device::Facts()) {
        DeviceFacts facts = saved_;
        facts.screenWidth = width;
        facts.screenHeight = height;
        Device::SetFacts(facts);
    }
    ~ScreenSize() { Device::SetFacts(saved_); }

private:
    DeviceFacts saved_;
};

TEST(MHelperScreen, TheThreeShapeTestsAreIndependent) {
    struct Case {
        int width, height;
        bool ipad, iphone8, iphoneX;
    };
    // As height over width the rows are about 2.17, 1.33, 1.78, 1.35 and 0.56. At 1.35 no test
    // matches, and the landscape screen also counts as an iPad, so that test is not limited to
    // ratios near 4:3.
    for (Case c : {Case{1080, 2340, false, false, true}, Case{1536, 2048, true, false, false}, Case{750, 1334, false, true, false},
                   Case{1000, 1350, false, false, false}, Case{1920, 1080, true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ScreenSize screen(c.width, c.height);
        EXPECT_EQ(MHelper::IsIpad(), c.ipad);
        EXPECT_EQ(MHelper::IsIphone8_iphone5(), c.iphone8);
        EXPECT_EQ(MHelper::IsIphoneX(), c.iphoneX);
    }
}

TEST(MHelperScreen, TrimValueAndPercentageAreUnclampedAndSafeOnEqualBounds) {
    EXPECT_FLOAT_EQ(MHelper::TrimValue(-80, -80, 80, 2, -2), 2);
    EXPECT_FLOAT_EQ(MHelper::TrimValue(80, -80, 80, 2, -2), -2);
    EXPECT_FLOAT_EQ(MHelper::TrimValue(0, -80, 80, 2, -2), 0);
    // The value is mapped linearly and may leave the range: (120 + 80) / 160 = 1.25 of the way,
    // and 2 + 1.25 x -4 = -3.
    EXPECT_FLOAT_EQ(MHelper::TrimValue(120, -80, 80, 2, -2), -3);
    // Equal bounds would divide by zero, so the start of the output range is returned;
    // GetPercentage gives 0 in the same case.
    EXPECT_FLOAT_EQ(MHelper::TrimValue(5, 3, 3, 7, 9), 7);
    EXPECT_FLOAT_EQ(MHelper::GetPercentage(25, 0, 200), 12.5f);
    EXPECT_FLOAT_EQ(MHelper::GetPercentage(250, 0, 200), 125);
    EXPECT_FLOAT_EQ(MHelper::GetPercentage(4, 4, 4), 0);
}

class PathPoint : public Behaviour {
public:
    float speed = 1;
    PathPoint* next = nullptr;
    void SetSecret(int v) { secret_ = v; }
    int secret() const { return secret_; }
    // Has to be a member of the class, because a pointer to the private `secret_` can be formed
    // only in here.
    static void Register() { MHelper::RegisterCopy<PathPoint>(&PathPoint::speed, &PathPoint::next, &PathPoint::secret_); }

private:
    int secret_ = 0;
};

class OtherPoint : public Behaviour {
public:
    float speed = 1;
};

TEST(MHelperCopy, CopiesTheDeclaredMembersOfTheSameClassOnly) {
    engine::testing::World world;
    PathPoint::Register();
    GameObject& a = world.CreateObject("A");
    GameObject& b = world.CreateObject("B");
    auto& source = a.AddComponent<PathPoint>();
    source.speed = 4;
    source.next = &source;
    source.SetSecret(7);
    // Switched off so that the copy, which must come out enabled, shows that this flag is not
    // carried over.
    source.SetEnabled(false);

    auto& other = b.AddComponent<OtherPoint>();
    // The target is of another class, so nothing is copied, even though both classes have a
    // `speed` member.
    EXPECT_EQ(MHelper::GetCopyOf<PathPoint>(&other, &source), nullptr);
    EXPECT_FLOAT_EQ(other.speed, 1);

    PathPoint* copy = MHelper::AddComponent<PathPoint>(b, source);
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->speed, 4);
    EXPECT_EQ(copy->next, &source);  // shallow
    EXPECT_EQ(copy->secret(), 7);
    EXPECT_TRUE(copy->enabled());  // the engine's own state is not the class's to copy
    EXPECT_EQ(copy->name, "B");
    EXPECT_THROW(MHelper::GetCopyOf<PathPoint>(copy, static_cast<PathPoint*>(nullptr)), ArgumentError);
    auto& unregistered = a.AddComponent<OtherPoint>();
    // Both components are of the same class here, so the call gets as far as the missing
    // registration and throws instead of returning null.
    EXPECT_THROW(MHelper::GetCopyOf<OtherPoint>(&other, &unregistered), NotSupported);
}

TEST(MHelperScreen, TheCachedCameraIsReplacedOnceDestroyed) {
    engine::testing::World world;
    // A null answer must not stick: once a camera with the tag exists, the next call has to find
    // it.
    EXPECT_EQ(MHelper::Camera(), nullptr);
    GameObject& first = world.CreateObject("First");
    first.tag = "MainCamera";
    auto& firstCamera = first.AddComponent<engine::Camera>();
    EXPECT_EQ(MHelper::Camera(), &firstCamera);
    GameObject& second = world.CreateObject("Second");
    second.tag = "MainCamera";
    auto& secondCamera = second.AddComponent<engine::Camera>();
    EXPECT_EQ(MHelper::Camera(), &firstCamera);
    Object::Destroy(&first);
    // No frame is stepped after the destroy, so the cached camera must be recognised as gone at
    // once.
    EXPECT_EQ(MHelper::Camera(), &secondCamera);
}

// An orthographic camera of size 5 at the origin looking along +z, on a 1080 x 1920 screen: the
// view is 2 x 5 x 0.5625 = 5.625 wide. The screen point (810, 1440) is at viewport (0.75, 0.75):
// x 0.25 x 5.625 = 1.40625, y 0.25 x 10 = 2.5 on the plane z = 0.
TEST(MHelperScreen, ACanvasElementMapsToTheWorldUnderItsScreenPoint) {
    ScreenSize screen(1080, 1920);
    engine::testing::World world;
    GameObject& cameraObject = world.CreateObject("Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    Canvas& canvas = UIBuilder::CreateCanvas("Canvas");
    // The offset (270, 480) from the canvas centre (540, 960) puts the marker at the screen point
    // (810, 1440).
    GameObject& marker = UIBuilder::CreateElement(canvas.gameObject(), "Marker", {10, 10}, {270, 480});
    Vector2 world2 = MHelper::GetWorldPositionOfCanvasElement(UIBuilder::Rect(marker));
    EXPECT_NEAR(world2.x, 1.40625f, 1e-4f);
    EXPECT_NEAR(world2.y, 2.5f, 1e-4f);
    Vector3 back = MHelper::GetCanvasPositionOfWorldObject(camera, {1.40625f, 2.5f, 0});
    EXPECT_NEAR(back.x, 810, 1e-2f);
    EXPECT_NEAR(back.y, 1440, 1e-2f);
    // z is the distance in front of the camera, from -10 to the plane at 0.
    EXPECT_NEAR(back.z, 10, 1e-4f);
}

TEST(MHelperScreen, IsOverUiAsksTheEventSystemAboutThePointer) {
    ScreenSize screen(1080, 1920);
    engine::testing::World world;
    world.CreateObject("EventSystem").AddComponent<EventSystem>();
    Canvas& canvas = UIBuilder::CreateCanvas("Canvas");
    UIBuilder::CreateElement(canvas.gameObject(), "Button", {200, 100}).AddComponent<Image>();
    // Near a corner, well off the 200 x 100 button, which spans x 440 to 640 and y 910 to 1010
    // around the centre.
    Input::PressPointer({10, 10});
    world.Step();
    EXPECT_FALSE(MHelper::IsOverUI());
    Input::MovePointer({540, 960});
    world.Step();
    EXPECT_TRUE(MHelper::IsOverUI());
    EXPECT_EQ(MHelper::_raycastResults.size(), 1u);
}

TEST(MHelperShuffle, EveryOrderOfThreeIsEquallyLikely) {
    engine::testing::World world;
    std::vector<int> one{42};
    MHelper::ShuffleArray(one);
    EXPECT_EQ(one, std::vector<int>{42});
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        // Rebuilt for each round, so every shuffle starts from the same order and the rounds can
        // be counted as independent.
        std::vector<int> list{1, 2, 3};
        MHelper::ShuffleList(list);
        ++seen[list];
    }
    // An order that never came up has no key in the map, so the loop over the counts could not
    // notice it; all 3! = 6 must be present first.
    ASSERT_EQ(seen.size(), 6u);
    // 1000 expected each; 200 is over six standard deviations.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 200);
}

}  // namespace
