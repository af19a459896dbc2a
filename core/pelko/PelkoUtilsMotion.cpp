// The timed motions and timers of PelkoUtils.
#include <cmath>
#include <memory>

#include "core/pelko/PelkoUtils.h"
#include "engine/anim/Animator.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace MoreUtils {

using engine::NextFrame;
using engine::Quaternion;
using engine::Ref;
using engine::Routine;
using engine::Transform;
using engine::Vector3;
using engine::WaitForSeconds;
using Action = PelkoUtils::Action;

namespace {

// Holds a blend factor in 0 to 1, so -0.2 gives 0 and 1.3 gives 1.
float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }
float FrameTime() { return engine::Time::deltaTime(); }

// What one interpolation reads at its start and writes at each step and at its end.
struct Pose {
    // Carries the scale instead when the channel is Scale, so one blend serves positions and
    // scales alike.
    Vector3 position;
    Quaternion rotation;
};
enum class Channel { Position, Scale, Rotation, PositionAndRotation };

// Scale is read in its local form whatever `local` says, with an identity rotation as filler that
// Write ignores. The other channels read both position and rotation, and Write later picks the
// part its channel needs.
Pose Read(Transform& t, Channel channel, bool local) {
    switch (channel) {
        case Channel::Scale: return {t.localScale(), Quaternion::identity};
        default: return local ? Pose{t.localPosition(), t.localRotation()} : Pose{t.position(), t.rotation()};
    }
}

// Sets just the part that the channel owns: a pure move leaves the rotation to whatever else sets
// it, and a pure rotation leaves the position.
void Write(Transform& t, Channel channel, bool local, const Pose& pose) {
    switch (channel) {
        case Channel::Position:
            if (local) t.SetLocalPosition(pose.position);
            else t.SetPosition(pose.position);
            break;
        case Channel::Scale: t.SetLocalScale(pose.position); break;
        case Channel::Rotation:
            if (local) t.SetLocalRotation(pose.rotation);
            else t.SetRotation(pose.rotation);
            break;
        case Channel::PositionAndRotation:
            if (local) {
                t.SetLocalPosition(pose.position);
                t.SetLocalRotation(pose.rotation);
            } else {
                t.SetPositionAndRotation(pose.position, pose.rotation);
            }
            break;
    }
}

// The position factor is not limited here, so a value above 1 would carry the position past the
// target; Interpolate clamps it before the call.
Pose Blend(const Pose& from, const Pose& to, float positionT, float rotationT) {
    return {Vector3::LerpUnclamped(from.position, to.position, positionT), Quaternion::Lerp(from.rotation, to.rotation, rotationT)};
}

struct Motion {
    Channel channel = Channel::Position;
    bool local = false;
    bool hasDelay = true;      // RotateTo and RotateToWithQuaternion start at once, without a start action
    bool towardOther = false;  // the target is another transform's pose, read once at the start
    bool eased = false;
    EasingFunction::Function ease = nullptr;
};

// Every interpolation of PelkoUtils: the steps are the same, only what is read and written differs.
Routine Interpolate(Ref<Transform> obj, Pose target, Ref<Transform> other, Motion motion, float animTime, float delay,
                    Action onStart, Action onComplete, Action onUpdate) {
    float elapsed = 0.0f;
    // A zero delay skips the wait altogether, so no time is spent in it before the first step.
    if (motion.hasDelay && delay != 0.0f) {
        co_await WaitForSeconds{delay};
    }
    // Read after the delay, so the motion begins from where the object is by then. It is also read
    // before onStart: a callback that moves the object does not change the start of the blend.
    const Pose start = Read(*obj, motion.channel, motion.local);
    if (motion.towardOther) target = Pose{other->position(), other->rotation()};
    if (motion.hasDelay && onStart) onStart();
    // A duration of 0 or less has no steps to blend over: the target is placed at once.
    if (animTime > 0.0f) {
        // The first pass runs at elapsed 0 and writes the start pose. With animTime 1 and frames
        // of 0.4 s the steps fall at t = 0, 0.4 and 0.8; elapsed is then 1.2 and the loop ends.
        while (elapsed <= animTime) {
            float t = Clamp01(elapsed / animTime);
            float positionT = t, rotationT = t;
            if (motion.eased) {
                float e = motion.ease(0.0f, 1.0f, elapsed / animTime);
                // An ease that overshoots, say to 1.1, is cut to 1 because the position blend has
                // no limit of its own.
                positionT = Clamp01(e);
                rotationT = e;  // Quaternion::Lerp clamps it
            }
            Write(*obj, motion.channel, motion.local, Blend(start, target, positionT, rotationT));
            if (onUpdate) onUpdate();
            elapsed += FrameTime();
            co_await NextFrame{};
        }
    }
    // The last step may fall short of the end, as at t = 0.8 in the case above, so the exact
    // target is written before onComplete runs.
    Write(*obj, motion.channel, motion.local, target);
    if (onComplete) onComplete();
}

