#pragma once
// Delayed callbacks with a parameter for tweens, timed by a routine on a component of the caller's
// (the owner), and a fixed punch feedback for any scene object. The routine runs beside the tween
// and does not watch it: killing the tween does not cancel the call; StopZeltaTween, re-arming, or
// the owner's end (object deactivated or owner destroyed) does. The registries only grow.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Behaviour;
}

namespace ZeltaSDK {

class ZeltaTweenUtils {
public:
    using ParamAction = std::function<void(std::any)>;

    // The tweens of the last punch of one object.
    struct AllTweenRoots {
        std::optional<engine::Tween> rotationTween;
        std::optional<engine::Tween> positionTween;  // never set by the punch
        std::optional<engine::Tween> scaleTween;
        // Kills each recorded tween, without completing it.
        void KillAll();
        void Kill(std::optional<engine::Tween>& twe);
    };

    // A transform as a registry key: its object slot and generation, never reused by a later object.
    struct TransformKey {
        uint32_t slot = 0;
        uint32_t generation = 0;
        friend bool operator==(const TransformKey&, const TransformKey&) = default;
    };
    struct TransformKeyHash {
        size_t operator()(const TransformKey& k) const noexcept { return (static_cast<size_t>(k.generation) << 32) ^ k.slot; }
    };

    static inline std::unordered_map<TransformKey, AllTweenRoots, TransformKeyHash> PunchTweens;
    static inline std::unordered_map<engine::Tween, std::any> TweenCallbackParams;
    static inline std::unordered_map<engine::Tween, engine::Coroutine> TweenOnCompleteWithParam;
    static inline std::unordered_map<engine::Tween, ParamAction> TweenOnCompletes;
    static inline std::unordered_map<engine::Tween, engine::Coroutine> TweenOnStartWithParam;
    static inline std::unordered_map<engine::Tween, ParamAction> TweenOnStarts;

    // Records `args` (copied) as the tween's callback parameter, replacing an earlier one.
    template <class T>
    static engine::Tween SetCallbackParams(engine::Tween twe, T args) {
        TweenCallbackParams[twe] = std::any(std::move(args));
        return twe;
    }
    // `totalDuration` seconds (scaled time) from now, calls `action` with the parameter recorded for
    // the tween at that moment. A routine armed before for the same tween is stopped on `owner`.
    static engine::Tween SetCompleteWithParams(engine::Tween twe, ParamAction action, float totalDuration, engine::Behaviour& owner);
    static engine::Tween SetStartWithParams(engine::Tween twe, ParamAction action, float totalDuration, engine::Behaviour& owner);
    // Stops the armed completion routine on `owner`, then kills the tween. The entries stay.
    static void StopZeltaTween(engine::Tween twe, engine::Behaviour& owner);
    // A short elastic wobble in rotation and scale with the object's animator paused for 0.75 s.
    static void PunchObject(engine::Behaviour& owner, engine::Ref<engine::Transform> objTra);

private:
    static void Fire(engine::Tween twe, std::unordered_map<engine::Tween, ParamAction>& actions);
    static engine::Tween Arm(engine::Tween twe, ParamAction action, float totalDuration, engine::Behaviour& owner,
                             std::unordered_map<engine::Tween, ParamAction>& actions,
                             std::unordered_map<engine::Tween, engine::Coroutine>& routines);
};

}  // namespace ZeltaSDK
