#pragma once
// A point moving along three curves, one per axis (a camera's position or rotation over a move).
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector3.h"

class AnimationCurver {
public:
    engine::AnimationCurve xVal;
    engine::AnimationCurve yVal;
    engine::AnimationCurve zVal;

    // (x(t), y(t), z(t)).
    engine::Vector3 GetEvaluvatedValue(float t) const;
    // Moves key `key` of each curve to the given time and value; each curve is rebuilt from the time
    // and value of its keys (tangents flattened). A key one of the curves does not have is logged and
    // changes nothing.
    void ChangeKeyOnIndex(int key, float xtime, float ytime, float ztime, float xvalue, float yvalue, float zvalue);
    // The curve's keys with their time and value only.
    static std::vector<engine::Keyframe> GetArrFromCurve(const engine::AnimationCurve& curve);
};