Routine ShakeSignRoutine(Ref<Transform> obj, float animTime, float speed, float amount) {
    float elapsed = 0.0f;
    // Read once: x and y are written back as they were at the start, so the shake overrides other
    // movement of the object while it runs.
    Vector3 p = obj->position();
    const float z0 = p.z;
    // Exactly 0 selects the endless shake, whose loop has no exit of its own and runs until the
    // coroutine is stopped from outside. A negative time takes the timed branch but makes no pass.
    if (animTime != 0.0f) {
        while (elapsed <= animTime) {
            p.z = p.z + amount * std::sin(engine::Time::time() * speed);
            obj->SetPosition(p);
            elapsed += FrameTime();
            co_await NextFrame{};
        }
    } else {
        while (true) {
            // Measured from z0, so z stays within `amount` of where it began: with z0 = 2 and
            // amount 0.5 it swings between 1.5 and 2.5.
            p.z = z0 + amount * std::sin(engine::Time::time() * speed);
            obj->SetPosition(p);
            co_await NextFrame{};
        }
    }
}

Routine ObjectShakeRoutine(Ref<Transform> shakeO, float delayBetweenShakes, float distance, float time, Action onComplete) {
    float timer = 0.0f;
    // The fixed centre of the shakes. Offsets are taken from it and not from the last shaken
    // place, so they do not add up to a drift.
    const Vector3 start = shakeO->position();
    // With a time of 0 or less there is no shake, but the start position is still written and
    // onComplete still runs.
    while (timer < time) {
        timer += FrameTime();
        shakeO->SetPosition(start + engine::Random::insideUnitSphere() * distance);
        if (delayBetweenShakes > 0.0f) {
            co_await WaitForSeconds{delayBetweenShakes};
        } else {
            co_await NextFrame{};
        }
    }
    shakeO->SetPosition(start);
    if (onComplete) onComplete();
}

// The loop behind RunCoCurrent, RunAfter and SetLayerWeightTimed. With 1 s and frames of 0.4 s,
// onUpdate runs at 0, 0.4 and 0.8. A time of 0 still gives one update and one frame of waiting
// before onComplete, while a negative time gives no update at all.
Routine RunCoCurrentRoutine(float runForSeconds, float delay, Action onStart, Action onUpdate, Action onComplete) {
    float elapsed = 0.0f;
    if (delay != 0.0f) {
        co_await WaitForSeconds{delay};
    }
    if (onStart) onStart();
    while (elapsed <= runForSeconds) {
        if (onUpdate) onUpdate();
        elapsed += FrameTime();
        co_await NextFrame{};
    }
    if (onComplete) onComplete();
}

Routine RunAfterCompleteRoutine(float animTime, Action onComplete) {
    co_await WaitForSeconds{animTime};
    onComplete();  // required: an empty action fails here, as a missing one would
}

}  // namespace

float PelkoUtils::DeltaTime() { return FrameTime(); }

