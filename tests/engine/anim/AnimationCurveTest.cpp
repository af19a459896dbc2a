/*
 * Checks curve evaluation against values worked out by hand, then time wrapping, then the order of
 * keys. The evaluation cases run from one table, so a new shape needs just a new row. The other
 * two tests read one curve again after each change, so their expectations depend on the statements
 * above them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimationCurve.h"

using namespace engine;

namespace {

TEST(AnimationCurve, EvaluatesTheHermiteSplineOfItsKeys) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float value;
    };
    const AnimationCurve sloped({Keyframe(0, 0, 0, 4), Keyframe(1, 1, 0, 0)});
    // An infinite out-tangent turns the segment into a step: at 0.99 the value is still 2 and does
    // not lean towards the 5 at time 1.
    const AnimationCurve stepped({Keyframe(0, 2, 0, std::numeric_limits<float>::infinity()), Keyframe(1, 5)});
    const Case cases[] = {
        {"linear half way", AnimationCurve::Linear(0, 0, 2, 10), 1.0f, 5.0f},
        {"linear before the start", AnimationCurve::Linear(0, 0, 2, 10), -1.0f, 0.0f},
        {"linear past the end", AnimationCurve::Linear(0, 0, 2, 10), 3.0f, 10.0f},
        {"ease in-out a quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease in-out half", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        // h = (s^3 - 2s^2 + s) x 4 + (3s^2 - 2s^3) at s = 0.5.
        {"out-tangent", sloped, 0.5f, 0.5f + 0.125f * 4.0f},
        {"infinite tangent holds", stepped, 0.99f, 2.0f},
        {"constant", AnimationCurve::Constant(0, 1, 7), 0.3f, 7.0f},
        {"one key", AnimationCurve({Keyframe(3, 4)}), 10.0f, 4.0f},
        {"no key", AnimationCurve(), 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f);
    }
}

TEST(AnimationCurve, WrapModesRepeatOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    // Loop keeps the fraction, so 2.25 reads as 0.25. PingPong mirrors at each end, so -0.25 reads
    // as 0.25 and -1.25 as 0.75.
    curve.postWrapMode = WrapMode::Loop;
    curve.preWrapMode = WrapMode::PingPong;
    EXPECT_NEAR(curve.Evaluate(2.25f), 0.25f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(-0.25f), 0.25f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(-1.25f), 0.75f, 1e-5f);
}

TEST(AnimationCurve, KeysStayInTimeOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 9), -1);
    // The keys are at 0, 0.5 and 1. Moving the first to 2 sorts it to the end, so its new index is
    // 2 and 0.5 comes first.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 20)), 2);
    EXPECT_EQ(curve.keys()[0].time, 0.5f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 2);
}

}  // namespace
