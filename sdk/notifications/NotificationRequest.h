#pragma once
// One local notification to schedule: its identifier (a later request with the same identifier
// replaces it), its texts and when it fires.
#include <string>

#include "sdk/notifications/TimeIntervalTrigger.h"

namespace sdk::notifications {

struct NotificationRequest {
    std::string identifier;
    std::string title;
    std::string body;
    TimeIntervalTrigger trigger;
};

}  // namespace sdk::notifications
