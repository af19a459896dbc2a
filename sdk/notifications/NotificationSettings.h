#pragma once
// The device's notification settings of the game, as read after a permission answer.
#include "sdk/notifications/AuthorizationStatus.h"

namespace sdk::notifications {

struct NotificationSettings {
    AuthorizationStatus authorizationStatus = AuthorizationStatus::NotDetermined;
};

}  // namespace sdk::notifications
