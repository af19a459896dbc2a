/*
 * Checks two curve samplers and a JSON tree. Both samplers take control points and a sample count
 * and return an optional list: it is empty, with a message in the log, when the number of points
 * does not fit. The tree test writes named nodes to JSON text, reads them back and expects
 * FormatError for text that does not fit the node layout.
 */
#include <gtest/gtest.h>

#include "core/moreutils/Bezier.h"
#include "core/moreutils/CatmullRom.h"
#include "core/moreutils/GenericPropertyJSON.h"
#include "engine/testing/World.h"
#include "support/Near.h"

using namespace engine;
using engine::testing::World;
using MoreUtils::Bezier;
using MoreUtils::CatmullRom;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    zelta::testsupport::ExpectNear(actual, expected, tolerance);
}

TEST(CatmullRom, SamplesRunFromTheSecondPointToTheSecondToLastOnTheCurve) {
    World world;
    EXPECT_FALSE(CatmullRom::ComputeCatmullRomSpline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 5).has_value());
    EXPECT_TRUE(world.logs().Contains("Catmull-Rom spline requires at least 4 points"));

    auto four = CatmullRom::ComputeCatmullRomSpline({{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}}, 5);
    ASSERT_TRUE(four.has_value());
    ASSERT_EQ(four->size(), 5u);
    ExpectNear(four->front(), {1, 1, 0});
    ExpectNear(four->back(), {2, 1, 0});

    // Evenly spaced points on a line: the spline is the line itself, evenly parameterised.
    auto line = CatmullRom::ComputeCatmullRomSpline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}, 7);
    ASSERT_TRUE(line.has_value());
    // Six points leave the stretch from x 1 to x 4, and seven samples split it into six steps of 3
    // / 6 = 0.5.
    for (size_t i = 0; i < line->size(); ++i) ExpectNear((*line)[i], {1.0f + 0.5f * i, 0, 0});
    // Asking for no samples is not a failure: the optional holds an empty vector.
    EXPECT_TRUE(CatmullRom::ComputeCatmullRomSpline({{}, {}, {}, {}}, 0)->empty());
}

TEST(Bezier, CollinearEvenlySpacedControlPointsGiveEvenSamples) {
    World world;
    auto samples = Bezier::ComputeUniformCubicBezierCurve({{0, 0, 0}, {1, 2, 0}, {2, 4, 0}, {3, 6, 0}}, 7);
    ASSERT_TRUE(samples.has_value());
    ASSERT_EQ(samples->size(), 7u);
    for (size_t i = 0; i < samples->size(); ++i) ExpectNear((*samples)[i], Vector3(0.5f, 1.0f, 0) * static_cast<float>(i), 1e-3f);

    // Bunched controls: the parameter is bent so the samples still come out evenly spaced.
    auto bent = Bezier::ComputeUniformCubicBezierCurve({{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}, {3, 0, 0}}, 31);
    ASSERT_TRUE(bent.has_value());
    // Thirty gaps over a length of 3 give 0.1 each. With an unbent parameter the samples would
    // bunch up, since t = 0.5 lies at x = (3 * 0.1 + 3 * 0.2 + 3) / 8 = 0.4875 and not at 1.5. The
    // loop leaves out the last gap.
    for (size_t i = 1; i + 1 < bent->size(); ++i)
        EXPECT_NEAR((*bent)[i].x - (*bent)[i - 1].x, 0.1f, 0.01f) << i;

    EXPECT_FALSE(Bezier::ComputeUniformCubicBezierCurve({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 4).has_value());
    EXPECT_TRUE(world.logs().Contains("Cubic Bezier curve requires exactly 4 points"));
}

TEST(GenericPropertyJSON, ATreeOfNamedValuesWritesAndReadsBack) {
    MoreUtils::GenericPropertyJSON root("Car", 1);
    EXPECT_TRUE(root.val.is_null());
    EXPECT_TRUE(root.children.empty());
    MoreUtils::GenericPropertyJSON speed("Speed", 2);
    speed.val = 12.5;
    root.AddChild(speed);
    // Plate keeps its null val, so the round trip also covers a node without a value.
    root.AddChild(MoreUtils::GenericPropertyJSON("Plate", 3));
    auto back = MoreUtils::GenericPropertyJSON::FromJsonText(root.ToJsonText());
    EXPECT_EQ(back.name, "Car");
    ASSERT_EQ(back.children.size(), 2u);
    EXPECT_EQ(back.children[0].val.get<double>(), 12.5);
    EXPECT_EQ(back.children[1].type, 3);
    EXPECT_THROW(MoreUtils::GenericPropertyJSON::FromJsonText(R"({"children": 4})"), FormatError);
    // A number too large for a double is a FormatError too, not an abort.
    EXPECT_THROW(MoreUtils::GenericPropertyJSON::FromJsonText(R"({"value": 6e536})"), FormatError);
}

}  // namespace
