/*
 * Evaluates easing curves at the start, the middle and the end of their range and compares them
 * with a table of expected values. The ends are the same for the whole table, 0 and 1, so a row
 * needs just its middle value.
 */
#include <gtest/gtest.h>

#include "core/pelko/EasingFunction.h"

using MoreUtils::EasingFunction;
using Ease = EasingFunction::Ease;

namespace {

TEST(EasingFunction, EachCurveIsPinnedAtItsEndsAndHalfWay) {
    struct Case {
        Ease ease;
        const char* name;
        // May lie outside 0 to 1: the back and elastic curves and Spring pass beyond one of their
        // ends on the way.
        float half;  // at 0.5, from 0 to 1
    };
    // An ease-out is its ease-in mirrored, so the two middle values add up to 1, as in 0.0625 +
    // 0.9375 for the quart pair. The in-out curves meet at 0.5.
    const Case cases[] = {
        {Ease::Linear, "Linear", 0.5f},
        {Ease::EaseInQuad, "InQuad", 0.25f},          {Ease::EaseOutQuad, "OutQuad", 0.75f},
        {Ease::EaseInOutQuad, "InOutQuad", 0.5f},     {Ease::EaseInCubic, "InCubic", 0.125f},
        {Ease::EaseOutCubic, "OutCubic", 0.875f},     {Ease::EaseInOutCubic, "InOutCubic", 0.5f},
        {Ease::EaseInQuart, "InQuart", 0.0625f},      {Ease::EaseOutQuart, "OutQuart", 0.9375f},
        {Ease::EaseInOutQuart, "InOutQuart", 0.5f},   {Ease::EaseInQuint, "InQuint", 0.03125f},
        {Ease::EaseOutQuint, "OutQuint", 0.96875f},   {Ease::EaseInOutQuint, "InOutQuint", 0.5f},
        {Ease::EaseInSine, "InSine", 0.2928932f},     {Ease::EaseOutSine, "OutSine", 0.7071068f},
        {Ease::EaseInOutSine, "InOutSine", 0.5f},     {Ease::EaseInExpo, "InExpo", 0.03125f},
        {Ease::EaseOutExpo, "OutExpo", 0.96875f},     {Ease::EaseInOutExpo, "InOutExpo", 0.5f},
        {Ease::EaseInCirc, "InCirc", 0.1339746f},     {Ease::EaseOutCirc, "OutCirc", 0.8660254f},
        {Ease::EaseInOutCirc, "InOutCirc", 0.5f},     {Ease::EaseInBounce, "InBounce", 0.234375f},
        {Ease::EaseOutBounce, "OutBounce", 0.765625f}, {Ease::EaseInOutBounce, "InOutBounce", 0.5f},
        {Ease::EaseInBack, "InBack", -0.0876975f},    {Ease::EaseOutBack, "OutBack", 1.0876975f},
        {Ease::EaseInOutBack, "InOutBack", 0.5f},     {Ease::EaseInElastic, "InElastic", -0.015625f},
        {Ease::EaseOutElastic, "OutElastic", 1.015625f}, {Ease::EaseInOutElastic, "InOutElastic", 0.5f},
        {Ease::Spring, "Spring", 1.0510158f},
    };
    // From 10 to 30, InQuad gives 10 + 20 * 0.25 = 15 in the middle, and InBack falls below its
    // start to about 8.246.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(EasingFunction::Evaluate(c.ease, 0, 1, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EasingFunction::Evaluate(c.ease, 0, 1, 0.5f), c.half, 1e-5f);
        EXPECT_NEAR(EasingFunction::Evaluate(c.ease, 0, 1, 1.0f), 1.0f, 1e-5f);
        // Any start and end: the same shape, scaled.
        EXPECT_NEAR(EasingFunction::Evaluate(c.ease, 10, 30, 0.5f), 10 + 20 * c.half, 1e-4f);
    }
}

}  // namespace
