/*
 * Checks how a Gradient blends its colour and alpha keys, and how a LineRenderer exposes the two
 * ends of its gradient. Each test sets keys or end colours first, then reads them back through
 * Evaluate or the renderer's getters. ExpectColor compares channel by channel with a tolerance,
 * since blended values carry float error.
 */
#include <gtest/gtest.h>

#include "engine/render/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(Gradient, BlendsColourAndAlphaKeysApartAndHoldsBeyondTheEnds) {
    Gradient g;
    ExpectColor(g.Evaluate(0.3f), Color::white);
    // Given out of order: kept by time.
    g.SetKeys({{Color::blue, 1.0f}, {Color::red, 0.25f}}, {{1.0f, 1.0f}, {0.2f, 0.0f}, {0.2f, 0.7f}});
    ASSERT_EQ(g.colorKeys().size(), 2u);
    EXPECT_FLOAT_EQ(g.colorKeys()[0].time, 0.25f);
    EXPECT_FLOAT_EQ(g.alphaKeys()[1].time, 0.7f);
    struct Case {
        float t;
        Color expected;
    };
    // Colour and alpha each blend between their own neighbouring keys. At 0.85 colour is (0.85 -
    // 0.25) / 0.75 = 0.8 of the way to blue, while alpha is half way between the keys at 0.7 and
    // 1.0, which gives 0.6.
    const Case cases[] = {
        {-1.0f, {1, 0, 0, 0.2f}},
        {0.25f, {1, 0, 0, 0.2f}},
        {0.625f, {0.5f, 0, 0.5f, 0.2f}},
        {0.85f, {0.2f, 0, 0.8f, 0.6f}},
        {1.0f, {0, 0, 1, 1}},
        {2.0f, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectColor(g.Evaluate(c.t), c.expected);
    }
    // Empty key lists are accepted and bring back the white of a new gradient.
    g.SetKeys({}, {});
    ExpectColor(g.Evaluate(0.5f), Color::white);
}

TEST(LineRenderer, ItsEndColoursAreTheEndsOfItsGradient) {
    engine::testing::World world;
    auto& line = world.CreateObject("Beam").AddComponent<LineRenderer>();
    ExpectColor(line.startColor(), Color::white);
    line.SetStartColor({1, 0, 0, 0.5f});
    line.SetEndColor(Color::blue);
    ExpectColor(line.startColor(), {1, 0, 0, 0.5f});
    // Alpha blends along with the colour: half way from 0.5 to blue's 1 is 0.75.
    ExpectColor(line.colorGradient().Evaluate(0.5f), {0.5f, 0, 0.5f, 0.75f});
    Gradient g;
    g.SetKeys({{Color::green, 0.0f}, {Color::green, 1.0f}}, {{0.3f, 0.0f}, {1.0f, 1.0f}});
    line.SetColorGradient(g);
    ExpectColor(line.startColor(), {0, 1, 0, 0.3f});
    ExpectColor(line.endColor(), Color::green);
}

}  // namespace
