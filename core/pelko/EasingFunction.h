#pragma once
// Robert Penner's easing curves: each maps a start, an end and a fraction (0..1) to a value. Back
// uses the classic 1.70158 overshoot, elastic a period of 0.3 (0.45 in-out); exponential and elastic
// land exactly on the start at 0 and the end at 1, as Penner wrote them.
namespace MoreUtils {

class EasingFunction {
public:
    enum class Ease {
        EaseInQuad, EaseOutQuad, EaseInOutQuad,
        EaseInCubic, EaseOutCubic, EaseInOutCubic,
        EaseInQuart, EaseOutQuart, EaseInOutQuart,
        EaseInQuint, EaseOutQuint, EaseInOutQuint,
        EaseInSine, EaseOutSine, EaseInOutSine,
        EaseInExpo, EaseOutExpo, EaseInOutExpo,
        EaseInCirc, EaseOutCirc, EaseInOutCirc,
        Linear, Spring,
        EaseInBounce, EaseOutBounce, EaseInOutBounce,
        EaseInBack, EaseOutBack, EaseInOutBack,
        EaseInElastic, EaseOutElastic, EaseInOutElastic,
    };

    using Function = float (*)(float start, float end, float value);

    static Function GetEasingFunction(Ease ease);
    static float Evaluate(Ease ease, float start, float end, float value) { return GetEasingFunction(ease)(start, end, value); }
};

}  // namespace MoreUtils
