#pragma once
// Robert Penner's easing curves: a kind maps a fraction of the way in [0, 1] to a fraction of the
// change. Every curve gives 0 at 0 and 1 at 1; back, elastic and bounce leave [0, 1] in between.
#include <cstdint>
#include <string_view>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

class Easing {
public:
    static constexpr float kBackOvershoot = 1.70158f;
    static constexpr float kElasticAmplitude = 1.0f;
    static constexpr float kElasticPeriod = 0.3f;      // in and out
    static constexpr float kElasticInOutPeriod = 0.45f;

    // The classic constants.
    static float Evaluate(Ease ease, float t);
    // `overshootOrAmplitude` is the back curves' overshoot or the elastic curves' amplitude (below 1
    // reads as 1); `period` is the elastic period, 0 for the classic one. Other curves ignore both.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);

    static std::string_view Name(Ease ease);
};

}  // namespace engine