// Interpolate takes its arguments by value, so the coroutine keeps its own Motion and callbacks
// once the locals here are gone. The identity rotation is filler, since the Position channel does
// not write it.
Routine PelkoUtils::MoveTo(Transform* _obj, Vector3 _movementPoint, float _animTime, float _delayBeforeStart, Action _OnStart,
                           Action _OnComplete, Action _OnUpdate, bool _isLocal) {
    Motion m;
    m.channel = Channel::Position;
    m.local = _isLocal;
    return Interpolate(Ref<Transform>(_obj), Pose{_movementPoint, Quaternion::identity}, nullptr, m, _animTime,
                       _delayBeforeStart, std::move(_OnStart), std::move(_OnComplete), std::move(_OnUpdate));
}

// The target scale travels in the position slot of the Pose, which is where Read and Write keep it
// for this channel.
Routine PelkoUtils::ScaleTo(Transform* _obj, Vector3 _scaleAmount, float _animTime, float _delayBeforeStart, Action _OnStart,
                            Action _OnComplete, Action _OnUpdate) {
    Motion m;
    m.channel = Channel::Scale;
    return Interpolate(Ref<Transform>(_obj), Pose{_scaleAmount, Quaternion::identity}, nullptr, m, _animTime,
                       _delayBeforeStart, std::move(_OnStart), std::move(_OnComplete), std::move(_OnUpdate));
}

// The angles become a quaternion once, up front, and the blend runs between the two orientations.
// It therefore does not count through the angles, and whole extra turns are lost.
Routine PelkoUtils::RotateTo(Transform* _obj, Vector3 rotateTo, float _animTime, Action _OnComplete, Action _OnUpdate,
                             bool _islocal) {
    Motion m;
    m.channel = Channel::Rotation;
    m.local = _islocal;
    m.hasDelay = false;
    return Interpolate(Ref<Transform>(_obj), Pose{Vector3::zero, Quaternion::Euler(rotateTo)}, nullptr, m, _animTime, 0.0f,
                       nullptr, std::move(_OnComplete), std::move(_OnUpdate));
}

// Takes a finished quaternion and works in world space, as `local` keeps its default of false.
Routine PelkoUtils::RotateToWithQuaternion(Transform* _obj, Quaternion rotateTo, float _animTime, Action _OnComplete,
                                           Action _OnUpdate) {
    Motion m;
    m.channel = Channel::Rotation;
    m.hasDelay = false;
    return Interpolate(Ref<Transform>(_obj), Pose{Vector3::zero, rotateTo}, nullptr, m, _animTime, 0.0f, nullptr,
                       std::move(_OnComplete), std::move(_OnUpdate));
}

// Position and rotation share one time factor, so they start and arrive together.
Routine PelkoUtils::MoveRotateTo(Transform* _obj, Vector3 _movementPoint, Vector3 rotateTo, float _animTime,
                                 float _delayBeforeStart, Action _OnStart, Action _OnComplete, Action _OnUpdate,
                                 bool _isLocal) {
    Motion m;
    m.channel = Channel::PositionAndRotation;
    m.local = _isLocal;
    return Interpolate(Ref<Transform>(_obj), Pose{_movementPoint, Quaternion::Euler(rotateTo)}, nullptr, m, _animTime,
                       _delayBeforeStart, std::move(_OnStart), std::move(_OnComplete), std::move(_OnUpdate));
}

Routine PelkoUtils::MoveRotateToEased(Transform* _obj, Vector3 _movementPoint, Vector3 rotateTo, float _animTime,
                                      float _delayBeforeStart, Action _OnStart, Action _OnComplete, Action _OnUpdate,
                                      bool _isLocal, EasingFunction::Ease easingType) {
    Motion m;
    m.channel = Channel::PositionAndRotation;
    m.local = _isLocal;
    m.eased = true;
    // Looked up once here, then called by Interpolate at each step with the range 0 to 1. It must
    // be set whenever `eased` is, because the call there has no null test.
    m.ease = EasingFunction::GetEasingFunction(easingType);
    return Interpolate(Ref<Transform>(_obj), Pose{_movementPoint, Quaternion::Euler(rotateTo)}, nullptr, m, _animTime,
                       _delayBeforeStart, std::move(_OnStart), std::move(_OnComplete), std::move(_OnUpdate));
}

