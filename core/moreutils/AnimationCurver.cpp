/*
 * Evaluates three separate axis curves at one time and edits their keys. An edit checks all the
 * curves first, then copies each key list, swaps one key and hands the list back to the curve.
 */
#include "core/moreutils/AnimationCurver.h"

#include <string>

#include "engine/log/Log.h"

engine::Vector3 AnimationCurver::GetEvaluvatedValue(float t) const {
    return {xVal.Evaluate(t), yVal.Evaluate(t), zVal.Evaluate(t)};
}

std::vector<engine::Keyframe> AnimationCurver::GetArrFromCurve(const engine::AnimationCurve& curve) {
    std::vector<engine::Keyframe> plain;
    plain.reserve(curve.keys().size());
    // Building keys from time and value alone is what drops the tangents, for every key and not
    // just the edited one.
    for (const engine::Keyframe& k : curve.keys()) plain.emplace_back(k.time, k.value);
    return plain;
}

void AnimationCurver::ChangeKeyOnIndex(int key, float xtime, float ytime, float ztime, float xvalue, float yvalue,
                                       float zvalue) {
    // All three curves are checked before any is touched, so a missing key cannot leave one axis
    // moved and the others not.
    for (const engine::AnimationCurve* curve : {&xVal, &yVal, &zVal}) {
        if (key < 0 || key >= curve->length()) {
            engine::Debug::LogError("[AnimationCurver] no key " + std::to_string(key) + " to change");
            return;
        }
    }
    auto rebuild = [key](engine::AnimationCurve& curve, float time, float value) {
        std::vector<engine::Keyframe> keys = GetArrFromCurve(curve);
        keys[static_cast<size_t>(key)] = engine::Keyframe(time, value);
        curve.SetKeys(std::move(keys));
    };
    rebuild(xVal, xtime, xvalue);
    rebuild(yVal, ytime, yvalue);
    rebuild(zVal, ztime, zvalue);
}
