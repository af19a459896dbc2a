// A rope lays its links from its start to its first node while simulated, and leaves them be when not.
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rope.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"

namespace {

// The links are the children of the rope's object, in child order. Start and node are 4 apart, so
// five links, the outer two on the ends, lie 1 apart.
TEST(Rope, LaysItsLinksEvenlyWithASagAndKeepsAPoseWhileNotSimulated) {
    engine::testing::World world;
    auto& start = world.CreateObject("Start");
    auto& node = world.CreateObject("Node");
    start.transform().SetPosition({-2, 0, 0});
    node.transform().SetPosition({2, 0, 0});
    auto& ropeObject = world.CreateObject("Rope");
    for (int i = 0; i < 5; ++i) world.CreateObject("Link").transform().SetParent(&ropeObject.transform());
    auto& rope = ropeObject.AddComponent<engine::Rope>();
    rope.sag = 0.4f;
    rope.Rebuild();
    rope.Rebuild();  // a second rebuild adds nothing twice
    auto* first = ropeObject.transform().GetChild(0);
    // The links were created without a collider or body, so what is found here came from the rope.
    EXPECT_EQ(first->gameObject().GetComponents<engine::SphereCollider>().size(), 1u);
    EXPECT_FALSE(first->gameObject().GetComponent<engine::Rigidbody>()->useGravity());
    rope.BindStart(&start.transform());
    rope.BindFirstNode(&node.transform());

    rope.SetSimulation(false);
    // A link posed by hand far off the line would be pulled back by any layout pass in the next
    // three frames.
    ropeObject.transform().GetChild(2)->SetPosition({7, 7, 7});
    world.Step(3);
    EXPECT_EQ(ropeObject.transform().GetChild(2)->position(), engine::Vector3(7, 7, 7)) << "posed links stay";

    rope.SetSimulation(true);
    world.Step(2);
    const float xs[] = {-2, -1, 0, 1, 2};
    // The sag follows a parabola, 0.4 x 4t(1 - t): a quarter of the way along it is 0.4 x 0.75 =
    // 0.3, and the full 0.4 in the middle.
    const float ys[] = {0, -0.3f, -0.4f, -0.3f, 0};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(ropeObject.transform().GetChild(i)->position().x, xs[i], 1e-5f) << i;
        EXPECT_NEAR(ropeObject.transform().GetChild(i)->position().y, ys[i], 1e-5f) << i;
    }
}

}  // namespace
