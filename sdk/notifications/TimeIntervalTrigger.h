#pragma once
// Fires a notification a number of seconds after it was scheduled.
namespace sdk::notifications {

struct TimeIntervalTrigger {
    double timeInterval = 0.0;  // seconds from the moment of scheduling; must be greater than 0
    bool repeats = false;
};

}  // namespace sdk::notifications
