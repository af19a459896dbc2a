#pragma once
// The rule of each notification kind: at a rebuild every rule reads the player's state and the
// device's local time and proposes its candidates to the pipeline. Also the developer hooks that
// run one rule, or send one message at once outside the pipeline.
#include <cstdint>
#include <memory>

#include "core/events/NotificationTrigger.h"
#include "engine/time/DateTime.h"
#include "services/notifications/LocalNotiData.h"

namespace Zelta::SDK::Notification {

class LocalNotiScheduler {
public:
    // The message pools, made on first use.
    LocalNotiData& Data();

    // Builds the pools, then runs the rules of triggers 0 to 9 in trigger order. A rule that fails
    // is logged and the others still run.
    void ScheduleAllNotifications();
    // The developer hooks. Bypass: one message of the trigger 10 s from now, outside the pipeline.
    // Otherwise the trigger's rule alone: its candidates join AllCandidates unpublished. The boost
    // warnings have no rule and do nothing here.
    void SendForcedNotification(NotificationTrigger trigger, bool bypass);
    // Sends a uniformly random message (random) or the rotating one of the trigger 10 s from now.
    void BypassNotification(NotificationTrigger trigger, bool random);

    // One rule per trigger.
    void Schedule_Rnd_24H_At_19_00();
    void Schedule_Rnd_24H_At_Last_Session_Hour();
    void Schedule_Rnd_If_No_Login_3_Days();
    void Schedule_Rnd_If_No_Login_5_Days();
    void Schedule_Rnd_If_No_Login_7_Days();
    void Schedule_Random_If_No_Login_X_Days(NotificationTrigger trigger, int32_t days);
    void Schedule_Seq_On_Daily_Reward_Available();
    void Schedule_Seq_On_Promoted_On_Session();
    void Schedule_Seq_Played_Stadium_Mission_Less_Than_3();
    void Schedule_Seq_Played_Bus_Mission_Less_Than_3();
    void Schedule_Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus();

    // The rotating choice: the trigger's counter modulo the message count; the counter advances.
    static int32_t GetSequenceData(NotificationTrigger trigger, int32_t messageCount);
    // Whether the player owns a dog, car or gun beyond the starting ones.
    static bool IsAnySkinBuyed();
    // NotiTargetHour, or 19 (logged) when the stored value is not an hour of the day.
    static int32_t TargetHour();

private:
    void RunRule(NotificationTrigger trigger);
    // The rotating message of a kind at `target` (local time).
    void AddRotating(NotificationTrigger trigger, engine::DateTime now, engine::DateTime target);

    std::unique_ptr<LocalNotiData> _data;
};

}  // namespace Zelta::SDK::Notification
