#pragma once
// The game's local notifications in the main scene: asks the player for permission, clears every
// pending notification of the game at launch, and rebuilds the whole set each time the game loses
// focus (with permission, and while the developer switch ByPassNoti is off). Hears the developer
// panel's two test hooks on the bus.
#include <cstdint>
#include <memory>
#include <optional>

#include "core/events/NotificationTrigger.h"
#include "core/runtime/Singleton.h"
#include "engine/routines/Routine.h"
#include "engine/tasks/CancellationToken.h"
#include "sdk/notifications/NotificationSettings.h"
#include "services/notifications/LocalNotiScheduler.h"

namespace Zelta::SDK::Notification {

class LocalNotiManager : public Singleton<LocalNotiManager> {
public:
    std::unique_ptr<LocalNotiScheduler> scheduler;  // made on first need and kept
    // The settings read after the last permission answer.
    std::optional<sdk::notifications::NotificationSettings> _settings;
    // A permission request is in progress; cleared by its outcome or, when no answer comes, after
    // the time-out of LocalNotiSettings.
    bool _requested = false;

    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    // The last settings read say authorised; before any, the service's own answer.
    bool IsPermissionAuthorized();
    void RequestPermission();
    // The check hook: the trigger's rule alone, unpublished.
    void SendForcedNotification(NotificationTrigger trigger);
    // The bypass hook: one of the trigger's messages 10 s from now.
    void ByPassAndSendNotification(NotificationTrigger trigger);

private:
    engine::Routine Initialize();
    LocalNotiScheduler& Scheduler();
    void RebuildAll();
    // The boosts' ten-minute warnings are scheduled outside the rebuild, which has just cancelled them.
    void RescheduleBoostWarnings();
    void OnPermissionAnswer(uint64_t request);
    void OnSettings(uint64_t request, sdk::notifications::NotificationSettings settings);
    void StartRequestTimeout(uint64_t request);
    void EndRequest(uint64_t request);

    uint64_t requestNumber_ = 0;  // the latest request; older answers leave the mark alone
    engine::CancellationTokenSource requestTimeout_;
};

}  // namespace Zelta::SDK::Notification
