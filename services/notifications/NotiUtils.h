#pragma once
// Time and id helpers of the notification rules, and the one way a rule hands in a candidate.
#include <cstdint>
#include <string>

#include "core/events/NotificationTrigger.h"
#include "engine/time/DateTime.h"

namespace Zelta::Utils {

class NotiUtils {
public:
    using NotificationTrigger = Zelta::SDK::Notification::NotificationTrigger;

    NotiUtils() = delete;

    // Today at hour:00:00 (the kind of `now`), or the same time tomorrow when that is not later than
    // now. ArgumentError for an hour outside 0..23.
    static engine::DateTime GetNextRoundedHour(engine::DateTime now, int32_t hour);
    // Seconds and fractions dropped, same kind.
    static engine::DateTime TruncateToMinute(engine::DateTime t);
    // "airport-{trigger's name}-{index}".
    static std::string BuildId(NotificationTrigger trigger, int32_t index);
    // Seconds from now to second 3 of the minute of `when`, taken as a float and rounded half to
    // even; clamped to the int range.
    static int32_t SecondsUntil(engine::DateTime now, engine::DateTime when);
    // A positive delay adds the candidate (fire time UTC now + seconds) to the rebuild; any other
    // adds nothing. Both are logged while CanLogNoti is on.
    static void AddCandidate(NotificationTrigger trigger, int32_t index, const std::string& title, const std::string& body,
                             int32_t seconds);
};

}  // namespace Zelta::Utils
