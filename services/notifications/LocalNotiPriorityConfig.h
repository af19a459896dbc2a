#pragma once
// The fixed rank of each notification kind when a day holds more candidates than the daily cap:
// lower Major first, then lower Minor. The boost warnings have no entry; they never compete.
#include <cstdint>
#include <map>

#include "core/events/NotificationTrigger.h"

namespace Zelta::SDK::Notification {

class LocalNotiPriorityConfig {
public:
    struct Priority {
        int32_t Major = 0;
        int32_t Minor = 0;
        friend bool operator==(const Priority&, const Priority&) = default;
    };

    LocalNotiPriorityConfig() = delete;

    static const std::map<NotificationTrigger, Priority>& Map();
};

}  // namespace Zelta::SDK::Notification
