/*
 * Checks the touch view of the primary pointer, the mouse axes derived from its movement, and fed
 * key taps, one world step at a time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/Errors.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

TEST(Input, ThePrimaryPointerIsTheFirstTouchWithItsPhases) {
    engine::testing::World world;
    std::vector<TouchPhase> phases;
    auto step = [&] {
        world.Step();
        // Steps without a touch add nothing, so the fifth step, after Ended, leaves four phases in
        // the list.
        if (Input::touchCount() == 1) phases.push_back(Input::GetTouch(0).phase);
    };
    Input::PressPointer({100, 100});
    step();
    step();
    Input::MovePointer({130, 100});
    step();
    // Read before the next step, because the axis covers this frame's movement only: 130 - 100 =
    // 30 pixels, scaled.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 30 * Input::kMouseAxisPerPixel);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0);
    Input::ReleasePointer();
    step();
    step();
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), IndexOutOfRange);
}

TEST(Input, AFedKeyIsDownForOneFrameAndUpInTheNext) {
    engine::testing::World world;
    // A single tap supplies both edges: down in the first step, up in the second, neither in the
    // third.
    Input::TapKey("escape");
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown("escape"));
    EXPECT_FALSE(Input::GetKeyDown("space"));
    world.Step();
    EXPECT_FALSE(Input::GetKeyDown("escape"));
    EXPECT_TRUE(Input::GetKeyUp("escape"));
    world.Step();
    EXPECT_FALSE(Input::GetKeyUp("escape"));
}

}  // namespace
