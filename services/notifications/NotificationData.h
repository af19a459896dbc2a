#pragma once
// One resolved notification message: its title and its body text.
#include <string>

namespace Zelta::SDK::Notification {

struct NotificationData {
    std::string title;
    std::string message;
};

}  // namespace Zelta::SDK::Notification
