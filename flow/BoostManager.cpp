/*
 * Tells whether each timed boost is running and schedules a local warning before one ends. Both
 * sides compare persisted or given end times with the server time, not the device clock.
 * Scheduling works out the delay, fills a candidate, cancels the earlier warning with the same id
 * and sends the new one.
 */
#include "flow/BoostManager.h"

#include <cmath>
#include <limits>

#include "core/localization/Localizator.h"
#include "core/runtime/ZeltaLogger.h"
#include "core/servertime/ZeltaDateUtils.h"
#include "persistence/DataModel.h"
#include "sdk/notifications/NotificationService.h"
#include "services/notifications/LocalNotiCandidate.h"
#include "services/notifications/LocalNotiPipe.h"
#include "services/notifications/NotiUtils.h"

namespace {

using Zelta::SDK::Notification::NotificationTrigger;

bool Running(engine::DateTime endUtc) {
    // MinValue stands for a boost that was never set. The comparison is strict, so a boost ends at
    // the exact moment of its end time.
    return endUtc > engine::DateTime::MinValue() && endUtc > Zelta::Utils::ZeltaDateUtils::GetServerTime();
}

}  // namespace

bool BoostManager::IsCoinBoostActive() { return Running(ZeltaSDK::DataModel::CoinBoostEndUtc().Value()); }

bool BoostManager::IsExpBoostActive() { return Running(ZeltaSDK::DataModel::ExpBoostEndUtc().Value()); }

void BoostManager::OnLevelEnded(bool) {}

void BoostManager::CancelPendingNotification(NotificationTrigger trigger) {
    // A std::exception stops here, so ScheduleExpiryNotification still sends its new warning when
    // the cancel fails.
    try {
        sdk::notifications::NotificationService::Instance().CancelScheduledNotification(
            Zelta::Utils::NotiUtils::BuildId(trigger, 0));
    } catch (const std::exception& e) {
        if (ZeltaSDK::DataModel::CanLogNoti().Value())
            Zelta::Utils::ZeltaLogger::LogError("BoostManager.CancelPendingNotification(" +
                                                Zelta::SDK::Notification::NotificationTriggerName(trigger) +
                                                ") failed: " + e.what());
    }
}

void BoostManager::ScheduleExpiryNotification(BoostType type, engine::DateTime endUtc) {
    // An end time that was never set cannot have a warning before it.
    if (endUtc.Ticks() <= NOTIFY_BEFORE_EXPIRY_SECONDS * engine::TimeSpan::TicksPerSecond) return;
    const engine::DateTime fireTime = endUtc.AddSeconds(-NOTIFY_BEFORE_EXPIRY_SECONDS);
    // For an end at 12:30:00 and a server time of 12:00:00, fireTime is 12:20:00 and this is 1200.
    // A remainder under half a second rounds to 0 and is dropped below.
    const float seconds = std::nearbyint(static_cast<float>((fireTime - Zelta::Utils::ZeltaDateUtils::GetServerTime()).TotalSeconds()));
    if (!(seconds > 0.0f)) return;
    // The limit is 2 to the power 31, since a float cannot hold the int32_t maximum exactly.
    // Casting a value that large would be undefined, so it is capped.
    const int32_t delay = seconds >= 2147483648.0f ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(seconds);

    const bool coin = type == BoostType::Coin;
    Zelta::SDK::Notification::LocalNotiCandidate candidate;
    candidate.Trigger = coin ? NotificationTrigger::BoostCoinExpiresIn10Min : NotificationTrigger::BoostExpExpiresIn10Min;
    candidate.Title = coin ? Localizator::Localize(LOC_BOOST_COIN_TITLE, "2x Coin Boost")
                           : Localizator::Localize(LOC_BOOST_EXP_TITLE, "2x EXP Boost");
    candidate.Body = coin ? Localizator::Localize(LOC_BOOST_COIN_BODY, "Your 2x Coin Boost expires in 10 minutes!")
                          : Localizator::Localize(LOC_BOOST_EXP_BODY, "Your 2x EXP Boost expires in 10 minutes!");
    candidate.WhenUtc = fireTime;
    candidate.Seconds = delay;
    candidate.Id = Zelta::Utils::NotiUtils::BuildId(candidate.Trigger, 0);
    // Uses the same trigger and index 0 as the id above, so one warning per boost type stays
    // pending. The early returns come before this and leave an earlier warning in place.
    CancelPendingNotification(candidate.Trigger);
    Zelta::SDK::Notification::LocalNotiPipe::SendSingleNotification(candidate);
}
