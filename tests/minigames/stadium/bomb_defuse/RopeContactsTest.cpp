// Ropes through the engine's contact pass: crossing plugs make links touch, uncrossing them or
// hiding a rope ends every contact, so the untangled test never sees a stale one.
#include <gtest/gtest.h>

#include <array>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rope.h"
#include "engine/testing/World.h"
#include "minigames/stadium/bomb_defuse/RopeCollisionCalculator.h"
#include "minigames/stadium/bomb_defuse/RopeCollisionCheck.h"

namespace {

using namespace BombDefuseLevel;

// Runs two nine-link ropes through the physics step and reads the contact count that their link
// checks keep in the shared calculator. The plugs are crossed, uncrossed and crossed again, then
// one rope is hidden and shown. Each change gets two steps before the count is read.
TEST(RopeContacts, CrossedPlugsTouchAndEveryWayOfPartingEndsTheContacts) {
    engine::testing::World world;
    auto& calc = world.CreateObject("Calc").AddComponent<RopeCollisionCalculator>();
    std::array<engine::GameObject*, 2> ropes{};
    std::array<engine::GameObject*, 2> plugs{};
    for (int r = 0; r < 2; ++r) {
        auto& slot = world.CreateObject("Slot");
        slot.transform().SetPosition({r == 0 ? -1.0f : 1.0f, 0, 0});
        plugs[r] = &world.CreateObject("Plug");
        plugs[r]->tag = "Plug";
        // Rope 0 runs from x -1 down to 1 and rope 1 from 1 down to -1, so they meet around x 0.
        plugs[r]->transform().SetPosition({r == 0 ? 1.0f : -1.0f, -3, 0});  // crossed
        ropes[r] = &world.CreateObject("Rope");
        for (int i = 0; i < 9; ++i) world.CreateObject("Link").transform().SetParent(&ropes[r]->transform());
        auto& rope = ropes[r]->AddComponent<engine::Rope>();
        // The links are already children when the rope is rebuilt, and both ends are bound before
        // the links get their contact checks.
        rope.Rebuild();
        rope.BindStart(&slot.transform());
        rope.BindFirstNode(&plugs[r]->transform());
        for (size_t i = 0; i < 9; ++i) ropes[r]->transform().GetChild(i)->gameObject().AddComponent<RopeCollisionCheck>();
    }
    world.Step(2);
    EXPECT_GT(calc.collidingRopeCount, 0);
    EXPECT_EQ(calc.collidingRopeCount % 2, 0) << "each pair counts from both sides";

    plugs[0]->transform().SetPosition({-1, -3, 0});
    plugs[1]->transform().SetPosition({1, -3, 0});
    world.Step(2);
    EXPECT_EQ(calc.collidingRopeCount, 0) << "uncrossed";

    plugs[0]->transform().SetPosition({1, -3, 0});
    plugs[1]->transform().SetPosition({-1, -3, 0});
    world.Step(2);
    // Makes sure there are contacts to end; with a count already at zero the check after hiding
    // would prove nothing.
    ASSERT_GT(calc.collidingRopeCount, 0);
    ropes[1]->SetActive(false);
    world.Step(2);
    EXPECT_EQ(calc.collidingRopeCount, 0) << "a hidden rope sends no exits, its links end their contacts";
    ropes[1]->SetActive(true);
    world.Step(2);
    EXPECT_GT(calc.collidingRopeCount, 0) << "shown again, crossed again";
}

}  // namespace
