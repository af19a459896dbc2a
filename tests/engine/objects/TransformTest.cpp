#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/World.h"
#include "support/Near.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using engine::testing::World;

// World poses are kept between changes: every change of a local value or a parent, anywhere above,
// must show in a pose that was read before it.
TEST(TransformWorldPose, FollowsEveryChangeAboveAfterBeingRead) {
    struct Case {
        std::string name;
        std::function<void(Transform& root, Transform& middle, Transform& leaf, Transform& other)> change;
    };
    const std::vector<Case> cases = {
        {"root moved", [](Transform& root, Transform&, Transform&, Transform&) { root.SetLocalPosition({5, 0, 0}); }},
        {"root turned", [](Transform& root, Transform&, Transform&, Transform&) { root.SetLocalRotation(Quaternion::Euler(0, 90, 0)); }},
        {"root turned by Euler angles", [](Transform& root, Transform&, Transform&, Transform&) { root.SetLocalEulerAngles({0, 0, 90}); }},
        {"root scaled", [](Transform& root, Transform&, Transform&, Transform&) { root.SetLocalScale({2, 2, 2}); }},
        {"middle set in world space", [](Transform&, Transform& middle, Transform&, Transform&) { middle.SetPosition({0, 7, 0}); }},
        {"middle rotated in place", [](Transform&, Transform& middle, Transform&, Transform&) { middle.Rotate({0, 45, 0}); }},
        {"middle rotated about an axis", [](Transform&, Transform& middle, Transform&, Transform&) { middle.Rotate(Vector3::up, 30); }},
        {"middle given a world pose",
         [](Transform&, Transform& middle, Transform&, Transform&) { middle.SetWorldPose({{1, 2, 3}, Quaternion::Euler(10, 0, 0), {1, 3, 1}}); }},
        {"leaf moved under another parent", [](Transform&, Transform&, Transform& leaf, Transform& other) { leaf.SetParent(&other, false); }},
        {"middle moved under another parent", [](Transform&, Transform& middle, Transform&, Transform& other) { middle.SetParent(&other, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& root = world.CreateObject("Root");
        GameObject& middle = root.CreateChild("Middle");
        GameObject& leaf = middle.CreateChild("Leaf");
        GameObject& other = world.CreateObject("Other");
        root.transform().SetPosition({1, 0, 0});
        middle.transform().SetLocalPosition({0, 1, 0});
        leaf.transform().SetLocalPosition({0, 0, 1});
        other.transform().SetPosition({-4, -4, -4});
        other.transform().SetLocalRotation(Quaternion::Euler(0, 0, 45));
        // Read first, so a kept pose would be the one that is wrong.
        const Vector3 before = leaf.transform().position();
        zelta::testsupport::ExpectNear(before, {1, 1, 1}, 1e-5f);

        c.change(root.transform(), middle.transform(), leaf.transform(), other.transform());

        // What composing the chain from the locals gives, worked out here by hand.
        Vector3 expected = leaf.transform().localPosition();
        Quaternion rotation = leaf.transform().localRotation();
        for (GameObject* p = leaf.parent(); p; p = p->parent()) {
            const Transform& t = p->transform();
            expected = t.localRotation() * Vector3::Scale(t.localScale(), expected) + t.localPosition();
            rotation = t.localRotation() * rotation;
        }
        zelta::testsupport::ExpectNear(leaf.transform().position(), expected, 1e-4f);
        EXPECT_GT(std::fabs(Quaternion::Dot(leaf.transform().rotation(), rotation)), 1.0f - 1e-5f);
    }
}

// Poses are kept per subtree: a change shows below it however the chain was read in between, and
// leaves the kept poses of other subtrees as they are.
TEST(TransformWorldPose, KeptPerSubtree) {
    World world;
    GameObject& root = world.CreateObject("Root");
    GameObject& middle = root.CreateChild("Middle");
    GameObject& leaf = middle.CreateChild("Leaf");
    GameObject& other = world.CreateObject("Other");
    GameObject& otherChild = other.CreateChild("OtherChild");
    middle.transform().SetLocalPosition({0, 1, 0});
    leaf.transform().SetLocalPosition({0, 0, 1});
    otherChild.transform().SetLocalPosition({2, 0, 0});
    zelta::testsupport::ExpectNear(leaf.transform().position(), {0, 1, 1}, 1e-5f);
    zelta::testsupport::ExpectNear(otherChild.transform().position(), {2, 0, 0}, 1e-5f);

    // The middle read alone after the root moved, then the leaf: the leaf must not keep its old pose.
    root.transform().SetLocalPosition({10, 0, 0});
    zelta::testsupport::ExpectNear(middle.transform().position(), {10, 1, 0}, 1e-5f);
    zelta::testsupport::ExpectNear(leaf.transform().position(), {10, 1, 1}, 1e-5f);

    other.transform().SetLocalScale({3, 3, 3});
    zelta::testsupport::ExpectNear(otherChild.transform().position(), {6, 0, 0}, 1e-5f);
    zelta::testsupport::ExpectNear(leaf.transform().position(), {10, 1, 1}, 1e-5f);

    // A leaf moved to the other tree and back follows each parent.
    leaf.transform().SetParent(&other.transform(), false);
    zelta::testsupport::ExpectNear(leaf.transform().position(), {0, 0, 3}, 1e-5f);
    leaf.transform().SetParent(&middle.transform(), false);
    zelta::testsupport::ExpectNear(leaf.transform().position(), {10, 1, 1}, 1e-5f);
}

}  // namespace
