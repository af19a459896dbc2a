/*
 * Numbers a fixed set of triggers and turns each into text through a hand-written switch, so an
 * enumerator and its string have to be kept in step by hand.
 */
#pragma once
// The local-notification triggers, the payload of the notification keys of the bus.
#include <string>

namespace Zelta::SDK::Notification {

// The values are written out and run from 0 to 11 without gaps, so reordering the lines does not
// change them.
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

// The enumerator's name, which the notification ids carry; the decimal value for a number outside
// the enumeration.
inline std::string NotificationTriggerName(NotificationTrigger trigger) {
    // With no default case, a compiler that warns about unhandled enumerators can point at one
    // left out here; a new enumerator 12 without its case would come out as "12".
    switch (trigger) {
        case NotificationTrigger::Rnd_24H_At_19_00: return "Rnd_24H_At_19_00";
        case NotificationTrigger::Rnd_24H_At_Last_Session_Hour: return "Rnd_24H_At_Last_Session_Hour";
        case NotificationTrigger::Rnd_If_No_Login_3_Days: return "Rnd_If_No_Login_3_Days";
        case NotificationTrigger::Rnd_If_No_Login_5_Days: return "Rnd_If_No_Login_5_Days";
        case NotificationTrigger::Rnd_If_No_Login_7_Days: return "Rnd_If_No_Login_7_Days";
        case NotificationTrigger::Seq_On_Daily_Reward_Available: return "Seq_On_Daily_Reward_Available";
        case NotificationTrigger::Seq_On_Promoted_On_Session: return "Seq_On_Promoted_On_Session";
        case NotificationTrigger::Seq_Played_Stadium_Mission_Less_Than_3: return "Seq_Played_Stadium_Mission_Less_Than_3";
        case NotificationTrigger::Seq_Played_Bus_Mission_Less_Than_3: return "Seq_Played_Bus_Mission_Less_Than_3";
        case NotificationTrigger::Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus:
            return "Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus";
        case NotificationTrigger::BoostCoinExpiresIn10Min: return "BoostCoinExpiresIn10Min";
        case NotificationTrigger::BoostExpExpiresIn10Min: return "BoostExpExpiresIn10Min";
    }
    // The enum rests on int, so a cast can hold a number that has no enumerator:
    // static_cast<NotificationTrigger>(42) passes the switch and returns "42".
    return std::to_string(static_cast<int>(trigger));
}

}  // namespace Zelta::SDK::Notification
