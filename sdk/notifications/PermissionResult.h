#pragma once
// The answer to a permission request.
#include "sdk/notifications/AuthorizationStatus.h"

namespace sdk::notifications {

struct PermissionResult {
    bool granted = false;
    AuthorizationStatus status = AuthorizationStatus::NotDetermined;
};

}  // namespace sdk::notifications
