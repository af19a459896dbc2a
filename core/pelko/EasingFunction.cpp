/*
 * Holds the easing curves as stateless functions with one shared signature, so a caller can look
 * one up by enum value and call it through a plain pointer. In each curve s is the start, e the
 * end and v the fraction of the way. Spring is the only one that clamps v; the others expect the
 * caller to keep it in 0..1. The in-out curves run an accelerating half up to the midpoint and a
 * decelerating half after it.
 */
#include "core/pelko/EasingFunction.h"

#include <cmath>

namespace MoreUtils {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

float Linear(float s, float e, float v) { return s + (e - s) * v; }

float InQuad(float s, float e, float v) { return (e - s) * v * v + s; }
// Equals 1 - (1 - v)^2 of the range: v = 0.5 gives 0.75.
float OutQuad(float s, float e, float v) { return -(e - s) * v * (v - 2.0f) + s; }
float InOutQuad(float s, float e, float v) {
    float c = e - s;
    v *= 2.0f;
    if (v < 1.0f) return c * 0.5f * v * v + s;
    // The second half restarts v at 0. There the bracket is -1, which gives c * 0.5, so the two
    // halves meet at the midpoint.
    v -= 1.0f;
    return -c * 0.5f * (v * (v - 2.0f) - 1.0f) + s;
}

float InCubic(float s, float e, float v) { return (e - s) * v * v * v + s; }
float OutCubic(float s, float e, float v) {
    // Moves v to -1..0, where the cube plus 1 climbs from 0 to 1: v = 0.5 gives -0.125 + 1 =
    // 0.875.
    v -= 1.0f;
    return (e - s) * (v * v * v + 1.0f) + s;
}
float InOutCubic(float s, float e, float v) {
    float c = e - s;
    v *= 2.0f;
    if (v < 1.0f) return c * 0.5f * v * v * v + s;
    // Moves the second half to -1..0, so the bracket below runs from 1 to 2 and the result from
    // half the range to all of it.
    v -= 2.0f;
    return c * 0.5f * (v * v * v + 2.0f) + s;
}

float InQuart(float s, float e, float v) { return (e - s) * v * v * v * v + s; }
float OutQuart(float s, float e, float v) {
    v -= 1.0f;
    // An even power loses the sign of v, so the bracket runs from 0 down to -1 and needs the
    // leading minus, unlike the cubic and quintic forms.
    return -(e - s) * (v * v * v * v - 1.0f) + s;
}
float InOutQuart(float s, float e, float v) {
    float c = e - s;
    v *= 2.0f;
    if (v < 1.0f) return c * 0.5f * v * v * v * v + s;
    v -= 2.0f;
    return -c * 0.5f * (v * v * v * v - 2.0f) + s;
}

float InQuint(float s, float e, float v) { return (e - s) * v * v * v * v * v + s; }
float OutQuint(float s, float e, float v) {
    v -= 1.0f;
    return (e - s) * (v * v * v * v * v + 1.0f) + s;
}
float InOutQuint(float s, float e, float v) {
    float c = e - s;
    v *= 2.0f;
    if (v < 1.0f) return c * 0.5f * v * v * v * v * v + s;
    v -= 2.0f;
    return c * 0.5f * (v * v * v * v * v + 2.0f) + s;
}

// The cosine falls from 1 to 0, so its negated term first cancels the added (e - s) and then
// vanishes.
float InSine(float s, float e, float v) { return -(e - s) * std::cos(v * kPi * 0.5f) + (e - s) + s; }
float OutSine(float s, float e, float v) { return (e - s) * std::sin(v * kPi * 0.5f) + s; }
float InOutSine(float s, float e, float v) { return -(e - s) * 0.5f * (std::cos(kPi * v) - 1.0f) + s; }

// Without the test, v = 0 would give 2^-10, about a thousandth of the range, instead of the exact
// start.
float InExpo(float s, float e, float v) { return v == 0.0f ? s : (e - s) * std::pow(2.0f, 10.0f * (v - 1.0f)) + s; }
float OutExpo(float s, float e, float v) { return v == 1.0f ? e : (e - s) * (-std::pow(2.0f, -10.0f * v) + 1.0f) + s; }
float InOutExpo(float s, float e, float v) {
    // Both ends need a test, since either formula would miss its end by 2^-11 of the range.
    if (v == 0.0f) return s;
    if (v == 1.0f) return e;
    float c = e - s;
    v *= 2.0f;
    if (v < 1.0f) return c * 0.5f * std::pow(2.0f, 10.0f * (v - 1.0f)) + s;
    v -= 1.0f;
    return c * 0.5f * (-std::pow(2.0f, -10.0f * v) + 2.0f) + s;
}

// The root needs v in -1..1; beyond that its argument is negative and the result is NaN.
float InCirc(float s, float e, float v) { return -(e - s) * (std::sqrt(1.0f - v * v) - 1.0f) + s; }
float OutCirc(float s, float e, float v) {
    v -= 1.0f;
    return (e - s) * std::sqrt(1.0f - v * v) + s;
}
float InOutCirc(float s, float e, float v) {
    float c = e - s;
    v *= 2.0f;
    if (v < 1.0f) return -c * 0.5f * (std::sqrt(1.0f - v * v) - 1.0f) + s;
    v -= 2.0f;
    return c * 0.5f * (std::sqrt(1.0f - v * v) + 1.0f) + s;
}

// Four parabolas of equal steepness, where 7.5625 is 2.75 squared. The first reaches the full
// range at v = 1 / 2.75; the later ones dip to 0.75, 0.9375 and 0.984375 of it and return to the
// full range where they meet.
float OutBounce(float s, float e, float v) {
    float c = e - s;
    if (v < 1.0f / 2.75f) return c * (7.5625f * v * v) + s;
    if (v < 2.0f / 2.75f) {
        v -= 1.5f / 2.75f;
        return c * (7.5625f * v * v + 0.75f) + s;
    }
    if (v < 2.5f / 2.75f) {
        v -= 2.25f / 2.75f;
        return c * (7.5625f * v * v + 0.9375f) + s;
    }
    v -= 2.625f / 2.75f;
    return c * (7.5625f * v * v + 0.984375f) + s;
}
float InBounce(float s, float e, float v) {
    float c = e - s;
    // OutBounce played backwards and upside down. It runs from 0 to c, so s is added once, here.
    return c - OutBounce(0.0f, c, 1.0f - v) + s;
}
float InOutBounce(float s, float e, float v) {
    float c = e - s;
    if (v < 0.5f) return InBounce(0.0f, c, v * 2.0f) * 0.5f + s;
    return OutBounce(0.0f, c, v * 2.0f - 1.0f) * 0.5f + c * 0.5f + s;
}

// The bracket is negative until v reaches about 0.63, so the curve first backs away from the
// start: v = 0.5 gives about -0.088 of the range.
float InBack(float s, float e, float v) { return (e - s) * v * v * ((kBack + 1.0f) * v - kBack) + s; }
float OutBack(float s, float e, float v) {
    v -= 1.0f;
    return (e - s) * (v * v * ((kBack + 1.0f) * v + kBack) + 1.0f) + s;
}
float InOutBack(float s, float e, float v) {
    // Each half is scaled by 0.5, which would also halve the overshoot; the larger k keeps it at
    // about a tenth of the range.
    float c = e - s, k = kBack * 1.525f;
    v *= 2.0f;
    if (v < 1.0f) return c * 0.5f * (v * v * ((k + 1.0f) * v - k)) + s;
    v -= 2.0f;
    return c * 0.5f * (v * v * ((k + 1.0f) * v + k) + 2.0f) + s;
}

float InElastic(float s, float e, float v) {
    if (v == 0.0f) return s;
    if (v == 1.0f) return e;
    // A shift of a quarter period makes the sine -1 when the shifted v is 0, so the formula meets
    // the end there without a jump.
    float c = e - s, p = 0.3f, shift = p / 4.0f;
    v -= 1.0f;
    return -(c * std::pow(2.0f, 10.0f * v) * std::sin((v - shift) * (2.0f * kPi) / p)) + s;
}
float OutElastic(float s, float e, float v) {
    if (v == 0.0f) return s;
    if (v == 1.0f) return e;
    float c = e - s, p = 0.3f, shift = p / 4.0f;
    // At v near 0 the sine is near -1 and cancels the added c, so the swing begins at the start
    // value and fades around the end.
    return c * std::pow(2.0f, -10.0f * v) * std::sin((v - shift) * (2.0f * kPi) / p) + c + s;
}
float InOutElastic(float s, float e, float v) {
    if (v == 0.0f) return s;
    if (v == 1.0f) return e;
    float c = e - s, p = 0.3f * 1.5f, shift = p / 4.0f;
    // Maps v to -1..1. At 0 both branches give half the range, so they join there.
    v = v * 2.0f - 1.0f;
    if (v < 0.0f) return -0.5f * (c * std::pow(2.0f, 10.0f * v) * std::sin((v - shift) * (2.0f * kPi) / p)) + s;
    return c * std::pow(2.0f, -10.0f * v) * std::sin((v - shift) * (2.0f * kPi) / p) * 0.5f + c + s;
}

// Overshoots and settles like a spring released at the target.
float Spring(float s, float e, float v) {
    // Needed before the power below: for v above 1 its base would be negative and the result NaN.
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    // At v = 0 the sine and v are both 0, and at v = 1 the power is 0 and the last factor 1, so
    // both ends are met.
    v = (std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f) + v) * (1.0f + 1.2f * (1.0f - v));
    return s + (e - s) * v;
}

}  // namespace

