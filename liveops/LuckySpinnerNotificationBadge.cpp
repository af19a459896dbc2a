/*
 * Keeps a badge in step with whether a spin is available. Refresh is the centre: it resolves the
 * cooldown, asks the controller, applies the visibility and, while no spin is available, starts a
 * coroutine that calls Refresh again once the cooldown has run out. Enabling, regaining focus and
 * the controller's event also lead to Refresh, so at most one wait is kept, held in _waitRoutine.
 * OnDisable undoes the subscription and the wait.
 */
#include "liveops/LuckySpinnerNotificationBadge.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/servertime/ZeltaDateUtils.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "liveops/LuckySpinnerController.h"
#include "liveops/LuckySpinnerMainButtonGate.h"
#include "liveops/LuckySpinnerRemoteOverrides.h"
#include "persistence/DataModel.h"

using Zelta::Utils::ZeltaDateUtils;
using ZeltaSDK::DataModel;

// Zero and negative values count as not set: a remote 0 with a shared 12 gives 12, and 0 for both
// gives 24.
float LuckySpinnerNotificationBadge::ResolveCooldownHours() {
    const float remote = LuckySpinnerRemoteOverrides::CooldownHours.value_or(0.0f);
    if (remote > 0.0f) return remote;
    const float shared = LuckySpinnerController::SharedCooldownHours();
    if (shared > 0.0f) return shared;
    return 24.0f;
}

// Chooses how the badge is hidden. An existing group is used wherever the badge sits; one is added
// only when the badge is this component's own object, since deactivating that would run OnDisable
// and end the listening and waiting that show it again.
void LuckySpinnerNotificationBadge::ResolveStrategy() {
    engine::GameObject* badge = badgeObject.Get();
    if (!badge) return;
    engine::CanvasGroup* group = badge->GetComponent<engine::CanvasGroup>();
    if (!group && badge == &gameObject()) {
        group = &badge->AddComponent<engine::CanvasGroup>();
        if (debugLog)
            engine::Debug::LogWarning("[Badge] Added a UI group to a self-hosted badge, so that hiding it does not deactivate it.",
                                      this);
    }
    _group = engine::Ref<engine::CanvasGroup>(group);
    _useGroup = group != nullptr;
    _initialized = true;
}

void LuckySpinnerNotificationBadge::Awake() { ResolveStrategy(); }

void LuckySpinnerNotificationBadge::OnEnable() {
    // The listener holds a Ref and tests it, so an event that arrives after this object is gone
    // does nothing.
    engine::Ref<LuckySpinnerNotificationBadge> self(this);
    _availabilityListener = LuckySpinnerController::SpinAvailabilityChanged.AddListener([self] {
        if (self) self->OnAvailabilityChanged();
    });
    _subscribed = true;
    Refresh();
}

void LuckySpinnerNotificationBadge::OnDisable() {
    // Guards against removing a listener that was not added.
    if (_subscribed) {
        LuckySpinnerController::SpinAvailabilityChanged.RemoveListener(_availabilityListener);
        _subscribed = false;
    }
    if (_waitRoutine) StopCoroutine(_waitRoutine);
    _waitRoutine = {};
}

void LuckySpinnerNotificationBadge::OnApplicationFocus(bool focused) {
    // The cooldown may have ended while the application was in the background, so the state is
    // worked out again on return.
    if (focused && enabled() && gameObject().activeInHierarchy()) Refresh();
}

void LuckySpinnerNotificationBadge::ApplyVisibility(bool visible) {
    LuckySpinnerMainButtonGate::ApplyVisibility(badgeObject.Get(), _useGroup ? _group.Get() : nullptr, visible);
}

void LuckySpinnerNotificationBadge::Refresh() {
    if (!badgeObject) return;
    // Covers a Refresh that comes before Awake; without it a self-hosted badge would be
    // deactivated.
    if (!_initialized) ResolveStrategy();
    const float hours = ResolveCooldownHours();
    const bool visible = LuckySpinnerController::HasSpinAvailable(hours);
    if (debugLog)
        engine::Debug::Log(fmt::format("[Badge] visible={} hours={} lastSpin={} server={} strategy={}", visible ? "True" : "False",
                                       hours, DataModel::LuckySpinnerLastSpinTime().Value().ToString(),
                                       ZeltaDateUtils::GetServerTime().ToString(), _useGroup ? "group" : "active"),
                           this);
    ApplyVisibility(visible);
    _lastVisible = visible;
    // The old wait was started with the hours of its time, so it is dropped before a new one
    // starts with the current value.
    if (_waitRoutine) StopCoroutine(_waitRoutine);
    _waitRoutine = {};
    // Tested after ApplyVisibility, so it sees the active state that hiding the badge has left
    // behind.
    if (!visible && gameObject().activeInHierarchy())
        _waitRoutine = StartCoroutine(WaitUntilAvailable(engine::Ref<LuckySpinnerNotificationBadge>(this), hours));
}

// Static, with the badge passed as a Ref: the loop tests it after each wait and ends when the
// badge is gone.
engine::Routine LuckySpinnerNotificationBadge::WaitUntilAvailable(engine::Ref<LuckySpinnerNotificationBadge> self, float hours) {
    while (self) {
        // Measured as the controller measures it: the end of the cooldown is never formed as a date,
        // which past the calendar's last day would not exist.
        const engine::TimeSpan remaining = LuckySpinnerController::RemainingCooldown(hours);
        if (remaining.Ticks() <= 0) {
            // Cleared first, because Refresh stops whatever _waitRoutine holds, and that would be
            // this very coroutine while it is still running.
            self->_waitRoutine = {};
            self->Refresh();
            co_return;
        }
        // With 90 seconds left and the default cap of 60, it waits 60, measures again, then waits
        // about 30.05. The extra 0.05 lets the last wait end just after the cooldown rather than
        // just before it, and measuring afresh corrects any drift.
        const double chunk = std::min(static_cast<double>(self->maxWaitChunkSeconds), remaining.TotalSeconds() + 0.05);
        const engine::WaitForSecondsRealtime wait{static_cast<float>(chunk)};
        co_await wait;
    }
}
