/*
 * Keeps keyframes in time order and samples the curve they define. SetKeys, AddKey and MoveKey
 * order keys by the same time comparison, and Evaluate depends on that order for its binary search
 * and for taking the first and last key as the curve's ends. Evaluate first folds a time outside
 * the keys back into their range, then blends the two keys around it.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Errors.h"

namespace engine {

namespace {
bool Earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // With both facing tangents equal to this slope the cubic becomes a straight line: from (0, 0)
    // to (2, 10) the slope is 5. Equal times have returned above, so the divisor is not zero.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Zero tangents make the cubic 3s² - 2s³, flat at both ends: a quarter of the way gives 0.156
    // of the rise, halfway 0.5.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Keys sharing a time are kept, in the order given; AddKey refuses such a key instead.
    std::stable_sort(keys.begin(), keys.end(), Earlier);
    keys_ = std::move(keys);
}

int AnimationCurve::AddKey(Keyframe key) {
    for (const Keyframe& k : keys_)
        if (k.time == key.time) return -1;
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key, Earlier);
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= length()) throw IndexOutOfRange("AnimationCurve key index out of range.");
    // Erased first, so the returned index no longer counts the old place: with times 0, 1, 2,
    // moving key 0 to 1.5 returns 1.
    keys_.erase(keys_.begin() + index);
    auto it = keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, Earlier), key);
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) throw IndexOutOfRange("AnimationCurve key index out of range.");
    keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_[0].value;
    const float start = keys_.front().time, end = keys_.back().time, span = end - start;
    auto wrap = [&](WrapMode mode, float t) {
        if (span <= 0.0f) return start;
        if (mode == WrapMode::Loop) {
            // fmod keeps the sign of t - start, so a time before the keys needs one span added:
            // keys over 0 to 2 and t = -0.5 give 1.5.
            float r = std::fmod(t - start, span);
            return start + (r < 0.0f ? r + span : r);
        }
        if (mode == WrapMode::PingPong) {
            // A full cycle is there and back, two spans: for keys over 0 to 2, t = 3 lands on the
            // way back at 1.
            float r = std::fmod(t - start, 2.0f * span);
            if (r < 0.0f) r += 2.0f * span;
            return start + (r <= span ? r : 2.0f * span - r);
        }
        return std::clamp(t, start, end);
    };
    if (time < start) time = wrap(preWrapMode, time);
    else if (time > end) time = wrap(postWrapMode, time);

    auto upper = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), Earlier);
    if (upper == keys_.begin()) return keys_.front().value;
    if (upper == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(upper - 1);
    const Keyframe& b = *upper;
    const float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    // Must precede the cubic, where an infinite tangent times a zero factor would give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / dt, s2 = s * s, s3 = s2 * s;
    // The tangents are slopes per time unit while s runs from 0 to 1, hence the factor dt.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * a.outTangent * dt + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * b.inTangent * dt;
}

}  // namespace engine
