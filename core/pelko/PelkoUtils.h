#pragma once
// Shared utilities of the mini-games: timed motions and timers (each call builds a routine that the
// caller starts on one of its own components), and instant value, transform and array helpers.
//
// Timed motions: in the first step after any start delay the start value is captured and _OnStart
// runs; then, in that step and each later one while the elapsed frame time is at most _animTime, the
// value is written at t = elapsed / _animTime and _OnUpdate runs; in the first step past _animTime the
// target is placed exactly and _OnComplete runs. A duration of 0 or less places the target in that
// first step and completes there, without an update. A missing target (null, or destroyed meanwhile)
// fails the routine in the step that touches it.
//
// Objects are passed by pointer, as callers may hold absent ones: a null one is a MissingReference
// where it is first used.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/pelko/EasingFunction.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/runtime/Errors.h"

namespace engine {
class Animator;
class Behaviour;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class TextMeshPro;
class Transform;
}  // namespace engine

namespace MoreUtils {

class PelkoUtils {
public:
    using Action = std::function<void()>;

    // ---- timed motions ----
    static engine::Routine MoveTo(engine::Transform* _obj, engine::Vector3 _movementPoint, float _animTime,
                                  float _delayBeforeStart = 0.0f, Action _OnStart = nullptr, Action _OnComplete = nullptr,
                                  Action _OnUpdate = nullptr, bool _isLocal = false);
    // Any UI rectangle with anchoredPosition() / SetAnchoredPosition(Vector2); z is ignored.
    template <class TRect>
    static engine::Routine MoveToRectTranform(TRect* _obj, engine::Vector3 _movementPoint, float _animTime,
                                              float _delayBeforeStart = 0.0f, Action _OnStart = nullptr,
                                              Action _OnComplete = nullptr, Action _OnUpdate = nullptr);
    static engine::Routine ScaleTo(engine::Transform* _obj, engine::Vector3 _scaleAmount, float _animTime,
                                   float _delayBeforeStart = 0.0f, Action _OnStart = nullptr, Action _OnComplete = nullptr,
                                   Action _OnUpdate = nullptr);
    // No start delay and no start action.
    static engine::Routine RotateTo(engine::Transform* _obj, engine::Vector3 rotateTo, float _animTime,
                                    Action _OnComplete = nullptr, Action _OnUpdate = nullptr, bool _islocal = false);
    static engine::Routine RotateToWithQuaternion(engine::Transform* _obj, engine::Quaternion rotateTo, float _animTime,
                                                  Action _OnComplete = nullptr, Action _OnUpdate = nullptr);
    static engine::Routine MoveRotateTo(engine::Transform* _obj, engine::Vector3 _movementPoint, engine::Vector3 rotateTo,
                                        float _animTime, float _delayBeforeStart = 0.0f, Action _OnStart = nullptr,
                                        Action _OnComplete = nullptr, Action _OnUpdate = nullptr, bool _isLocal = false);
    // Through the easing curve; overshooting curves are cut at the target.
    static engine::Routine MoveRotateToEased(engine::Transform* _obj, engine::Vector3 _movementPoint,
                                             engine::Vector3 rotateTo, float _animTime, float _delayBeforeStart = 0.0f,
                                             Action _OnStart = nullptr, Action _OnComplete = nullptr,
                                             Action _OnUpdate = nullptr, bool _isLocal = false,
                                             EasingFunction::Ease easingType = EasingFunction::Ease::Linear);
    // Toward the pose _other has in the first step after the delay; it is not followed afterwards.
    static engine::Routine TranslateByTransform(engine::Transform* _obj, engine::Transform* _other, float _animTime,
                                                float _delayBeforeStart = 0.0f, Action _OnStart = nullptr,
                                                Action _OnComplete = nullptr, Action _OnUpdate = nullptr);
    // A sway along world z: with a time, offsets of amount x sin(game time x speed) add up each frame
    // and the object stays where the last step left it; with a time of 0 it sways around the start z
    // until stopped.
    static engine::Routine ShakeSign(engine::Transform* _obj, float _animTime, float speed, float amount);
    // Random jitter within _distance of the start, one shake per frame (or per _delayBetweenShakes),
    // while the frame time summed per shake stays below _time; then back exactly to the start.
    static engine::Routine ObjectShake(engine::Transform* shakeO, float _delayBetweenShakes = 0.0f, float _distance = 0.5f,
                                       float _time = 0.5f, Action _OnComplete = nullptr);

