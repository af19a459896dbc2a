#pragma once
// The tween kinds that move one value from a start to an end: a property read and written through
// an accessor, linear in the eased fraction. Accessors are small structs with Get() and Set(v).
#include <cmath>
#include <functional>
#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"
#include "engine/tween/TweenCore.h"

namespace engine {

template <class T, class Accessor>
class ValueTweener final : public TweenCore {
public:
    ValueTweener(Accessor accessor, T endValue, float seconds) : accessor_(std::move(accessor)), end_(endValue) {
        duration = seconds > 0.0f ? seconds : 0.0;
    }

protected:
    void Startup() override {
        start_ = accessor_.Get();
        if (relative) end_ = start_ + end_;
        change_ = end_ - start_;
    }
    void Render(double loopTime, int loop, bool) override {
        float e = EaseAt(static_cast<float>(LoopFraction(loopTime, loop)));
        if (loopType == LoopType::Incremental) e += static_cast<float>(loop);
        accessor_.Set(start_ + change_ * e);
    }

private:
    Accessor accessor_;
    T start_{};
    T end_{};
    T change_{};
};

// Whole numbers: the eased value rounded half to even.
template <class Accessor>
class IntTweener final : public TweenCore {
public:
    IntTweener(Accessor accessor, int endValue, float seconds) : accessor_(std::move(accessor)), end_(endValue) {
        duration = seconds > 0.0f ? seconds : 0.0;
    }

protected:
    void Startup() override {
        start_ = accessor_.Get();
        if (relative) end_ = start_ + end_;
    }
    void Render(double loopTime, int loop, bool) override {
        double e = EaseAt(static_cast<float>(LoopFraction(loopTime, loop)));
        if (loopType == LoopType::Incremental) e += loop;
        double change = static_cast<double>(end_) - static_cast<double>(start_);
        accessor_.Set(static_cast<int>(std::nearbyint(start_ + change * e)));
    }

private:
    Accessor accessor_;
    int start_ = 0;
    int end_ = 0;
};

// Euler angles, turned into a rotation at every step. Fast takes each axis the short way round;
// FastBeyond360 keeps the literal difference, so multi-turn targets spin.
template <class Accessor>
class EulerTweener final : public TweenCore {
public:
    EulerTweener(Accessor accessor, Vector3 endEuler, float seconds, RotateMode mode)
        : accessor_(std::move(accessor)), end_(endEuler), mode_(mode) {
        duration = seconds > 0.0f ? seconds : 0.0;
    }

protected:
    void Startup() override {
        start_ = accessor_.Get().eulerAngles();
        Vector3 end = relative ? start_ + end_ : end_;
        change_ = end - start_;
        if (mode_ == RotateMode::Fast)
            for (int axis = 0; axis < 3; ++axis) change_[axis] = ShortWay(change_[axis]);
    }
    void Render(double loopTime, int loop, bool) override {
        float e = EaseAt(static_cast<float>(LoopFraction(loopTime, loop)));
        if (loopType == LoopType::Incremental) e += static_cast<float>(loop);
        accessor_.Set(Quaternion::Euler(start_ + change_ * e));
    }

private:
    static float ShortWay(float degrees) {
        float d = std::fmod(degrees, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d <= -180.0f) d += 360.0f;
        return d;
    }

    Accessor accessor_;
    Vector3 end_;
    RotateMode mode_;
    Vector3 start_;
    Vector3 change_;
};

// Rotations blended on the sphere (quaternion targets and look-at). Relative ends compose with the
// start; incremental loops turn on by the same rotation each loop.
template <class Accessor>
class QuaternionTweener final : public TweenCore {
public:
    using EndFunction = std::function<Quaternion(Quaternion start)>;
    QuaternionTweener(Accessor accessor, EndFunction end, float seconds) : accessor_(std::move(accessor)), endOf_(std::move(end)) {
        duration = seconds > 0.0f ? seconds : 0.0;
    }

protected:
    void Startup() override {
        start_ = accessor_.Get();
        end_ = endOf_(start_);
        if (relative) end_ = start_ * end_;
        step_ = Quaternion::Inverse(start_) * end_;
    }
    void Render(double loopTime, int loop, bool) override {
        float e = EaseAt(static_cast<float>(LoopFraction(loopTime, loop)));
        Quaternion from = start_;
        Quaternion to = end_;
        if (loopType == LoopType::Incremental)
            for (int i = 0; i < loop; ++i) {
                from = from * step_;
                to = to * step_;
            }
        accessor_.Set(Quaternion::SlerpUnclamped(from, to, e));
    }

private:
    Accessor accessor_;
    EndFunction endOf_;
    Quaternion start_;
    Quaternion end_;
    Quaternion step_;
};

namespace tween_access {

struct Position {
    Transform* t;
    Vector3 Get() const { return t->position(); }
    void Set(Vector3 v) const { t->SetPosition(v); }
};
struct LocalPosition {
    Transform* t;
    Vector3 Get() const { return t->localPosition(); }
    void Set(Vector3 v) const { t->SetLocalPosition(v); }
};
struct LocalScale {
    Transform* t;
    Vector3 Get() const { return t->localScale(); }
    void Set(Vector3 v) const { t->SetLocalScale(v); }
};
struct Rotation {
    Transform* t;
    Quaternion Get() const { return t->rotation(); }
    void Set(Quaternion q) const { t->SetRotation(q); }
};
struct LocalRotation {
    Transform* t;
    Quaternion Get() const { return t->localRotation(); }
    void Set(Quaternion q) const { t->SetLocalRotation(q); }
};
// One component of a vector property; the other two are left to whoever else moves them.
template <class Inner>
struct Axis {
    Inner inner;
    int axis;
    float Get() const { return inner.Get()[axis]; }
    void Set(float v) const {
        Vector3 value = inner.Get();
        value[axis] = v;
        inner.Set(value);
    }
};
template <class T>
struct Function {
    std::function<T()> get;
    std::function<void(T)> set;
    T Get() const { return get(); }
    void Set(T v) const { set(v); }
};

}  // namespace tween_access

}  // namespace engine
