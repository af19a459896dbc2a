#pragma once
// What the three fight tools share: the owner references, the suspect's counter-attack, and the
// reaction to a landed knife hit (input blocked for half a second, the camera shaken). A tool's
// timers are routines of its component and stop when it re-arms.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
class BorderUI;
class XrayKabinUI;
class ResisterHitManager;

class FightToolBase : public engine::Behaviour {
public:
    static constexpr float kHitBlockTime = 0.5f;

    // Editor-set.
    engine::Ref<engine::Transform> camTra;
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<BorderUI> borderUI;
    engine::Ref<XrayKabinUI> kabinUI;
    engine::Ref<ResisterHitManager> hitManager;

    engine::Ref<engine::Animator> _animator;
    bool _initialized = false;
    bool _isDown = false;
    bool _hitReady = false;
    engine::Tween _camTwe;
    engine::Coroutine _hitCor;

    // A knife hit landed: input is ignored for a moment and the camera shakes.
    void OnHitted();
    // The fight is lost.
    void OnHitLose();

protected:
    // Shows and arms the counter-attack against the suspect, with this tool's callbacks.
    void ArmCounter(engine::Animator* animator);
    void ShakeCamera(float duration, float strength);
    // The owners' arrest callbacks, border check first.
    void NotifyOwnersArrestFinished();
    // The drag step toward a target: the fraction of the way covered each frame.
    static float DragFraction();
};
