// The dynamic stick through the event system, as a finger drives it: it centres where the press
// lands inside its area, reads offset / radius limited to the unit circle, and rests on release.
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

// One row of the direction table: a stick centre, a finger position and a radius in pixels, with
// the direction they must give.
struct DirectionRow {
    Vector2 centre, finger;
    float radius;
    Vector2 expected;
};

// DirectionFor is static and works on plain numbers, so no world or event system is needed. For
// example, a finger 40 pixels below the centre with radius 50 gives -0.8, and an offset of (300,
// 400) with radius 100 has length 5 before it is cut to (0.6, 0.8).
TEST(JoystickDirection, IsTheOffsetOverTheRadiusWithinTheUnitCircle) {
    const DirectionRow rows[] = {
        {{100, 100}, {100, 100}, 50, {0, 0}},
        {{100, 100}, {125, 100}, 50, {0.5f, 0}},
        {{100, 100}, {100, 60}, 50, {0, -0.8f}},
        // Past the radius: the length stays 1, the way is kept.
        {{0, 0}, {300, 400}, 100, {0.6f, 0.8f}},
        {{0, 0}, {-500, 0}, 100, {-1, 0}},
        // No radius to divide by: at rest.
        {{0, 0}, {10, 10}, 0, {0, 0}},
    };
    for (const DirectionRow& row : rows) {
        const Vector2 d = Joystick::DirectionFor(row.centre, row.finger, row.radius);
        // The finger position in the message tells which row failed.
        EXPECT_NEAR(d.x, row.expected.x, 1e-5f) << row.finger.x << "," << row.finger.y;
        EXPECT_NEAR(d.y, row.expected.y, 1e-5f) << row.finger.x << "," << row.finger.y;
    }
}

// Sets up a stick whose area spans y 0..960 of a 1920-pixel-high screen.
class JoystickTest : public ::testing::Test {
protected:
    JoystickTest() {
        world.CreateObject("EventSystem").AddComponent<EventSystem>();
        Canvas& canvas = UIBuilder::CreateCanvas("Canvas");
        // The lower half of the screen.
        GameObject& area = UIBuilder::CreateElement(canvas.gameObject(), "Area", {1080, 960}, {0, -480});
        area.AddComponent<Image>();
        stick = &area.AddComponent<Joystick>();
        // With a radius of 100, the offset in pixels divided by 100 is the expected tilt.
        stick->handleRadius = 100.0f;
        world.Step();
    }

    ScreenSize screen{1080, 1920};
    engine::testing::World world;
    Joystick* stick = nullptr;
};

TEST_F(JoystickTest, APressInItsAreaCentresItADragTiltsItAndTheReleaseRestsIt) {
    Input::PressPointer({300, 400});
    world.Step();
    EXPECT_TRUE(stick->IsHeld());
    // The press becomes the centre, so the direction is zero although the area's own middle is at
    // (540, 480).
    EXPECT_EQ(stick->Centre(), Vector2(300, 400));
    EXPECT_EQ(stick->Direction(), Vector2::zero);
    // 60 pixels up from the press gives 60 / 100 = 0.6.
    Input::MovePointer({300, 460});
    world.Step();
    EXPECT_NEAR(stick->Vertical(), 0.6f, 1e-5f);
    EXPECT_NEAR(stick->Horizontal(), 0.0f, 1e-5f);
    Input::MovePointer({600, 400});
    world.Step();
    EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-5f) << "300 px right on a 100 px stick is a full tilt";
    Input::ReleasePointer();
    world.Step();
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Direction(), Vector2::zero);
}

TEST_F(JoystickTest, APressAboveItsAreaDoesNotMoveIt) {
    Input::PressPointer({540, 1500});
    world.Step();
    // A drag of 200 pixels would be a full tilt if the press had been taken.
    Input::MovePointer({540, 1700});
    world.Step();
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Direction(), Vector2::zero);
    Input::ReleasePointer();
    world.Step();
}

TEST_F(JoystickTest, ASetDirectionIsLimitedAndDisablingTheStickRestsIt) {
    // No finger is involved: the length of 5 is cut to 1 and the way is kept.
    stick->SetDirection({3, 4});
    EXPECT_NEAR(stick->Horizontal(), 0.6f, 1e-5f);
    EXPECT_NEAR(stick->Vertical(), 0.8f, 1e-5f);
    stick->SetEnabled(false);
    // Checked without a step in between, so disabling must reset the direction at once.
    EXPECT_EQ(stick->Direction(), Vector2::zero);
}

}  // namespace
