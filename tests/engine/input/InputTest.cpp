/*
 * Feeds pointer events between world steps and checks what game code can poll in each frame. Fed
 * events wait until World::Step, which makes them visible to the Input queries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

// Flattens one frame's pointer state into a line, so a whole sequence compares at once; only the x
// part of the delta is included.
std::string Frame() {
    return std::string(Input::GetMouseButtonDown(0) ? "down " : "") + (Input::GetMouseButton(0) ? "held " : "") +
           (Input::GetMouseButtonUp(0) ? "up " : "") + std::to_string(static_cast<int>(Input::mousePosition().x)) + "," +
           std::to_string(static_cast<int>(Input::mousePosition().y)) + " d" +
           std::to_string(static_cast<int>(Input::pointerDelta().x));
}

TEST(Input, EachFrameSeesOnePressAndOneReleaseInFeedOrder) {
    World world;
    std::vector<std::string> frames;
    auto step = [&] {
        world.Step();
        frames.push_back(Frame());
    };
    Input::PressPointer({100, 200});
    step();
    Input::MovePointer({130, 200});
    step();
    Input::ReleasePointer();
    step();
    step();
    // Three events fed before one step spread over three frames, so the quick click is not lost.
    // The delta follows the same order: 130 to 10 gives -120, then 10 to 40 gives 30.
    Input::PressPointer({10, 20});
    Input::ReleasePointer();
    Input::PressPointer({40, 20});
    step();
    step();
    step();
    EXPECT_EQ(frames, (std::vector<std::string>{"down held 100,200 d100", "held 130,200 d30", "up 130,200 d0",
                                                "130,200 d0", "down held 10,20 d-120", "up 10,20 d0",
                                                "down held 40,20 d30"}));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST(Input, ANewWorldStartsWithAnIdlePointer) {
    {
        World world;
        // The pointer is still held when this world ends; the next one must not inherit the press
        // or its position.
        Input::PressPointer({5, 5});
        world.Step();
        EXPECT_TRUE(Input::GetMouseButton(0));
    }
    World world;
    world.Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3::zero);
}

}  // namespace
