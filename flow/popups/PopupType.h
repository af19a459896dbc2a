#pragma once
// The popup slots of the main page; a registered popup is found by the slot its editor data names.
#include <cstdint>

enum class PopupType : int32_t {
    UnlockNewCharacter = 2,
    NotificationInfo = 3,
    Discord = 5,
    Instagram = 6,
    Tiktok = 9,
    BoostCoin = 12,
    BoostExp = 13,
    LuckySpinner = 14,
    None = 15,
};
