#pragma once
// Bus keys of the developer panel's notification checks; the payload is the NotificationTrigger.
#include <string_view>

class LocalNotiEvents {
public:
    LocalNotiEvents() = delete;
    static constexpr std::string_view ON_CHECK_NOTIFICATION = "localnoti_events.on_check_notification";
    static constexpr std::string_view ON_BYPASS_NOTIFICATION = "localnoti_events.on_bypass_notification";
};
