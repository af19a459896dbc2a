/*
 * Carries a rule's target time to a finished candidate: SecondsUntil turns it into a whole number
 * of seconds, and AddCandidate stamps the UTC fire time and passes the result to LocalNotiPipe.
 * The two times given to SecondsUntil must come from the same clock, as they are subtracted
 * directly.
 */
#include "services/notifications/NotiUtils.h"

#include <cmath>
#include <limits>

#include "core/runtime/ZeltaLogger.h"
#include "persistence/DataModel.h"
#include "services/notifications/LocalNotiCandidate.h"
#include "services/notifications/LocalNotiPipe.h"

namespace Zelta::Utils {

using Zelta::SDK::Notification::LocalNotiCandidate;
using Zelta::SDK::Notification::LocalNotiPipe;

engine::DateTime NotiUtils::GetNextRoundedHour(engine::DateTime now, int32_t hour) {
    engine::DateTime target(now.Year(), now.Month(), now.Day(), hour, 0, 0, now.Kind());
    // At exactly 19:00:00 the answer for hour 19 is tomorrow; at 18:59:59 it is today.
    if (target <= now) target = target.AddDays(1);
    return target;
}

engine::DateTime NotiUtils::TruncateToMinute(engine::DateTime t) {
    return engine::DateTime(t.Ticks() - t.Ticks() % engine::TimeSpan::TicksPerMinute, t.Kind());
}

std::string NotiUtils::BuildId(NotificationTrigger trigger, int32_t index) {
    return "airport-" + Zelta::SDK::Notification::NotificationTriggerName(trigger) + "-" + std::to_string(index);
}

// A target within the current minute can come out negative: now 10:15:40 and when 10:15:50 give
// 10:15:03, so -37, which AddCandidate refuses.
int32_t NotiUtils::SecondsUntil(engine::DateTime now, engine::DateTime when) {
    const engine::DateTime target = TruncateToMinute(when) + engine::TimeSpan::FromSeconds(3);
    const float seconds = std::nearbyint(static_cast<float>((target - now).TotalSeconds()));
    // Compared before the cast, because converting an out-of-range float to int is undefined. The
    // bound is 2^31, since a float cannot hold the largest int exactly.
    if (seconds >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (seconds <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(seconds);
}

void NotiUtils::AddCandidate(NotificationTrigger trigger, int32_t index, const std::string& title, const std::string& body,
                             int32_t seconds) {
    const std::string id = BuildId(trigger, index);
    const bool log = ZeltaSDK::DataModel::CanLogNoti().Value();
    if (seconds <= 0) {
        if (log) ZeltaLogger::LogError("Noti Failed Time Short " + id);
        return;
    }
    LocalNotiCandidate candidate;
    candidate.Trigger = trigger;
    // Based on UTC, not on the rule's local time, because the pipe groups candidates by UTC day.
    candidate.WhenUtc = engine::DateTime::UtcNow().AddSeconds(seconds);
    candidate.Seconds = seconds;
    candidate.Id = id;
    candidate.Title = title;
    candidate.Body = body;
    LocalNotiPipe::AddCandidate(candidate);
    if (log) ZeltaLogger::LogError("Noti Success: " + id + " " + "Date:" + candidate.WhenUtc.ToString("dd/MM/yyyy HH:mm:ss") + " ");
}

}  // namespace Zelta::Utils