EasingFunction::Function EasingFunction::GetEasingFunction(Ease ease) {
    switch (ease) {
        case Ease::EaseInQuad: return InQuad;
        case Ease::EaseOutQuad: return OutQuad;
        case Ease::EaseInOutQuad: return InOutQuad;
        case Ease::EaseInCubic: return InCubic;
        case Ease::EaseOutCubic: return OutCubic;
        case Ease::EaseInOutCubic: return InOutCubic;
        case Ease::EaseInQuart: return InQuart;
        case Ease::EaseOutQuart: return OutQuart;
        case Ease::EaseInOutQuart: return InOutQuart;
        case Ease::EaseInQuint: return InQuint;
        case Ease::EaseOutQuint: return OutQuint;
        case Ease::EaseInOutQuint: return InOutQuint;
        case Ease::EaseInSine: return InSine;
        case Ease::EaseOutSine: return OutSine;
        case Ease::EaseInOutSine: return InOutSine;
        case Ease::EaseInExpo: return InExpo;
        case Ease::EaseOutExpo: return OutExpo;
        case Ease::EaseInOutExpo: return InOutExpo;
        case Ease::EaseInCirc: return InCirc;
        case Ease::EaseOutCirc: return OutCirc;
        case Ease::EaseInOutCirc: return InOutCirc;
        case Ease::Linear: return Linear;
        case Ease::Spring: return Spring;
        case Ease::EaseInBounce: return InBounce;
        case Ease::EaseOutBounce: return OutBounce;
        case Ease::EaseInOutBounce: return InOutBounce;
        case Ease::EaseInBack: return InBack;
        case Ease::EaseOutBack: return OutBack;
        case Ease::EaseInOutBack: return InOutBack;
        case Ease::EaseInElastic: return InElastic;
        case Ease::EaseOutElastic: return OutElastic;
        case Ease::EaseInOutElastic: return InOutElastic;
    }
    // Reached only by a value outside the enum, such as a cast integer. The result is therefore
    // never null, and Evaluate can call it unchecked.
    return Linear;
}

}  // namespace MoreUtils
