#pragma once
// The answer to a schedule request: success, or the service's error text.
#include <string>

namespace sdk::notifications {

struct ScheduleResult {
    bool success = false;
    std::string error;  // empty on success
};

}  // namespace sdk::notifications
