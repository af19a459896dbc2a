#pragma once
// Collects the candidates of a rebuild, keeps at most NotiDailyLimit of them per UTC day by the
// kinds' fixed priority, and hands the chosen ones to the device's service. Also the way for other
// features to schedule one notification outside the cap. Main thread only.
#include <cstdint>
#include <map>
#include <vector>

#include "core/events/NotificationTrigger.h"
#include "engine/time/DateTime.h"
#include "services/notifications/LocalNotiCandidate.h"
#include "services/notifications/LocalNotiPriorityConfig.h"

namespace Zelta::SDK::Notification {

class LocalNotiPipe {
public:
    using Priority = LocalNotiPriorityConfig::Priority;

    LocalNotiPipe() = delete;

    // The rebuild's candidates in the order the rules added them.
    static inline std::vector<LocalNotiCandidate> AllCandidates;
    // UTC date (midnight) to the candidates chosen for it; only days that had candidates.
    static inline std::map<engine::DateTime, std::vector<LocalNotiCandidate>> PickedByDay;

    static void AddCandidate(const LocalNotiCandidate& candidate);
    static void ClearAllCandidates();
    // Picks per day and publishes the picks.
    static void ScheduleAllNotifications();
    // At most `capacity` of one day's candidates, one per trigger, by priority: over the cap, each
    // Major tier first gets its best, the remaining places go to the best of the rest.
    static std::vector<LocalNotiCandidate> BuildForSingleDay(const std::vector<LocalNotiCandidate>& dayCandidates,
                                                             int32_t capacity);
    // Every pick, day by day in date order.
    static void PublishPickedNotifications();
    // Schedules one notification `Seconds` from now, outside any cap; a refusal is logged.
    static void SendSingleNotification(const LocalNotiCandidate& candidate);

    static Priority GetPriority(NotificationTrigger trigger);
    // Negative, 0 or positive: Major first, then Minor.
    static int CompareByPriority(const LocalNotiCandidate& a, const LocalNotiCandidate& b);
};

}  // namespace Zelta::SDK::Notification
