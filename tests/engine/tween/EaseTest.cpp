/*
 * Compares easing curves with values worked out by hand. One parameterised test takes each curve
 * at 0, 0.5 and 1, and a separate test passes the two extra shape arguments explicitly.
 * Easing::Name labels the generated tests, so the names it returns for these curves must be
 * distinct and usable inside a C++ identifier.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    float atHalf;  // worked out by hand from the curve's formula
    // Googletest finds this friend by argument-dependent lookup and prints the curve's name
    // instead of the raw bytes of the struct.
    friend void PrintTo(const EaseCase& c, std::ostream* os) { *os << Easing::Name(c.ease); }
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

// The ends are held to a tighter tolerance than the middle, because a tween has to land on its
// target whatever the curve does in between.
TEST_P(EaseValues, StartAndEndAreExactAndTheMiddleMatchesTheCurve) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f) << Easing::Name(c.ease);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f) << Easing::Name(c.ease);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f) << Easing::Name(c.ease);
}

// In and Out curves mirror each other, so their values at the middle add up to 1, as in 0.234375 +
// 0.765625 for the bounce. InOut curves join their halves there and give 0.5. Elastic and back
// leave the range 0 to 1 on purpose, so results must not be clamped.
INSTANTIATE_TEST_SUITE_P(
    Penner, EaseValues,
    ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.29289322f}, EaseCase{Ease::OutSine, 0.70710678f},
                      EaseCase{Ease::InOutSine, 0.5f}, EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f},
                      EaseCase{Ease::InOutQuad, 0.5f}, EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                      EaseCase{Ease::InOutCubic, 0.5f}, EaseCase{Ease::InQuart, 0.0625f}, EaseCase{Ease::OutQuart, 0.9375f},
                      EaseCase{Ease::InOutQuart, 0.5f}, EaseCase{Ease::InQuint, 0.03125f}, EaseCase{Ease::OutQuint, 0.96875f},
                      EaseCase{Ease::InOutQuint, 0.5f}, EaseCase{Ease::InExpo, 0.03125f}, EaseCase{Ease::OutExpo, 0.96875f},
                      EaseCase{Ease::InOutExpo, 0.5f}, EaseCase{Ease::InCirc, 0.13397460f}, EaseCase{Ease::OutCirc, 0.86602540f},
                      EaseCase{Ease::InOutCirc, 0.5f}, EaseCase{Ease::InElastic, -0.015625f},
                      EaseCase{Ease::OutElastic, 1.015625f}, EaseCase{Ease::InOutElastic, 0.5f},
                      EaseCase{Ease::InBack, -0.0876975f}, EaseCase{Ease::OutBack, 1.0876975f}, EaseCase{Ease::InOutBack, 0.5f},
                      EaseCase{Ease::InBounce, 0.234375f}, EaseCase{Ease::OutBounce, 0.765625f},
                      EaseCase{Ease::InOutBounce, 0.5f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(Easing::Name(info.param.ease)); });

TEST(Ease, BackOvershootAndElasticPeriodCanBeGiven) {
    // InBack at 0.5 with overshoot s: 0.25 * ((s + 1) * 0.5 - s) = 0.125 - 0.125 s.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 3.0f, 0.0f), 0.125f - 0.375f, 1e-6f);
    // Without overshoot the curve is plain t cubed, and 0.5 cubed is 0.125.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f, 0.0f), 0.125f, 1e-6f);
    // OutElastic with period 0.5 and amplitude 1: s = 0.125; 2^-5 * sin(0.375 * 4 pi) + 1 = 1 - 2^-5.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.5f, 1.0f, 0.5f), 1.0f - 0.03125f, 1e-5f);
}

}  // namespace
