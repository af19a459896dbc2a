/*
 * Runs a callback some seconds after it is armed for a tween, keeping the action, its parameter
 * and the waiting routine in static maps keyed by that tween. Completion and start callbacks share
 * Arm and the parameter map but have their own action and routine maps. PunchObject builds on this
 * to restart a wobble and switch the object's animator back on afterwards.
 */
#include "core/utils/ZeltaTweenUtils.h"

#include "core/timers/Timer.h"
#include "engine/anim/Animator.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Errors.h"
#include "engine/tween/Tweens.h"

namespace ZeltaSDK {

using engine::Tween;

void ZeltaTweenUtils::AllTweenRoots::Kill(std::optional<Tween>& twe) {
    if (twe) twe->Kill();
}

void ZeltaTweenUtils::AllTweenRoots::KillAll() {
    Kill(rotationTween);
    Kill(positionTween);
    Kill(scaleTween);
}

// Both lookups happen when the wait ends, so a tween armed without SetCallbackParams throws then
// and not while being armed.
void ZeltaTweenUtils::Fire(Tween twe, std::unordered_map<Tween, ParamAction>& actions) {
    auto action = actions.find(twe);
    auto param = TweenCallbackParams.find(twe);
    if (action == actions.end() || param == TweenCallbackParams.end())
        throw engine::ArgumentError("KeyNotFound: no callback parameter or action is recorded for the tween.");
    // Copies: the action may re-arm or re-parameterise the same tween.
    ParamAction call = action->second;
    std::any value = param->second;
    // Calling an empty std::function would throw, so an empty action is passed over.
    if (call) call(std::move(value));
}

Tween ZeltaTweenUtils::Arm(Tween twe, ParamAction action, float totalDuration, engine::Behaviour& owner,
                           std::unordered_map<Tween, ParamAction>& actions, std::unordered_map<Tween, engine::Coroutine>& routines) {
    actions[twe] = std::move(action);
    // The old wait is stopped through the owner passed now, so re-arm with the component that
    // started it.
    if (auto armed = routines.find(twe); armed != routines.end()) owner.StopCoroutine(armed->second);
    // The lambda outlives this call, and the pointer stays good because the maps passed in are
    // static members. It also lets Fire find the action current at that time.
    auto* registry = &actions;
    std::function<void(Tween)> fire = [registry](Tween t) { Fire(t, *registry); };
    routines[twe] = owner.StartCoroutine(Timer::RunAfter<Tween>(totalDuration, std::move(fire), twe));
    return twe;
}

Tween ZeltaTweenUtils::SetCompleteWithParams(Tween twe, ParamAction action, float totalDuration, engine::Behaviour& owner) {
    return Arm(twe, std::move(action), totalDuration, owner, TweenOnCompletes, TweenOnCompleteWithParam);
}

Tween ZeltaTweenUtils::SetStartWithParams(Tween twe, ParamAction action, float totalDuration, engine::Behaviour& owner) {
    return Arm(twe, std::move(action), totalDuration, owner, TweenOnStarts, TweenOnStartWithParam);
}

void ZeltaTweenUtils::StopZeltaTween(Tween twe, engine::Behaviour& owner) {
    // Looks only in the completion map; a routine armed through SetStartWithParams keeps waiting.
    if (auto armed = TweenOnCompleteWithParam.find(twe); armed != TweenOnCompleteWithParam.end()) owner.StopCoroutine(armed->second);
    twe.Kill();
}

void ZeltaTweenUtils::PunchObject(engine::Behaviour& owner, engine::Ref<engine::Transform> objTra) {
    if (!objTra) return;
    engine::Transform& transform = *objTra;
    TransformKey key{transform.InstanceSlot(), transform.InstanceGeneration()};
    auto found = PunchTweens.find(key);
    // A repeated punch kills the previous tweens first, so the new ones do not compete with them
    // for the same transform.
    if (found != PunchTweens.end()) found->second.KillAll();
    else found = PunchTweens.emplace(key, AllTweenRoots{}).first;
    AllTweenRoots& roots = found->second;

    engine::Animator* animator = transform.GetComponent<engine::Animator>();
    // A running animator could overwrite the tweened rotation and scale.
    if (animator) animator->SetEnabled(false);

    roots.rotationTween = engine::Tweens::PunchRotation(transform, engine::Vector3(0.0f, 0.0f, 20.0f), 1.0f, 5, 1.0f)
                              .SetEase(engine::Ease::OutElastic);
    // Keep this 0.75 s equal to the delay passed to SetCompleteWithParams below, since the routine
    // does not watch the tween.
    Tween scale = engine::Tweens::PunchScale(transform, engine::Vector3(1.025f, 1.025f, 1.025f), 0.75f, 2, 0.5f)
                      .SetEase(engine::Ease::OutElastic);
    // Stored as a Ref so that the callback can tell, after the wait, whether the animator still
    // exists; with no animator the Ref is empty and nothing is enabled.
    SetCallbackParams(scale, engine::Ref<engine::Animator>(animator));
    SetCompleteWithParams(
        scale,
        [](std::any param) {
            // The pointer form of any_cast gives null on a type mismatch, so the type stored above
            // must stay exactly this one or the animator remains off.
            if (auto* paused = std::any_cast<engine::Ref<engine::Animator>>(&param); paused && *paused) (*paused)->SetEnabled(true);
        },
        0.75f, owner);
    roots.scaleTween = scale;
}

}  // namespace ZeltaSDK