    // ---- timers (the scene object is not read) ----
    // _OnStart after the delay, _OnUpdate once a frame while the elapsed time is at most
    // _runForSeconds, then _OnComplete.
    static engine::Routine RunCoCurrent(engine::GameObject* _obj, float _runForSeconds, float _delayBeforeStart = 0.0f,
                                        Action _OnStart = nullptr, Action _OnUpdate = nullptr, Action _OnComplete = nullptr);
    static engine::Routine RunAfter(engine::GameObject* _obj, float _AnimTime, Action _OnUpdate = nullptr,
                                    Action _OnComplete = nullptr);
    // _OnComplete is required: an empty one fails when the wait ends.
    static engine::Routine RunAfterComplete(engine::GameObject* _obj, float _AnimTime, Action _OnComplete);
    // Blends the layer's weight from its weight at this call to layerWeight over swichTime.
    static engine::Routine SetLayerWeightTimed(engine::Animator* mAnimator, int layerIndex, float layerWeight,
                                               float swichTime);
    // Stops the routine on `behaviour` when the handle is set, and clears the handle in every case.
    static void TryStopRoutine(engine::Behaviour* behaviour, engine::Coroutine& routine);

    // ---- colours ----
    // Any UI image or text with color() / SetColor(Color).
    template <class TImage>
    static void SetImageAlpha(TImage* img, float _alpha) {
        engine::Color c = Need(img).color();
        c.a = _alpha;
        img->SetColor(c);
    }
    template <class TText>
    static void SetTextAlpha(TText* img, float _alpha) {
        SetImageAlpha(img, _alpha);
    }
    static void SetTextMeshProAlpha(engine::TextMeshPro* img, float _alpha);
    static void SetSpriteRendererAlpha(engine::SpriteRenderer* img, float _alpha);
    static engine::Color SetMaterialColorAlpha(engine::Color _color, float _alpha) {
        _color.a = _alpha;
        return _color;
    }

    // ---- values ----
    // The linear map of [sourceMin, sourceMax] onto [destMin, destMax], extrapolated outside; with
    // clamp, below destMin gives destMin, else above destMax gives destMax. An empty source range
    // gives destMin.
    static float Remap(float value, float sourceMin, float sourceMax, float destMin = 0.0f, float destMax = 1.0f,
                       bool clamp = false);
    // One frame's step toward the target that closes the same share of the gap per second at any
    // frame rate: current + (target - current) x (1 - 2^(speed x frame time)).
    static float SelfCorrectingRate(float currentValue, float correctionSpeed = -10.0f, float targetValue = 1.0f);

    // ---- particles ----
    static void RestartParticle(engine::ParticleSystem* particleSystem);
    // In order; an absent system fails there, after the ones before it.
    static void PlayMultiple(const std::vector<engine::ParticleSystem*>& part);
    static void StopMultiple(const std::vector<engine::ParticleSystem*>& part);

    // ---- transforms ----
    // The direct children only, in child order.
    static void SetChildrenStatus(engine::Transform* parent, bool isActive);
    static void SetGlobalPosX(engine::Transform* currentTransform, float xPos);
    static void SetGlobalPosY(engine::Transform* currentTransform, float yPos);
    static void SetGlobalPosZ(engine::Transform* currentTransform, float zPos);
    static void SetLocalPosX(engine::Transform* currentTransform, float xPos);
    static void SetLocalPosY(engine::Transform* currentTransform, float yPos);
    static void SetLocalPosZ(engine::Transform* currentTransform, float zPos);

