#pragma once
// The "spin available" badge on the lucky spinner's button: shown while a spin is available, and
// waiting (in real time, a chunk at a time) for the cooldown to end while it is not.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

class LuckySpinnerNotificationBadge : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::GameObject> badgeObject;
    float maxWaitChunkSeconds = 60.0f;
    bool debugLog = false;

    engine::Coroutine _waitRoutine;
    bool _lastVisible = false;
    bool _initialized = false;
    engine::Ref<engine::CanvasGroup> _group;
    bool _useGroup = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

    void Refresh();
    void OnAvailabilityChanged() { Refresh(); }
    // The remote cooldown, else the one a spinner resolved, else 24 hours.
    static float ResolveCooldownHours();
    void ApplyVisibility(bool visible);

private:
    void ResolveStrategy();
    static engine::Routine WaitUntilAvailable(engine::Ref<LuckySpinnerNotificationBadge> self, float hours);

    uint64_t _availabilityListener = 0;
    bool _subscribed = false;
};
