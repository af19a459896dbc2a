/*
 * Checks small object helpers: showing one or several objects of a list, mapping a number between
 * ranges, a squared distance, and removing colliders from a hierarchy. The list tests act on real
 * objects and read back their active flags through States.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/tolvi/Helper.h"
#include "core/tolvi/RemoveAllColliders.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;
using TolviHelper::Helper;

namespace {

// Reads each object's own flag, so the result does not depend on whether a parent is active.
std::vector<bool> States(const std::vector<Transform*>& items) {
    std::vector<bool> out;
    for (Transform* t : items) out.push_back(t->gameObject().activeSelf());
    return out;
}

TEST(Helper, OpenOneShowsExactlyTheObjectAtTheIndex) {
    World world;
    std::vector<Transform*> tabs;
    std::vector<GameObject*> objects;
    for (const char* name : {"A", "B", "C"}) {
        tabs.push_back(&world.CreateObject(name).transform());
        // Points at the same objects as tabs, so States(tabs) can verify both overloads of
        // OpenOne.
        objects.push_back(&tabs.back()->gameObject());
    }
    struct Case {
        int index;
        std::vector<bool> expected;
    };
    // An index outside the list, -1 or 3 for three items, hides everything instead of failing.
    const Case cases[] = {{1, {false, true, false}}, {0, {true, false, false}}, {-1, {false, false, false}},
                          {3, {false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Helper::OpenOne(tabs, c.index);
        EXPECT_EQ(States(tabs), c.expected);
        Helper::OpenOne(objects, c.index);
        EXPECT_EQ(States(tabs), c.expected);
    }
    Helper::OpenOne(std::vector<Transform*>{}, 0);
    Helper::OpenArray(tabs, {0, 2});
    EXPECT_EQ(States(tabs), (std::vector<bool>{true, false, true}));
    // Unlike OpenOne, OpenArray treats an index outside the list as an error.
    EXPECT_THROW(Helper::OpenArray(tabs, {3}), IndexOutOfRange);
    EXPECT_THROW(Helper::OpenOne(std::vector<Transform*>{nullptr}, 0), MissingReference);
}

TEST(Helper, RemapAndFakeDistance) {
    EXPECT_FLOAT_EQ(Helper::Remap(0.5f, 0, 1, 0, 360), 180.0f);
    // An input beyond the source range is extrapolated, not clamped: 2 in 0..1 stays 2.
    EXPECT_FLOAT_EQ(Helper::Remap(2, 0, 1, 0, 1), 2.0f);
    // The result is the squared length, 9 + 16 = 25, not the distance 5.
    EXPECT_FLOAT_EQ(Helper::FakeDistance({0, 0, 0}, {3, 4, 0}), 25.0f);
}

TEST(RemoveAllColliders, DestroysEveryColliderOnTheObjectAndItsActiveDescendants) {
    World world;
    auto& root = world.CreateObject("Prop");
    auto& remover = root.AddComponent<TolviHelper::RemoveAllColliders>();
    root.AddComponent<BoxCollider>();
    root.CreateChild("Wheel").AddComponent<SphereCollider>();
    auto& hidden = root.CreateChild("Hidden");
    hidden.AddComponent<BoxCollider>();
    hidden.SetActive(false);
    // Despite its name it removes box and sphere colliders too, and they are gone without a world
    // step. The inactive child is skipped and keeps its collider.
    remover.RemoveEmptyMeshColliders();
    EXPECT_EQ(root.GetComponent<Collider>(), nullptr);
    EXPECT_EQ(root.GetChild(0)->GetComponent<Collider>(), nullptr);
    EXPECT_NE(hidden.GetComponent<Collider>(), nullptr);
}

}  // namespace
