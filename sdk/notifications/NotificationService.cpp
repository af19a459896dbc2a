/*
 * Keeps the installed service in one function-local static slot and fills it with a
 * LocalNotificationService whenever Instance finds it empty, so after SetInstance stores null the
 * next Instance call builds a new default.
 */
#include "sdk/notifications/NotificationService.h"

#include "sdk/notifications/LocalNotificationService.h"

namespace sdk::notifications {

namespace {
std::shared_ptr<NotificationService>& Installed() {
    static std::shared_ptr<NotificationService> service;
    return service;
}
}  // namespace

NotificationService::~NotificationService() = default;

NotificationService& NotificationService::Instance() {
    auto& service = Installed();
    if (!service) service = std::make_shared<LocalNotificationService>();
    return *service;
}

void NotificationService::SetInstance(std::shared_ptr<NotificationService> service) { Installed() = std::move(service); }

}  // namespace sdk::notifications
