#pragma once
// One notification a rule proposes at a rebuild. Delay and fire time are both kept: the device's
// service takes the delay, the daily cap groups by the fire time's UTC date.
#include <cstdint>
#include <string>

#include "core/events/NotificationTrigger.h"
#include "engine/time/DateTime.h"

namespace Zelta::SDK::Notification {

struct LocalNotiCandidate {
    NotificationTrigger Trigger = NotificationTrigger::Rnd_24H_At_19_00;
    engine::DateTime WhenUtc;  // kind Utc
    int32_t Seconds = 0;       // from the moment the candidate was made
    std::string Id;
    std::string Title;
    std::string Body;
};

}  // namespace Zelta::SDK::Notification
