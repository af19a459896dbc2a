#pragma once
// Tween kinds with a shape of their own rather than a straight line: the punch (a decaying wobble
// around the start), the shake (a random zig-zag around the start) and the jump (a line with arcs
// on top). The tween's ease maps time onto the shape; an ease that overshoots (elastic, back) folds
// back into the shape instead of leaving it. The shape always ends where it began (punch, shake) or
// at the end value (jump).
#include <cmath>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace tween_shape {
// An eased fraction reflected back into [0, 1].
inline float Fold(float p) {
    if (p > 1.0f) p = 2.0f - p;
    if (p < 0.0f) p = -p;
    return p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
}
// The punch's offset as a fraction of the punch vector at fraction p of the way: `swings` half
// waves, the first reaching exactly 1, each later one smaller, the opposite ones scaled by
// elasticity; 0 at both ends.
float PunchWave(float p, int swings, float elasticity);
// The shake's turning points (offsets from the start), drawn from the shared random source.
std::vector<Vector3> ShakePoints(int count, Vector3 strength, float randomness, bool fadeOut, ShakeRandomnessMode mode);
// The offset at fraction p along 0 -> points... -> 0, equal time per leg.
Vector3 AlongPath(const std::vector<Vector3>& points, float p);
int SwingCount(float perSecond, double seconds, int minimum);
Vector3 Snap(Vector3 v);
}  // namespace tween_shape

namespace tween_access {
struct LocalEuler {
    Transform* t;
    Vector3 Get() const { return t->localEulerAngles(); }
    void Set(Vector3 v) const { t->SetLocalEulerAngles(v); }
};
}  // namespace tween_access

template <class Accessor>
class PunchTweener final : public TweenCore {
public:
    PunchTweener(Accessor accessor, Vector3 punch, float seconds, int vibrato, float elasticity, bool snapping)
        : accessor_(std::move(accessor)), punch_(punch), elasticity_(elasticity < 0.0f ? 0.0f : (elasticity > 1.0f ? 1.0f : elasticity)),
          snapping_(snapping) {
        duration = seconds > 0.0f ? seconds : 0.0;
        // vibrato is full oscillations per second: two swings each.
        swings_ = tween_shape::SwingCount(2.0f * static_cast<float>(vibrato), duration, 1);
    }

protected:
    void Startup() override { start_ = accessor_.Get(); }
    void Render(double loopTime, int loop, bool) override {
        float p = tween_shape::Fold(EaseAt(static_cast<float>(LoopFraction(loopTime, loop))));
        Vector3 value = start_ + punch_ * tween_shape::PunchWave(p, swings_, elasticity_);
        accessor_.Set(snapping_ ? tween_shape::Snap(value) : value);
    }

private:
    Accessor accessor_;
    Vector3 punch_;
    float elasticity_;
    bool snapping_;
    int swings_ = 1;
    Vector3 start_;
};

template <class Accessor>
class ShakeTweener final : public TweenCore {
public:
    ShakeTweener(Accessor accessor, Vector3 strength, float seconds, int vibrato, float randomness, bool snapping, bool fadeOut,
                 ShakeRandomnessMode mode)
        : accessor_(std::move(accessor)), strength_(strength), vibrato_(vibrato), randomness_(randomness), snapping_(snapping),
          fadeOut_(fadeOut), mode_(mode) {
        duration = seconds > 0.0f ? seconds : 0.0;
    }

protected:
    void Startup() override {
        start_ = accessor_.Get();
        int count = tween_shape::SwingCount(static_cast<float>(vibrato_), duration, 2);
        points_ = tween_shape::ShakePoints(count, strength_, randomness_, fadeOut_, mode_);
    }
    void Render(double loopTime, int loop, bool) override {
        float p = tween_shape::Fold(EaseAt(static_cast<float>(LoopFraction(loopTime, loop))));
        Vector3 value = start_ + tween_shape::AlongPath(points_, p);
        accessor_.Set(snapping_ ? tween_shape::Snap(value) : value);
    }

private:
    Accessor accessor_;
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool snapping_;
    bool fadeOut_;
    ShakeRandomnessMode mode_;
    Vector3 start_;
    std::vector<Vector3> points_;
};

template <class Accessor>
class JumpTweener final : public TweenCore {
public:
    JumpTweener(Accessor accessor, Vector3 end, float power, int jumps, float seconds, bool snapping)
        : accessor_(std::move(accessor)), end_(end), power_(power), jumps_(jumps < 1 ? 1 : jumps), snapping_(snapping) {
        duration = seconds > 0.0f ? seconds : 0.0;
    }

protected:
    void Startup() override {
        start_ = accessor_.Get();
        if (relative) end_ = start_ + end_;
    }
    void Render(double loopTime, int loop, bool) override {
        float e = EaseAt(static_cast<float>(LoopFraction(loopTime, loop)));
        Vector3 change = end_ - start_;
        float ahead = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
        Vector3 value = start_ + change * (e + ahead);
        // Each jump is a parabola peaking at `power` half way through it.
        float arcs = (e < 0.0f ? 0.0f : (e > 1.0f ? 1.0f : e)) * static_cast<float>(jumps_);
        float phase = arcs - std::floor(arcs);
        if (arcs >= static_cast<float>(jumps_)) phase = 0.0f;
        value.y += power_ * 4.0f * phase * (1.0f - phase);
        accessor_.Set(snapping_ ? tween_shape::Snap(value) : value);
    }

private:
    Accessor accessor_;
    Vector3 end_;
    float power_;
    int jumps_;
    bool snapping_;
    Vector3 start_;
};

}  // namespace engine
