/*
 * Checks blending and capturing of poses, a keyed float gradient and the comparer for its keys.
 * PositionRotationValues holds a position and Euler angles; it is read from a transform, blended
 * with Lerp and written back, in local or world space depending on a flag. FloatGradiant keeps its
 * keys sorted as they are inserted and interpolates between the neighbours of the position asked
 * for.
 */
#include <gtest/gtest.h>

#include "core/moreutils/FloatGradiant.h"
#include "core/moreutils/FloatKeyValueComparer.h"
#include "core/moreutils/PositionRotationValues.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;
using MoreUtils::FloatGradiant;
using MoreUtils::FloatKeyValue;
using MoreUtils::PositionRotationValues;

namespace {

TEST(PositionRotationValues, TwoPoseBlendsClampAndBlendAnglesAsNumbers) {
    const PositionRotationValues from({0, 0, 0}, {350, 0, 0}), to({10, 20, 30}, {10, 90, 0});
    struct Case {
        float t;
        Vector3 position, rotation;
    };
    // Outside 0 to 1 the nearer end is returned unchanged: -0.2 gives the first pose and 1.5 the
    // second.
    const Case cases[] = {
        {-0.2f, {0, 0, 0}, {350, 0, 0}},
        {0.5f, {5, 10, 15}, {180, 45, 0}},  // 350 to 10 passes through 180
        {1.5f, {10, 20, 30}, {10, 90, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        PositionRotationValues p = PositionRotationValues::Lerp(from, to, c.t);
        EXPECT_EQ(p.Position, c.position);
        EXPECT_EQ(p.Rotation, c.rotation);
    }
}

TEST(PositionRotationValues, TheThreePoseBlendPassesThroughItsMiddle) {
    // The three poses sit at t = -1, 0 and 1. At 0.5 the blend is halfway from the middle to the
    // last: z is 1 and the angle 40 + 50 / 2 = 65.
    const PositionRotationValues closed({0, 0, 0}, {0, 0, 0}), ajar({0, 1, 0}, {40, 0, 0}), open({0, 1, 2}, {90, 0, 0});
    struct Case {
        float t;
        Vector3 position, rotation;
    };
    const Case cases[] = {
        {-2.0f, {0, 0, 0}, {0, 0, 0}},    {-1.0f, {0, 0, 0}, {0, 0, 0}},   {-0.5f, {0, 0.5f, 0}, {20, 0, 0}},
        {0.0f, {0, 1, 0}, {40, 0, 0}},    {0.5f, {0, 1, 1}, {65, 0, 0}},   {1.0f, {0, 1, 2}, {90, 0, 0}},
        {3.0f, {0, 1, 2}, {90, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        PositionRotationValues p = PositionRotationValues::Lerp(closed, ajar, open, c.t);
        EXPECT_EQ(p.Position, c.position);
        EXPECT_EQ(p.Rotation, c.rotation);
    }
}

TEST(PositionRotationValues, CapturesAppliesAndPrintsAPose) {
    World world;
    auto& parent = world.CreateObject("Parent");
    parent.transform().SetPosition({0, 0, 10});
    parent.transform().SetEulerAngles({0, 90, 0});
    auto& item = parent.CreateChild("Item").transform();
    // The parent's quarter turn carries the local x offset of 1 to world -z, so the item sits at z
    // 10 - 1 = 9, and the yaws of 90 and -90 cancel out.
    item.SetLocalPosition({1, 0, 0});
    item.SetLocalEulerAngles({0, -90, 0});

    PositionRotationValues local(item, true);
    EXPECT_EQ(local.Position, Vector3(1, 0, 0));
    EXPECT_NEAR(local.Rotation.y, 270.0f, 1e-3f);  // Euler angles in 0..360
    PositionRotationValues world_(item, false);
    EXPECT_EQ(world_.Position, Vector3(0, 0, 9));
    EXPECT_NEAR(world_.Rotation.y, 0.0f, 1e-3f);

    // Moved away first, so that the position put back by the next call can be told from one that
    // was left alone.
    item.SetLocalPosition({5, 5, 5});
    local.ReSetTransformValues(item, true);
    EXPECT_EQ(item.localPosition(), Vector3(1, 0, 0));
    PositionRotationValues({3, 2, 1}, {0, 180, 0}).ReSetTransformValues(item, false);
    EXPECT_EQ(item.position(), Vector3(3, 2, 1));
    EXPECT_EQ(item.rotation(), Quaternion::Euler(0, 180, 0));

    EXPECT_EQ(PositionRotationValues({1, 2, 3}, {0, 90, 0}).ToString(),
              "Position: (1.00, 2.00, 3.00), Rotation: (0.00, 90.00, 0.00)");
}

TEST(FloatGradiant, InterpolatesBetweenSortedKeys) {
    FloatGradiant g;
    EXPECT_FALSE(g.keyValues.has_value());
    // No key list exists before the first insert, and the lookup then gives 0.
    EXPECT_FLOAT_EQ(g.GetInterpolatedValue(0.5f), 0.0f);
    // The higher key goes in first, so the results below depend on InsertKey putting the keys in
    // order.
    g.InsertKey({1, 10});
    g.InsertKey({0, 0});
    struct Case {
        float percent, value;
    };
    for (const Case& c : {Case{0.25f, 2.5f}, Case{1, 10}, Case{2, 10}, Case{-0.5f, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.percent);
        EXPECT_FLOAT_EQ(g.GetInterpolatedValue(c.percent), c.value);
    }
    // The new key splits the range: 0.75 now lies halfway from 7 to 10, which is 8.5, where the
    // two outer keys alone would give 7.5.
    g.InsertKey({0.5f, 7});
    ASSERT_EQ(g.keyValues->size(), 3u);
    EXPECT_EQ((*g.keyValues)[0].key, 0.0f);
    EXPECT_EQ((*g.keyValues)[1].key, 0.5f);
    EXPECT_EQ((*g.keyValues)[2].key, 1.0f);
    EXPECT_FLOAT_EQ(g.GetInterpolatedValue(0.75f), 8.5f);

    FloatGradiant step;
    step.InsertKey({0, 1});
    step.InsertKey({0, 5});  // two keys at one position: no blend between them
    float v = step.GetInterpolatedValue(0);
    // Either value will do. Dividing by the zero distance between the keys would give NaN, which
    // fails both comparisons.
    EXPECT_TRUE(v == 1.0f || v == 5.0f);
}

TEST(FloatKeyValueComparer, ComparesKeysAlone) {
    MoreUtils::FloatKeyValueComparer compare;
    // The values run against the keys in these two pairs, so a comparison that looked at values
    // would flip the sign.
    EXPECT_EQ(compare.Compare({0, 9}, {1, 0}), -1);
    EXPECT_EQ(compare.Compare({2, 0}, {1, 9}), 1);
    EXPECT_EQ(compare.Compare({1, 3}, {1, 4}), 0);
}

}  // namespace
