#pragma once
// The local-notification triggers, the payload of the notification keys of the bus.

namespace Zelta::SDK::Notification {

enum class NotificationTrigger {
    Rnd_24H_At_19_00 = 0,
    Rnd_24H_At_Last_Session_Hour = 1,
    Rnd_If_No_Login_3_Days = 2,
    Rnd_If_No_Login_5_Days = 3,
    Rnd_If_No_Login_7_Days = 4,
    Seq_On_Daily_Reward_Available = 5,
    Seq_On_Promoted_On_Session = 6,
    Seq_Played_Stadium_Mission_Less_Than_3 = 7,
    Seq_Played_Bus_Mission_Less_Than_3 = 8,
    Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus = 9,
    BoostCoinExpiresIn10Min = 10,
    BoostExpExpiresIn10Min = 11,
};

}  // namespace Zelta::SDK::Notification
