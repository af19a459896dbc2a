/*
 * Checks the keyframe helpers behind animated moves. AnimationCurver holds a curve each for x, y
 * and z, changes one key index on all three together and evaluates them as a vector.
 * AnimatedPositionRotationInspector fills two such sets, position and rotation, from its start and
 * end vectors when BuildAnimData is called. A World is created where a test reads the log or needs
 * a scene object.
 */
#include <gtest/gtest.h>

#include "core/moreutils/AnimatedPositionRotationInspector.h"
#include "core/moreutils/AnimationCurver.h"
#include "engine/testing/World.h"

namespace {

using engine::testing::World;

// ---- curve data ---------------------------------------------------------------------------------------

TEST(AnimationCurver, ChangingAKeyRebuildsEachCurveFromPlainKeys) {
    AnimationCurver curver;
    // A key lists time, value, in tangent and out tangent. Each curve starts with some non-zero
    // tangents, so the flat ones expected after the change cannot be left over from this setup.
    curver.xVal = engine::AnimationCurve({{0, 0, 0, 2}, {1, 2, 2, 0}});
    curver.yVal = engine::AnimationCurve({{0, 10, 0, 5}, {2, 20, 5, 0}});
    curver.zVal = engine::AnimationCurve({{0, -1, 0, 1}, {1, 0, 1, 0}});

    const auto plain = AnimationCurver::GetArrFromCurve(curver.yVal);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_FLOAT_EQ(plain[1].time, 2.0f);
    EXPECT_FLOAT_EQ(plain[1].value, 20.0f);
    EXPECT_FLOAT_EQ(plain[1].inTangent, 0.0f);

    // The index comes first, then the times for x, y and z, then their values: x gets 4 at 0.5, y
    // gets 30 at 1 and z gets 8 at 2.
    curver.ChangeKeyOnIndex(1, 0.5f, 1.0f, 2.0f, 4.0f, 30.0f, 8.0f);
    for (const auto* curve : {&curver.xVal, &curver.yVal, &curver.zVal}) {
        ASSERT_EQ(curve->length(), 2);
        for (const auto& k : curve->keys()) {
            EXPECT_EQ(k.inTangent, 0.0f);
            EXPECT_EQ(k.outTangent, 0.0f);
        }
    }
    const engine::Vector3 end = curver.GetEvaluvatedValue(5.0f);  // past every key: the last values
    EXPECT_FLOAT_EQ(end.x, 4.0f);
    EXPECT_FLOAT_EQ(end.y, 30.0f);
    EXPECT_FLOAT_EQ(end.z, 8.0f);
    EXPECT_FLOAT_EQ(curver.xVal.keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(curver.zVal.keys()[1].time, 2.0f);
    // Flat tangents: halfway between two keys is halfway between their values.
    EXPECT_FLOAT_EQ(curver.GetEvaluvatedValue(0.25f).x, 2.0f);
}

TEST(AnimationCurver, AKeyOneCurveLacksChangesNoCurve) {
    World world;
    AnimationCurver curver;
    curver.xVal = engine::AnimationCurve({{0, 0}, {1, 1}, {2, 2}});
    curver.yVal = engine::AnimationCurve({{0, 0}, {1, 1}, {2, 2}});
    curver.zVal = engine::AnimationCurve({{0, 0}, {1, 1}});
    // zVal has no index 2, so x and y must keep their value 2 although they do have that key. The
    // index has to be checked on all three curves before any is written, or the axes would fall
    // out of step.
    curver.ChangeKeyOnIndex(2, 3, 3, 3, 9, 9, 9);
    EXPECT_FLOAT_EQ(curver.xVal.keys()[2].value, 2.0f);
    EXPECT_FLOAT_EQ(curver.yVal.keys()[2].value, 2.0f);
    EXPECT_TRUE(world.logs().Contains("[AnimationCurver] no key 2 to change"));
}

TEST(AnimatedPositionRotationInspector, EachAxisRunsFromItsStartAtZeroToItsEndAtOne) {
    World world;
    auto& inspector = world.CreateObject("CameraMove").AddComponent<AnimatedPositionRotationInspector>();
    inspector.startPositions = {1, 2, 3};
    inspector.endPositions = {4, 6, 8};
    inspector.startRotations = {10, 0, -90};
    inspector.endRotations = {30, 180, 90};
    // Set to a non-zero value so that the 0 expected below shows BuildAnimData resetting it.
    inspector.animData.movementTime = 2.5f;
    inspector.BuildAnimData();

    const CamAnimationDatas& data = inspector.animData;
    EXPECT_EQ(data.movementTime, 0.0f);
    struct Axis {
        const engine::AnimationCurve& curve;
        float start, end;
    };
    const Axis axes[] = {
        {data.posVal.xVal, 1, 4},   {data.posVal.yVal, 2, 6},    {data.posVal.zVal, 3, 8},
        {data.rotVal.xVal, 10, 30}, {data.rotVal.yVal, 0, 180}, {data.rotVal.zVal, -90, 90},
    };
    for (const Axis& a : axes) {
        ASSERT_EQ(a.curve.length(), 2);
        EXPECT_FLOAT_EQ(a.curve.keys()[0].time, 0.0f);
        EXPECT_FLOAT_EQ(a.curve.keys()[0].value, a.start);
        EXPECT_FLOAT_EQ(a.curve.keys()[1].time, 1.0f);
        EXPECT_FLOAT_EQ(a.curve.keys()[1].value, a.end);
    }
    // Halfway along x is 1 + (4 - 1) / 2 = 2.5.
    const engine::Vector3 half = data.posVal.GetEvaluvatedValue(0.5f);
    EXPECT_FLOAT_EQ(half.x, 2.5f);
    EXPECT_FLOAT_EQ(data.rotVal.GetEvaluvatedValue(1.0f).y, 180.0f);
}

}  // namespace
