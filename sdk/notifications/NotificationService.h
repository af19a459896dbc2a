#pragma once
// The device's local-notification service as the game sees it: the permission and its settings,
// the notifications already delivered, and one-shot notifications scheduled a number of seconds
// ahead. Every answer reaches the game on the main thread, on a later frame than the call.
#include <functional>
#include <memory>
#include <string>

#include "sdk/notifications/NotificationRequest.h"
#include "sdk/notifications/NotificationSettings.h"
#include "sdk/notifications/PermissionOptions.h"
#include "sdk/notifications/PermissionResult.h"
#include "sdk/notifications/ScheduleResult.h"

namespace sdk::notifications {

class NotificationService {
public:
    virtual ~NotificationService();

    // The installed service; a LocalNotificationService until one is set.
    static NotificationService& Instance();
    // Null restores a fresh default.
    static void SetInstance(std::shared_ptr<NotificationService> service);

    virtual bool IsAuthorized() = 0;
    // Shows the prompt when the player has not decided yet, else answers the current decision. May
    // throw when the request cannot be made; may also never answer.
    virtual void RequestPermission(const PermissionOptions& options, std::function<void(PermissionResult)> onAnswer) = 0;
    // May throw when the settings cannot be read.
    virtual void GetSettings(std::function<void(NotificationSettings)> onSettings) = 0;

    virtual void RemoveAllDeliveredNotifications() = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    // Nothing happens for an identifier that is not scheduled.
    virtual void CancelScheduledNotification(const std::string& identifier) = 0;
    virtual void Schedule(const NotificationRequest& request, std::function<void(ScheduleResult)> onResult) = 0;
};

}  // namespace sdk::notifications
