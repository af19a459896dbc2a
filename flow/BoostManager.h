#pragma once
// The timed boosts. For now what the notifications need: whether each boost runs, and its
// ten-minute expiry warning, scheduled outside the daily cap. The boosts themselves come with the
// game flow.
#include <cstdint>

#include "core/events/NotificationTrigger.h"
#include "core/runtime/Singleton.h"
#include "engine/time/DateTime.h"
#include "persistence/BoostType.h"

class BoostManager : public Singleton<BoostManager> {
public:
    static constexpr int32_t NOTIFY_BEFORE_EXPIRY_SECONDS = 600;
    static constexpr int32_t LOC_BOOST_COIN_TITLE = 9005;
    static constexpr int32_t LOC_BOOST_COIN_BODY = 9006;
    static constexpr int32_t LOC_BOOST_EXP_TITLE = 9007;
    static constexpr int32_t LOC_BOOST_EXP_BODY = 9008;

    // The persisted end time is set and later than the server time now.
    static bool IsCoinBoostActive();
    static bool IsExpBoostActive();
    // What a claimed level reward's gold and XP are multiplied by: 2 while the boost runs, else 1.
    static int32_t CoinMultiplier() { return IsCoinBoostActive() ? 2 : 1; }
    static int32_t ExpMultiplier() { return IsExpBoostActive() ? 2 : 1; }

    // Offers a boost after a level (the fail panel calls it with false on the way back to the
    // main menu). The offer gates come with the boosts; for now it offers nothing.
    void OnLevelEnded(bool isSuccess);

    // Cancels the warning of that trigger by its id; a failure is logged only under CanLogNoti.
    static void CancelPendingNotification(Zelta::SDK::Notification::NotificationTrigger trigger);
    // The warning 600 s before `endUtc` (server time), replacing a pending one; nothing when that
    // moment has passed.
    static void ScheduleExpiryNotification(BoostType type, engine::DateTime endUtc);
};