// The empty Pose is replaced by the other transform's world pose after the delay. Movement of the
// other during the delay counts, but later movement is not followed.
Routine PelkoUtils::TranslateByTransform(Transform* _obj, Transform* _other, float _animTime, float _delayBeforeStart,
                                         Action _OnStart, Action _OnComplete, Action _OnUpdate) {
    Motion m;
    m.channel = Channel::PositionAndRotation;
    m.towardOther = true;
    return Interpolate(Ref<Transform>(_obj), Pose{}, Ref<Transform>(_other), m, _animTime, _delayBeforeStart,
                       std::move(_OnStart), std::move(_OnComplete), std::move(_OnUpdate));
}

Routine PelkoUtils::ShakeSign(Transform* _obj, float _animTime, float speed, float amount) {
    return ShakeSignRoutine(Ref<Transform>(_obj), _animTime, speed, amount);
}

Routine PelkoUtils::ObjectShake(Transform* shakeO, float _delayBetweenShakes, float _distance, float _time,
                                Action _OnComplete) {
    return ObjectShakeRoutine(Ref<Transform>(shakeO), _delayBetweenShakes, _distance, _time, std::move(_OnComplete));
}

// The callbacks come in the order start, update, complete, while the motions above take complete
// before update. They share one type, so a swapped pair still compiles.
Routine PelkoUtils::RunCoCurrent(engine::GameObject* _obj, float _runForSeconds, float _delayBeforeStart, Action _OnStart,
                                 Action _OnUpdate, Action _OnComplete) {
    return RunCoCurrentRoutine(_runForSeconds, _delayBeforeStart, std::move(_OnStart), std::move(_OnUpdate),
                               std::move(_OnComplete));
}

Routine PelkoUtils::RunAfter(engine::GameObject* _obj, float _AnimTime, Action _OnUpdate, Action _OnComplete) {
    return RunCoCurrentRoutine(_AnimTime, 0.0f, nullptr, std::move(_OnUpdate), std::move(_OnComplete));
}

// Waits in one go with no per-frame update, and unlike the other timers it needs a callable
// _OnComplete.
Routine PelkoUtils::RunAfterComplete(engine::GameObject* _obj, float _AnimTime, Action _OnComplete) {
    return RunAfterCompleteRoutine(_AnimTime, std::move(_OnComplete));
}

// Fades one layer's weight by driving RunCoCurrent with two lambdas. From weight 0.2 to 1 over 2
// s, the update at 0.5 s has f = 0.25 and sets 0.2 + 0.8 * 0.25 = 0.4.
Routine PelkoUtils::SetLayerWeightTimed(engine::Animator* mAnimator, int layerIndex, float layerWeight, float swichTime) {
    engine::Animator& animator = Need(mAnimator);
    const float start = animator.GetLayerWeight(layerIndex);
    // Held by pointer because a lambda that is not mutable cannot change its captured values, and
    // so that copies of the callable share one count.
    auto timer = std::make_shared<float>(0.0f);
    Ref<engine::Animator> target(animator);
    Action update = [target, timer, start, layerIndex, layerWeight, swichTime] {
        // A switch time of 0 or less has nothing to blend over: the weight is placed at once.
        const float f = swichTime > 0.0f ? Clamp01(*timer / swichTime) : 1.0f;
        target->SetLayerWeight(layerIndex, start + (layerWeight - start) * f);
        *timer += FrameTime();
    };
    // Sets the exact final weight, since the last update may come just before the switch time is
    // reached. With a negative switch time this is the only write.
    Action complete = [target, layerIndex, layerWeight] { target->SetLayerWeight(layerIndex, layerWeight); };
    return RunCoCurrent(&animator.gameObject(), swichTime, 0.0f, nullptr, std::move(update), std::move(complete));
}

// With an empty handle the behaviour is not looked at. The caller's handle is cleared through the
// reference, so a second call stops nothing.
void PelkoUtils::TryStopRoutine(engine::Behaviour* behaviour, engine::Coroutine& routine) {
    if (routine) Need(behaviour).StopCoroutine(routine);
    routine = engine::Coroutine();
}

}  // namespace MoreUtils
