#pragma once
// A curve through keys, each with a value and tangents (slopes in value per time unit). Between two
// keys it is the cubic Hermite spline of their values and of the first key's out-tangent and the
// second's in-tangent; an infinite tangent holds the first key's value up to the second key. Outside
// the keys the wrap modes apply: clamped to the end values, looped, or ping-ponged.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    // Inserted in time order; -1 when a key already sits at that time.
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    int AddKey(Keyframe key);
    // Replaces the key and keeps the order; returns its new index.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);

    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

private:
    std::vector<Keyframe> keys_;  // ascending time
};

}  // namespace engine
