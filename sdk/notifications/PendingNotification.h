#pragma once
// A notification the service holds: scheduled and not yet delivered, or delivered and still in the
// notification centre.
#include <string>

#include "engine/time/DateTime.h"

namespace sdk::notifications {

struct PendingNotification {
    std::string identifier;
    std::string title;
    std::string body;
    double timeInterval = 0.0;   // seconds, as requested
    bool repeats = false;
    engine::DateTime scheduledUtc;
    engine::DateTime fireUtc;    // scheduledUtc + timeInterval
};

}  // namespace sdk::notifications