    // ---- vectors ----
    static engine::Vector3 SumVector2(engine::Vector3 currentV3, engine::Vector2 otherV2) {
        return {currentV3.x + otherV2.x, currentV3.y + otherV2.y, currentV3.z};
    }
    static engine::Vector3 SetToV3(engine::Vector2 currentV) { return {currentV.x, currentV.y, 0.0f}; }
    static engine::Vector2 xx(engine::Vector3 c) { return {c.x, c.x}; }
    static engine::Vector2 xy(engine::Vector3 c) { return {c.x, c.y}; }
    static engine::Vector2 xz(engine::Vector3 c) { return {c.x, c.z}; }
    static engine::Vector2 yy(engine::Vector3 c) { return {c.y, c.y}; }
    static engine::Vector2 yx(engine::Vector3 c) { return {c.y, c.x}; }
    static engine::Vector2 yz(engine::Vector3 c) { return {c.y, c.z}; }
    static engine::Vector2 zz(engine::Vector3 c) { return {c.z, c.z}; }
    static engine::Vector2 zx(engine::Vector3 c) { return {c.z, c.x}; }
    static engine::Vector2 zy(engine::Vector3 c) { return {c.z, c.y}; }

    // ---- arrays ----
    // The positions of the elements equal to val, ascending.
    template <class Sequence, class T>
    static std::vector<int32_t> FindAllIndexof(const Sequence& values, const T& val) {
        std::vector<int32_t> out;
        int32_t i = 0;
        for (const auto& v : values) {
            if (v == val) out.push_back(i);
            ++i;
        }
        return out;
    }
    // A new array without the element at index; an index outside the array removes nothing.
    template <class T>
    static std::vector<T> RemoveAtArray(const std::vector<T>& myArr, int index) {
        std::vector<T> out;
        out.reserve(myArr.size());
        for (size_t i = 0; i < myArr.size(); ++i)
            if (static_cast<int64_t>(i) != index) out.push_back(myArr[i]);
        return out;
    }
    // A forward Fisher-Yates shuffle in place with a generator of its own, seeded from the game's
    // random source (so a seeded game shuffles the same way, and two calls differ).
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& array) {
        engine::RandomSource random(static_cast<int32_t>(engine::Random::Shared().NextUInt()));
        const int32_t n = static_cast<int32_t>(array.size());
        for (int32_t i = 0; i < n; ++i) {
            int32_t j = i + random.Range(0, n - i);
            std::swap(array[static_cast<size_t>(i)], array[static_cast<size_t>(j)]);
        }
        return array;
    }

private:
    template <class T>
    static T& Need(T* object) {
        if (!object) throw engine::MissingReference("The object you want to use is missing (null).");
        return *object;
    }
    template <class TRect>
    static engine::Routine MoveToRectRoutine(engine::Ref<TRect> obj, engine::Vector2 target, float animTime, float delay,
                                             Action onStart, Action onComplete, Action onUpdate);
    static float DeltaTime();
};

template <class TRect>
engine::Routine PelkoUtils::MoveToRectRoutine(engine::Ref<TRect> obj, engine::Vector2 target, float animTime, float delay,
                                              Action onStart, Action onComplete, Action onUpdate) {
    float elapsed = 0.0f;
    if (delay != 0.0f) {
        co_await engine::WaitForSeconds{delay};
    }
    const engine::Vector2 start = obj->anchoredPosition();
    if (onStart) onStart();
    if (animTime > 0.0f) {
        while (elapsed <= animTime) {
            float t = elapsed / animTime;
            t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
            obj->SetAnchoredPosition(engine::Vector2::LerpUnclamped(start, target, t));
            if (onUpdate) onUpdate();
            elapsed += DeltaTime();
            co_await engine::NextFrame{};
        }
    }
    obj->SetAnchoredPosition(target);
    if (onComplete) onComplete();
}

template <class TRect>
engine::Routine PelkoUtils::MoveToRectTranform(TRect* _obj, engine::Vector3 _movementPoint, float _animTime,
                                               float _delayBeforeStart, Action _OnStart, Action _OnComplete,
                                               Action _OnUpdate) {
    return MoveToRectRoutine(engine::Ref<TRect>(_obj), engine::Vector2(_movementPoint.x, _movementPoint.y), _animTime, _delayBeforeStart,
                             std::move(_OnStart), std::move(_OnComplete), std::move(_OnUpdate));
}

}  // namespace MoreUtils
