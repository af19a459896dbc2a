/*
 * Holds the rank table in one place, built on the first call and returned by reference to the same
 * read-only map afterwards.
 */
#include "services/notifications/LocalNotiPriorityConfig.h"

namespace Zelta::SDK::Notification {

const std::map<NotificationTrigger, LocalNotiPriorityConfig::Priority>& LocalNotiPriorityConfig::Map() {
    using T = NotificationTrigger;
    // Each pair is {Major, Minor}. The 7-day reminder {1, 1} beats the 5-day one {1, 2}, and both
    // beat the daily reward {2, 1}. No two kinds share a pair.
    static const std::map<NotificationTrigger, Priority> map = {
        {T::Rnd_24H_At_19_00, {1, 5}},
        {T::Rnd_24H_At_Last_Session_Hour, {1, 4}},
        {T::Rnd_If_No_Login_3_Days, {1, 3}},
        {T::Rnd_If_No_Login_5_Days, {1, 2}},
        {T::Rnd_If_No_Login_7_Days, {1, 1}},
        {T::Seq_On_Daily_Reward_Available, {2, 1}},
        {T::Seq_On_Promoted_On_Session, {2, 3}},
        {T::Seq_Played_Stadium_Mission_Less_Than_3, {3, 2}},
        {T::Seq_Played_Bus_Mission_Less_Than_3, {3, 1}},
        {T::Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus, {2, 2}},
    };
    return map;
}

}  // namespace Zelta::SDK::Notification
