#pragma once
// The two timed boosts: the coin boost doubles the gold and the XP boost the XP of a claimed level
// reward. A boost runs for boostDurationSeconds on the server clock from its start; its end time is
// persisted, so it survives restarts. A free boost is offered at two level gates; a local
// notification warns ten minutes before a boost ends, outside the daily cap.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/events/NotificationTrigger.h"
#include "core/runtime/Singleton.h"
#include "core/timers/DelayTask.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "flow/boosts/BoostTriggerConfig.h"
#include "flow/boosts/IBoostTrigger.h"
#include "persistence/BoostType.h"

class BoostManager : public Singleton<BoostManager> {
public:
    static constexpr int32_t NOTIFY_BEFORE_EXPIRY_SECONDS = 600;
    static constexpr int32_t LOC_BOOST_COIN_TITLE = 9005;
    static constexpr int32_t LOC_BOOST_COIN_BODY = 9006;
    static constexpr int32_t LOC_BOOST_EXP_TITLE = 9007;
    static constexpr int32_t LOC_BOOST_EXP_BODY = 9008;

    // Editor-set.
    float boostDurationSeconds = 1800.0f;
    float popupDelaySeconds = 1.0f;
    // Loaded from the packaged asset at creation when none is set.
    std::shared_ptr<BoostTriggerConfig> triggerConfig;

    // The persisted end time is set and later than the server time now.
    static bool IsCoinBoostActive();
    static bool IsExpBoostActive();
    static bool IsActive(BoostType type);
    // End time minus server time while the boost runs, else zero.
    static engine::TimeSpan CoinRemaining();
    static engine::TimeSpan ExpRemaining();
    // What a claimed level reward's gold and XP are multiplied by: 2 while the boost runs, else 1.
    static int32_t CoinMultiplier() { return IsCoinBoostActive() ? 2 : 1; }
    static int32_t ExpMultiplier() { return IsExpBoostActive() ? 2 : 1; }

    // Starts the boost, or restarts a running one from now (never extends it).
    void StartBoost(BoostType type);

    // Offers a boost after a level: after a won main level (true) and on the fail panel's way back
    // to the main menu (false). The offer reaches the main page's queue popupDelaySeconds later,
    // and only when that boost is still not running.
    void OnLevelEnded(bool isSuccess);

    // Cancels the warning of that trigger by its id; a failure is logged only under CanLogNoti.
    static void CancelPendingNotification(Zelta::SDK::Notification::NotificationTrigger trigger);
    // The warning 600 s before `endUtc` (server time), replacing a pending one; nothing when that
    // moment has passed.
    static void ScheduleExpiryNotification(BoostType type, engine::DateTime endUtc);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Notices a boost that has run out: resets its end time, drops its warning, announces the end.
    void CheckEnded(BoostType type, bool& endedNotified);

    std::unique_ptr<IBoostTrigger> _trigger;
    bool _coinBoostEndedNotified = true;
    bool _expBoostEndedNotified = true;
    // Offers waiting for their delay; disposed with the manager so none lands after it is gone.
    std::vector<std::shared_ptr<Zelta::Utils::DelayTask>> _pendingOffers;
};
