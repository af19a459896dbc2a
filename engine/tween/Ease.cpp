/*
 * Evaluates easing curves as pure functions of a kind and a fraction t, with no stored state. The
 * short Evaluate fills in the classic parameters and calls the long one, where each curve has its
 * formula. t is not clamped, so callers keep it in [0, 1]. Most InOut curves double t and join a
 * half-size In curve to a half-size Out curve at 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of the same steepness. Since 7.5625 is 2.75 squared, the first reaches 1 at t = 1
// / 2.75; the later ones are centred on 1.5, 2.25 and 2.625 over 2.75, and their added constants
// make them touch 1 at each boundary and at t = 1.
float BounceOut(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The phase shift that puts the first swing of amplitude a at the right place.
float ElasticShift(float& amplitude, float period) {
    // amplitude is changed in place, and the caller goes on to use the raised value. Below 1 the
    // asin further down would have no real result.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // Chosen so that amplitude * sin(shift * 2 pi / period) is 1, which makes OutElastic start at
    // -1 + 1 = 0. Amplitude 1 gives period / 4, the same as above.
    return period / kTwoPi * std::asin(1.0f / amplitude);
}
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack: return Evaluate(ease, t, kBackOvershoot, 0.0f);
        // Period 0 lets each elastic curve pick its own default, which differs for InOutElastic.
        default: return Evaluate(ease, t, kElasticAmplitude, 0.0f);
    }
}

// a serves as overshoot for the back curves and as amplitude for the elastic ones.
float Easing::Evaluate(Ease ease, float t, float a, float period) {
    switch (ease) {
        case Ease::Linear: return t;

        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);

        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t;
            // Second half, with t now in [0, 1]: an input of 0.75 becomes 0.5 and gives -0.5 *
            // (-0.75 - 1) = 0.875.
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);

        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: t -= 1.0f; return t * t * t + 1.0f;
        case Ease::InOutCubic:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t;
            // Shifts the second half to [-1, 0]. The odd power keeps the minus sign, so 0.75
            // becomes -0.5 and gives 0.5 * (-0.125 + 2) = 0.9375.
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);

        case Ease::InQuart: return t * t * t * t;
        // An even power loses the sign of t - 1, so it is subtracted from 1 where the cubic and
        // quintic are added.
        case Ease::OutQuart: t -= 1.0f; return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t;
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);

        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: t -= 1.0f; return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);

        // The power is still 2^-10, about 0.001, at t = 0, so the endpoint is returned exactly.
        case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f) return 0.0f;
            if (t == 1.0f) return 1.0f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));

        // Above 1 the square root would get a negative number and yield NaN.
        case Ease::InCirc: return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc: t -= 1.0f; return std::sqrt(1.0f - t * t);
        case Ease::InOutCirc:
            t *= 2.0f;
            if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
            t -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);

        // The endpoints are returned exactly because the decaying wave does not quite reach 0 at
        // its far end.
        case Ease::InElastic: {
            if (t == 0.0f) return 0.0f;
            if (t == 1.0f) return 1.0f;
            float p = period > 0.0f ? period : kElasticPeriod;
            float s = ElasticShift(a, p);
            t -= 1.0f;
            return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            if (t == 0.0f) return 0.0f;
            if (t == 1.0f) return 1.0f;
            float p = period > 0.0f ? period : kElasticPeriod;
            float s = ElasticShift(a, p);
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (t == 0.0f) return 0.0f;
            if (t == 1.0f) return 1.0f;
            float p = period > 0.0f ? period : kElasticInOutPeriod;
            float s = ElasticShift(a, p);
            // Maps t to [-1, 1]. The swing grows up to 0 and decays after it, and both branches
            // give 0.5 there.
            t = t * 2.0f - 1.0f;
            if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
        }

        // Negative while t is below a / (a + 1), about 0.63 for the default overshoot, and exactly
        // 1 at t = 1.
        case Ease::InBack: return t * t * ((a + 1.0f) * t - a);
        case Ease::OutBack: t -= 1.0f; return t * t * ((a + 1.0f) * t + a) + 1.0f;
        case Ease::InOutBack: {
            // The default 1.70158 becomes about 2.595. Both halves use the same s, so they meet at
            // 0.5.
            float s = a * 1.525f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
            t -= 2.0f;
            return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
        }

        // An In bounce is the Out bounce mirrored in both time and value.
        case Ease::InBounce: return 1.0f - BounceOut(1.0f - t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return (1.0f - BounceOut(1.0f - t * 2.0f)) * 0.5f;
            return BounceOut(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // Reached only by a value outside the enum, which then behaves as Linear.
    return t;
}

std::string_view Easing::Name(Ease ease) {
    // Indexed by the enum's value, so the order must match Ease exactly; a new kind needs its name
    // at the same position.
    static constexpr std::string_view names[] = {
        "Linear",     "InSine",     "OutSine",      "InOutSine",  "InQuad",     "OutQuad",      "InOutQuad",
        "InCubic",    "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",   "InOutQuart",   "InQuint",
        "OutQuint",   "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",
        "InOutCirc",  "InElastic",  "OutElastic",   "InOutElastic", "InBack",   "OutBack",      "InOutBack",
        "InBounce",   "OutBounce",  "InOutBounce",
    };
    auto index = static_cast<size_t>(ease);
    return index < std::size(names) ? names[index] : std::string_view("Unknown");
}

}  // namespace engine
