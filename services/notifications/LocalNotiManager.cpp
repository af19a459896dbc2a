/*
 * Connects the device's notification service with the scheduler and LocalNotiPipe. Losing focus
 * leads to RebuildAll, which empties the service and the pipe, runs the scheduler and then lets
 * the pipe publish. A permission request goes from RequestPermission through OnPermissionAnswer to
 * OnSettings, each step passing on the request's number while a time-out runs beside it. The
 * callbacks hold a Ref instead of a bare pointer, so an answer that arrives after the component is
 * gone is dropped.
 */
#include "services/notifications/LocalNotiManager.h"

#include "core/events/LocalNotiEvents.h"
#include "core/events/ZeltaBus.h"
#include "engine/culture/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/objects/Ref.h"
#include "engine/tasks/Task.h"
#include "flow/boosts/BoostManager.h"
#include "persistence/DataModel.h"
#include "sdk/notifications/NotificationService.h"
#include "services/notifications/LocalNotiPipe.h"
#include "services/notifications/LocalNotiSettings.h"

namespace Zelta::SDK::Notification {

namespace {

using sdk::notifications::AuthorizationStatus;
using sdk::notifications::NotificationService;
using Zelta::Events::ZeltaBus;
using ZeltaSDK::DataModel;

NotificationService& Service() { return NotificationService::Instance(); }

}  // namespace

void LocalNotiManager::Start() {
    ZeltaBus::Subscribe(LocalNotiEvents::ON_BYPASS_NOTIFICATION, this, &LocalNotiManager::ByPassAndSendNotification);
    ZeltaBus::Subscribe(LocalNotiEvents::ON_CHECK_NOTIFICATION, this, &LocalNotiManager::SendForcedNotification);
    StartCoroutine(Initialize());
}

// Must mirror Start pair by pair: a subscription left behind would have the bus call into a
// destroyed component. Cancelling the wait keeps its continuation from acting.
void LocalNotiManager::OnDestroy() {
    ZeltaBus::Unsubscribe(LocalNotiEvents::ON_BYPASS_NOTIFICATION, this, &LocalNotiManager::ByPassAndSendNotification);
    ZeltaBus::Unsubscribe(LocalNotiEvents::ON_CHECK_NOTIFICATION, this, &LocalNotiManager::SendForcedNotification);
    requestTimeout_.Cancel();
}

engine::Routine LocalNotiManager::Initialize() {
    Scheduler();
    // Each launch starts with nothing of the game pending; the first loss of focus builds the set.
    Service().RemoveAllDeliveredNotifications();
    Service().CancelAllScheduledNotifications();
    // Only ever raises the saved flag; a missing permission is not written here, but in
    // OnSettings.
    if (IsPermissionAuthorized()) DataModel::NotiPermission().SetValue(true);
    co_await engine::NextFrame{};
}

LocalNotiScheduler& LocalNotiManager::Scheduler() {
    if (!scheduler) scheduler = std::make_unique<LocalNotiScheduler>();
    return *scheduler;
}

// Without permission, or with the switch on, the method returns before anything is cancelled, so
// whatever is already pending stays.
void LocalNotiManager::OnApplicationFocus(bool focused) {
    if (focused) return;
    if (!IsPermissionAuthorized() || DataModel::ByPassNoti().Value()) return;
    RebuildAll();
}

// The order matters. The old requests and candidates go first, or each loss of focus would add a
// second set to the first; the pipe publishes only after the scheduler has run; the boost warnings
// come last, because the cancel above would remove them.
void LocalNotiManager::RebuildAll() {
    Service().RemoveAllDeliveredNotifications();
    Service().CancelAllScheduledNotifications();
    LocalNotiPipe::ClearAllCandidates();
    Scheduler().ScheduleAllNotifications();
    LocalNotiPipe::ScheduleAllNotifications();
    RescheduleBoostWarnings();
}

void LocalNotiManager::RescheduleBoostWarnings() {
    if (BoostManager::IsCoinBoostActive())
        BoostManager::ScheduleExpiryNotification(BoostType::Coin, DataModel::CoinBoostEndUtc().Value());
    if (BoostManager::IsExpBoostActive())
        BoostManager::ScheduleExpiryNotification(BoostType::Exp, DataModel::ExpBoostEndUtc().Value());
}

bool LocalNotiManager::IsPermissionAuthorized() {
    if (_settings) return _settings->authorizationStatus == AuthorizationStatus::Authorized;
    return Service().IsAuthorized();
}

void LocalNotiManager::RequestPermission() {
    if (_requested) {
        engine::Debug::LogWarning("Has already notification request.");
        return;
    }
    // Set before anything else, so a second call during the request ends at the warning above.
    // Every way out has to clear it again.
    _requested = true;
    if (IsPermissionAuthorized()) {
        _requested = false;
        return;
    }
    // The number and the time-out are in place before the service is called, so an answer that
    // arrives during that very call already finds its request current.
    const uint64_t request = ++requestNumber_;
    StartRequestTimeout(request);
    engine::Ref<LocalNotiManager> self(this);
    sdk::notifications::PermissionOptions options;
    options.badge = true;
    options.sound = true;
    options.alert = true;
    options.prePermissionDialog = true;
    try {
        Service().RequestPermission(options, [self, request](sdk::notifications::PermissionResult) {
            if (LocalNotiManager* manager = self.Get()) manager->OnPermissionAnswer(request);
        });
    } catch (const std::exception& e) {
        // Frees the mark at once; otherwise a failed call would block new requests until the
        // time-out.
        EndRequest(request);
        engine::Debug::LogError(std::string("Notification request failed: ") + e.what());
    }
}

// The permission result itself is not used. The settings are read afresh, and they decide what is
// saved.
void LocalNotiManager::OnPermissionAnswer(uint64_t request) {
    engine::Ref<LocalNotiManager> self(this);
    try {
        Service().GetSettings([self, request](sdk::notifications::NotificationSettings settings) {
            if (LocalNotiManager* manager = self.Get()) manager->OnSettings(request, settings);
        });
    } catch (const std::exception& e) {
        EndRequest(request);
        engine::Debug::LogError(std::string("Notification get settings failed: ") + e.what());
    }
}

// The settings are taken over even from an older request, while the mark is not. If request 1
// timed out and request 2 is running, a late answer to 1 updates the permission, but EndRequest(1)
// leaves request 2 in progress.
void LocalNotiManager::OnSettings(uint64_t request, sdk::notifications::NotificationSettings settings) {
    _settings = settings;
    DataModel::NotiPermission().SetValue(settings.authorizationStatus == AuthorizationStatus::Authorized);
    engine::Debug::Log("Notification request result: " + sdk::notifications::AuthorizationStatusName(settings.authorizationStatus));
    EndRequest(request);
}

void LocalNotiManager::StartRequestTimeout(uint64_t request) {
    // Ends the wait of an earlier request; the new source keeps this wait apart from the cancelled
    // one.
    requestTimeout_.Cancel();
    requestTimeout_ = engine::CancellationTokenSource();
    const double seconds = LocalNotiSettings::Current().permissionRequestTimeoutSeconds;
    engine::Ref<LocalNotiManager> self(this);
    engine::Task::Delay(seconds, engine::DelayType::Realtime, engine::PlayerLoopTiming::Update, requestTimeout_.Token())
        .ContinueWith([self, request, seconds](const engine::Task& wait) {
            LocalNotiManager* manager = self.Get();
            if (!wait.IsCompletedSuccessfully() || !manager) return;
            // A wait that outlived its request does nothing: either a newer number has been given
            // out or the mark is already cleared.
            if (request != manager->requestNumber_ || !manager->_requested) return;
            // An answer that never comes must not block every later request of the run.
            manager->_requested = false;
            engine::Debug::LogWarning("Notification request got no answer within " + engine::NumberFormat::FormatDouble(seconds) +
                                      " s; a later request may ask again.");
        });
}

// With request 2 current, a call for request 1 returns here, so neither the mark nor the time-out
// of 2 is touched.
void LocalNotiManager::EndRequest(uint64_t request) {
    if (request != requestNumber_) return;
    _requested = false;
    requestTimeout_.Cancel();
}

void LocalNotiManager::SendForcedNotification(NotificationTrigger trigger) { Scheduler().SendForcedNotification(trigger, false); }

void LocalNotiManager::ByPassAndSendNotification(NotificationTrigger trigger) {
    Scheduler().SendForcedNotification(trigger, true);
}

}  // namespace Zelta::SDK::Notification
