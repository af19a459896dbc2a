#pragma once
// The tween shortcuts and the service-wide controls. Every shortcut starts a tween on the current
// runtime and returns its handle; transform and audio shortcuts are bound to their component and
// die with it. Durations are seconds; default ease OutQuad; the tween counts from the next frame.
//
//   Tweens::LocalMoveY(door, 2.0f, 0.5f).SetEase(Ease::OutBack).OnComplete([ref] { if (ref) ref->Open(); });
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class AudioSource;
class Object;
class Transform;

namespace Tweens {

// Moves: world or local position, all axes or one.
Tween Move(Transform& transform, Vector3 to, float duration);
Tween MoveX(Transform& transform, float to, float duration);
Tween MoveY(Transform& transform, float to, float duration);
Tween MoveZ(Transform& transform, float to, float duration);
Tween LocalMove(Transform& transform, Vector3 to, float duration);
Tween LocalMoveX(Transform& transform, float to, float duration);
Tween LocalMoveY(Transform& transform, float to, float duration);
Tween LocalMoveZ(Transform& transform, float to, float duration);

// Rotations to Euler angles (degrees), world or local.
Tween Rotate(Transform& transform, Vector3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, Vector3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
// To a rotation given as such: its Euler angles normalised to [0, 360), the short way round.
Tween Rotate(Transform& transform, Quaternion to, float duration);
Tween LocalRotate(Transform& transform, Quaternion to, float duration);
// Blended on the sphere (the shortest arc between the two rotations).
Tween RotateQuaternion(Transform& transform, Quaternion to, float duration);
Tween LocalRotateQuaternion(Transform& transform, Quaternion to, float duration);
// Turns the forward axis toward a world point, as seen from where the transform is at the start.
Tween LookAt(Transform& transform, Vector3 worldPoint, float duration, Vector3 up = Vector3::up);

// Local scale.
Tween Scale(Transform& transform, Vector3 to, float duration);
Tween Scale(Transform& transform, float to, float duration);
Tween ScaleX(Transform& transform, float to, float duration);
Tween ScaleY(Transform& transform, float to, float duration);
Tween ScaleZ(Transform& transform, float to, float duration);

// Punches: out to `punch` (the largest offset) and back in decaying swings. vibrato is full
// oscillations per second; elasticity (0..1) scales the swings to the other side. Local values.
Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f,
                    bool snapping = false);
Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Shakes: `vibrato` random turning points per second within `strength` of the start, each turned
// off the straight back-swing by up to `randomness` degrees; fading out to the start when asked.
// Drawn from the shared random source when the shake starts. Local values.
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool snapping = false, bool fadeOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween ShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                    bool snapping = false, bool fadeOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween ShakeRotation(Transform& transform, float duration, float strength = 90.0f, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween ShakeScale(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);

// Jumps to `to` in `numJumps` arcs that rise `jumpPower` above the straight line.
Tween Jump(Transform& transform, Vector3 to, float jumpPower, int numJumps, float duration, bool snapping = false);
Tween LocalJump(Transform& transform, Vector3 to, float jumpPower, int numJumps, float duration, bool snapping = false);

// An audio source's volume.
Tween Fade(AudioSource& source, float toVolume, float duration);

// Any value through a getter and a setter; bind it with SetTarget to let it die with an object.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
// Whole numbers, rounded half to even at every step.
Tween To(std::function<int()> getter, std::function<void(int)> setter, int to, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);

// Controls over root tweens (tweens inside a sequence go with their sequence). Each returns how
// many tweens it reached.
int Kill(const Object& target, bool complete = false);
int KillById(const TweenId& id, bool complete = false);
int KillAll(bool complete = false);
int Complete(const Object& target);
int CompleteById(const TweenId& id);
bool IsTweening(const Object& target);
size_t ActiveCount();

}  // namespace Tweens
}  // namespace engine
