/*
 * Builds a tween for each shortcut: an accessor says which property is read and written, a tweener
 * class says how the value travels, and Start() hands the pair to the current runtime's
 * TweenManager, which returns the handle. No value is read or moved here. The tweener reads its
 * start value in Startup() and writes in Render(), so a shortcut called now begins from wherever
 * the property is when the tween starts. The accessors for transforms and audio hold plain
 * pointers, so those shortcuts also pass the component as the target that the tween is bound to.
 * The kill and query functions at the end forward to the same manager.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/objects/Transform.h"
#include "engine/tween/ShapedTweeners.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweeners.h"

namespace engine::Tweens {

namespace {

namespace access = tween_access;

// Common last step of every shortcut. Target and bound flag are set before Adopt() takes
// ownership, because the core pointer is moved from afterwards. With a null target both keep their
// defaults. The const_cast is there only because Ref<Object> takes a non-const pointer.
Tween Start(std::unique_ptr<TweenCore> core, const Object* target) {
    if (target) {
        core->target = Ref<Object>(const_cast<Object*>(target));
        core->bound = true;
    }
    return TweenManager::Current().Adopt(std::move(core));
}

// T is deduced from the end value, so it has to be the type the accessor's Get() returns: float
// for one axis or a volume, Vector3 for a whole position. A zero or negative duration becomes 0 in
// the tweener's constructor.
template <class A, class T>
Tween Value(A accessor, T to, float duration, const Object* target) {
    return Start(std::make_unique<ValueTweener<T, A>>(std::move(accessor), to, duration), target);
}

// Wraps a vector accessor so that only one component is tweened. Axis::Set() reads the vector
// again at each step and replaces just that component, so MoveX and MoveY can run together on one
// transform without undoing each other.
template <class A>
Tween OneAxis(A accessor, int axis, float to, float duration, const Object* target) {
    return Value(access::Axis<A>{accessor, axis}, to, duration, target);
}

// Accessor for an audio source's volume, in the same Get/Set shape as those in tween_access.
struct Volume {
    AudioSource* s;
    float Get() const { return s->volume(); }
    void Set(float v) const { s->SetVolume(v); }
};

}  // namespace

Tween Move(Transform& t, Vector3 to, float d) { return Value(access::Position{&t}, to, d, &t); }
Tween MoveX(Transform& t, float to, float d) { return OneAxis(access::Position{&t}, 0, to, d, &t); }
Tween MoveY(Transform& t, float to, float d) { return OneAxis(access::Position{&t}, 1, to, d, &t); }
Tween MoveZ(Transform& t, float to, float d) { return OneAxis(access::Position{&t}, 2, to, d, &t); }
Tween LocalMove(Transform& t, Vector3 to, float d) { return Value(access::LocalPosition{&t}, to, d, &t); }
Tween LocalMoveX(Transform& t, float to, float d) { return OneAxis(access::LocalPosition{&t}, 0, to, d, &t); }
Tween LocalMoveY(Transform& t, float to, float d) { return OneAxis(access::LocalPosition{&t}, 1, to, d, &t); }
Tween LocalMoveZ(Transform& t, float to, float d) { return OneAxis(access::LocalPosition{&t}, 2, to, d, &t); }

// Each axis is interpolated on its own as an angle. In Fast mode a turn from 350 to 10 degrees has
// a difference of -340, which becomes +20. FastBeyond360 keeps the difference as it is, so 0 to
// 720 makes two full turns.
Tween Rotate(Transform& t, Vector3 toEuler, float d, RotateMode mode) {
    return Start(std::make_unique<EulerTweener<access::Rotation>>(access::Rotation{&t}, toEuler, d, mode), &t);
}
Tween LocalRotate(Transform& t, Vector3 toEuler, float d, RotateMode mode) {
    return Start(std::make_unique<EulerTweener<access::LocalRotation>>(access::LocalRotation{&t}, toEuler, d, mode), &t);
}
// Goes through Euler angles and so turns axis by axis, which can take another path than the
// spherical blend of RotateQuaternion.
Tween Rotate(Transform& t, Quaternion to, float d) { return Rotate(t, to.eulerAngles(), d, RotateMode::Fast); }
Tween LocalRotate(Transform& t, Quaternion to, float d) { return LocalRotate(t, to.eulerAngles(), d, RotateMode::Fast); }

Tween RotateQuaternion(Transform& t, Quaternion to, float d) {
    // The tweener asks a function for its end rotation. Here the end is fixed, so the start passed
    // in is ignored; a relative tween still composes the two, as start * to.
    auto end = [to](Quaternion) { return to; };
    return Start(std::make_unique<QuaternionTweener<access::Rotation>>(access::Rotation{&t}, end, d), &t);
}
Tween LocalRotateQuaternion(Transform& t, Quaternion to, float d) {
    auto end = [to](Quaternion) { return to; };
    return Start(std::make_unique<QuaternionTweener<access::LocalRotation>>(access::LocalRotation{&t}, end, d), &t);
}

Tween LookAt(Transform& t, Vector3 worldPoint, float d, Vector3 up) {
    Transform* self = &t;
    // Runs once, in Startup(), so the direction is taken from where the transform stands then, and
    // later movement does not change the aim. If it stands exactly on the point there is no
    // direction to look in, and the start rotation serves as the end.
    auto end = [self, worldPoint, up](Quaternion start) {
        Vector3 direction = worldPoint - self->position();
        return direction == Vector3::zero ? start : Quaternion::LookRotation(direction, up);
    };
    return Start(std::make_unique<QuaternionTweener<access::Rotation>>(access::Rotation{&t}, end, d), &t);
}

Tween Scale(Transform& t, Vector3 to, float d) { return Value(access::LocalScale{&t}, to, d, &t); }
// A single number scales all three axes to the same value, replacing any uneven scale.
Tween Scale(Transform& t, float to, float d) { return Scale(t, Vector3(to, to, to), d); }
Tween ScaleX(Transform& t, float to, float d) { return OneAxis(access::LocalScale{&t}, 0, to, d, &t); }
Tween ScaleY(Transform& t, float to, float d) { return OneAxis(access::LocalScale{&t}, 1, to, d, &t); }
Tween ScaleZ(Transform& t, float to, float d) { return OneAxis(access::LocalScale{&t}, 2, to, d, &t); }

Tween PunchPosition(Transform& t, Vector3 punch, float d, int vibrato, float elasticity, bool snapping) {
    return Start(std::make_unique<PunchTweener<access::LocalPosition>>(access::LocalPosition{&t}, punch, d, vibrato, elasticity, snapping), &t);
}
// Rotation and scale punches offer no snapping, so false is passed for it.
Tween PunchRotation(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Start(std::make_unique<PunchTweener<access::LocalEuler>>(access::LocalEuler{&t}, punch, d, vibrato, elasticity, false), &t);
}
Tween PunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Start(std::make_unique<PunchTweener<access::LocalScale>>(access::LocalScale{&t}, punch, d, vibrato, elasticity, false), &t);
}

// The duration comes first in the shake shortcuts but after the strength in the ShakeTweener
// constructor, so the two change places in this call.
Tween ShakePosition(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut,
                    ShakeRandomnessMode mode) {
    return Start(std::make_unique<ShakeTweener<access::LocalPosition>>(access::LocalPosition{&t}, strength, d, vibrato, randomness,
                                                                         snapping, fadeOut, mode),
                 &t);
}
// One strength for all axes: 0.5 becomes (0.5, 0.5, 0.5).
Tween ShakePosition(Transform& t, float d, float strength, int vibrato, float randomness, bool snapping, bool fadeOut,
                    ShakeRandomnessMode mode) {
    return ShakePosition(t, d, Vector3(strength, strength, strength), vibrato, randomness, snapping, fadeOut, mode);
}
Tween ShakeRotation(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut, ShakeRandomnessMode mode) {
    return Start(std::make_unique<ShakeTweener<access::LocalEuler>>(access::LocalEuler{&t}, strength, d, vibrato, randomness, false,
                                                                      fadeOut, mode),
                 &t);
}
Tween ShakeRotation(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut, ShakeRandomnessMode mode) {
    return ShakeRotation(t, d, Vector3(strength, strength, strength), vibrato, randomness, fadeOut, mode);
}
Tween ShakeScale(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut, ShakeRandomnessMode mode) {
    return Start(std::make_unique<ShakeTweener<access::LocalScale>>(access::LocalScale{&t}, strength, d, vibrato, randomness, false,
                                                                      fadeOut, mode),
                 &t);
}
Tween ShakeScale(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut, ShakeRandomnessMode mode) {
    return ShakeScale(t, d, Vector3(strength, strength, strength), vibrato, randomness, fadeOut, mode);
}

// Works on the world position; LocalJump runs the same tweener on the local one.
Tween Jump(Transform& t, Vector3 to, float power, int jumps, float d, bool snapping) {
    return Start(std::make_unique<JumpTweener<access::Position>>(access::Position{&t}, to, power, jumps, d, snapping), &t);
}
Tween LocalJump(Transform& t, Vector3 to, float power, int jumps, float d, bool snapping) {
    return Start(std::make_unique<JumpTweener<access::LocalPosition>>(access::LocalPosition{&t}, to, power, jumps, d, snapping), &t);
}

// The target is the audio source itself, so Kill() has to be given the source, not its transform.
Tween Fade(AudioSource& source, float toVolume, float d) { return Value(Volume{&source}, toVolume, d, &source); }

// With no target, this tween is out of reach of Kill(target) until SetTarget binds it. The getter
// is called when the tween starts, the setter at every step.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float d) {
    return Value(access::Function<float>{std::move(getter), std::move(setter)}, to, d, nullptr);
}
// Uses IntTweener rather than Value(), whose float result would be cut off when converted to int:
// going from 0 to 10, an eased fraction of 0.29 gives 2.9, which must be set as 3 and not 2.
Tween To(std::function<int()> getter, std::function<void(int)> setter, int to, float d) {
    using A = access::Function<int>;
    return Start(std::make_unique<IntTweener<A>>(A{std::move(getter), std::move(setter)}, to, d), nullptr);
}
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float d) {
    return Value(access::Function<Vector2>{std::move(getter), std::move(setter)}, to, d, nullptr);
}
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float d) {
    return Value(access::Function<Vector3>{std::move(getter), std::move(setter)}, to, d, nullptr);
}
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float d) {
    return Value(access::Function<Color>{std::move(getter), std::move(setter)}, to, d, nullptr);
}

// Like the other controls, this goes through Current(), which creates the runtime's manager if no
// tween has done so yet.
int Kill(const Object& target, bool complete) { return TweenManager::Current().KillByTarget(target, complete); }
int KillById(const TweenId& id, bool complete) { return TweenManager::Current().KillById(id, complete); }
int KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }
// Completing is a kill with the completion run first, so the tween is gone afterwards.
int Complete(const Object& target) { return Kill(target, true); }
int CompleteById(const TweenId& id) { return KillById(id, true); }
bool IsTweening(const Object& target) { return TweenManager::Current().IsTweening(target); }
size_t ActiveCount() { return TweenManager::Current().ActiveCount(); }

}  // namespace engine::Tweens
