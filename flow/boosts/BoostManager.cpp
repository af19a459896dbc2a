/*
 * Keeps each boost as an end time in DataModel and derives its activity, remaining time and
 * multiplier by comparing that with the server time. StartBoost writes the end time; Update
 * notices when it has passed and announces it once, guarded by a flag per boost. OnLevelEnded asks
 * the trigger for an offer and files it with the main page's queue after a delay. Awake must run
 * first, because it creates the trigger and sets the flags from the persisted times.
 */
#include "flow/boosts/BoostManager.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/events/BoostEvents.h"
#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "core/timers/TimerUtils.h"
#include "core/runtime/ZeltaLogger.h"
#include "core/servertime/ZeltaDateUtils.h"
#include "flow/boosts/LevelGateBoostTrigger.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "persistence/DataModel.h"
#include "sdk/notifications/NotificationService.h"
#include "services/notifications/LocalNotiCandidate.h"
#include "services/notifications/LocalNotiPipe.h"
#include "services/notifications/NotiUtils.h"

namespace {

using Zelta::SDK::Notification::NotificationTrigger;

using ZeltaSDK::DataModel;

// MinValue stands for a boost that is not set. The end is exclusive: at exactly endUtc the boost
// is over.
bool Running(engine::DateTime endUtc) {
    return endUtc > engine::DateTime::MinValue() && endUtc > Zelta::Utils::ZeltaDateUtils::GetServerTime();
}

engine::TimeSpan Remaining(engine::DateTime endUtc) {
    return Running(endUtc) ? endUtc - Zelta::Utils::ZeltaDateUtils::GetServerTime() : engine::TimeSpan::Zero();
}

NotificationTrigger WarningOf(BoostType type) {
    return type == BoostType::Coin ? NotificationTrigger::BoostCoinExpiresIn10Min : NotificationTrigger::BoostExpExpiresIn10Min;
}

}  // namespace

bool BoostManager::IsCoinBoostActive() { return Running(ZeltaSDK::DataModel::CoinBoostEndUtc().Value()); }

bool BoostManager::IsExpBoostActive() { return Running(ZeltaSDK::DataModel::ExpBoostEndUtc().Value()); }

bool BoostManager::IsActive(BoostType type) {
    switch (type) {
        case BoostType::Coin: return IsCoinBoostActive();
        case BoostType::Exp: return IsExpBoostActive();
        default: return false;
    }
}

engine::TimeSpan BoostManager::CoinRemaining() { return Remaining(DataModel::CoinBoostEndUtc().Value()); }

engine::TimeSpan BoostManager::ExpRemaining() { return Remaining(DataModel::ExpBoostEndUtc().Value()); }

void BoostManager::Awake() {
    Singleton<BoostManager>::Awake();
    if (!triggerConfig) triggerConfig = BoostTriggerConfig::Load();
    // The configuration may still be null here when loading failed; the trigger then offers
    // nothing. The lambda captures nothing, so the trigger holds no pointer back to the manager.
    _trigger = std::make_unique<LevelGateBoostTrigger>(triggerConfig, [] { return IsCoinBoostActive() || IsExpBoostActive(); });
    // A boost still running from an earlier session starts as not announced, so Update catches its
    // end. One that ran out while the game was closed counts as announced and publishes no event.
    _coinBoostEndedNotified = !IsCoinBoostActive();
    _expBoostEndedNotified = !IsExpBoostActive();

    // A warning left from an earlier run may point at a boost that has since changed.
    CancelPendingNotification(NotificationTrigger::BoostCoinExpiresIn10Min);
    CancelPendingNotification(NotificationTrigger::BoostExpExpiresIn10Min);
    // The warning is rebuilt from the persisted end time. With ten minutes or less left, the call
    // schedules nothing.
    if (IsCoinBoostActive()) ScheduleExpiryNotification(BoostType::Coin, DataModel::CoinBoostEndUtc().Value());
    if (IsExpBoostActive()) ScheduleExpiryNotification(BoostType::Exp, DataModel::ExpBoostEndUtc().Value());
}

void BoostManager::Update() {
    CheckEnded(BoostType::Coin, _coinBoostEndedNotified);
    CheckEnded(BoostType::Exp, _expBoostEndedNotified);
}

void BoostManager::OnDestroy() {
    for (const auto& offer : _pendingOffers) offer->Dispose();
    _pendingOffers.clear();
}

void BoostManager::CheckEnded(BoostType type, bool& endedNotified) {
    if (endedNotified || IsActive(type)) return;
    // Flag, end time and warning are all settled before the event goes out. A listener that
    // restarts this boost during the event would otherwise have its new end time and warning wiped
    // by the lines that follow.
    endedNotified = true;
    (type == BoostType::Coin ? DataModel::CoinBoostEndUtc() : DataModel::ExpBoostEndUtc()).SetValue(engine::DateTime::MinValue());
    CancelPendingNotification(WarningOf(type));
    Zelta::Events::ZeltaBus::Publish(BoostEvents::ON_BOOST_ENDED, type);
}

void BoostManager::StartBoost(BoostType type) {
    // Only the two boosts exist; anything else would schedule a warning for a boost that never runs.
    if (type != BoostType::Coin && type != BoostType::Exp) {
        Zelta::Utils::ZeltaLogger::LogWarning("[Boost] StartBoost ignored for boost type " +
                                              std::to_string(static_cast<int32_t>(type)) + ".");
        return;
    }
    // Counted from now, not from the old end: with the default 1800 s, a restart with 300 s left
    // gives 1800 s, not 2100 s.
    const engine::DateTime end =
        Zelta::Utils::ZeltaDateUtils::GetServerTime().AddSeconds(static_cast<double>(boostDurationSeconds));
    if (type == BoostType::Exp) {
        DataModel::ExpBoostEndUtc().SetValue(end);
        // Re-arms CheckEnded, which would otherwise return early and never announce the end of
        // this run.
        _expBoostEndedNotified = false;
    } else {
        DataModel::CoinBoostEndUtc().SetValue(end);
        _coinBoostEndedNotified = false;
    }
    ScheduleExpiryNotification(type, end);
    Zelta::Events::ZeltaBus::Publish(BoostEvents::ON_BOOST_STARTED, type);
}

void BoostManager::OnLevelEnded(bool isSuccess) {
    if (!_trigger) return;
    // Evaluate has a side effect: it marks a gate as fired. Call it once per ended level, since a
    // second call could use up the other gate as well.
    const BoostType type = _trigger->Evaluate(isSuccess, DataModel::CurrentLevel().Value());
    if (type == BoostType::None || IsActive(type)) return;

    // Finished delays are dropped before a new one is added, so the list does not grow with every
    // offer made.
    std::erase_if(_pendingOffers, [](const auto& offer) { return offer->completionSource.GetTask().IsCompleted(); });
    engine::Ref<BoostManager> self(this);
    _pendingOffers.push_back(Zelta::Utils::TimerUtils::Delay(popupDelaySeconds)->OnComplete([self, type] {
        // The boost may have been started while the delay ran, so the check made before it is
        // repeated.
        if (!self || IsActive(type)) return;
        MainPageOrganizator* queue = MainPageOrganizator::instance();
        if (!queue) {
            Zelta::Utils::ZeltaLogger::LogWarning("[Boost] no main page queue; the boost offer is dropped.");
            return;
        }
        queue->SendPopupRequest(type == BoostType::Coin ? PopupType::BoostCoin : PopupType::BoostExp, false);
    }));
}

void BoostManager::CancelPendingNotification(NotificationTrigger trigger) {
    // Exceptions stop here because the callers have work left after a cancel: Awake reschedules,
    // CheckEnded publishes the end and ScheduleExpiryNotification sends the new warning.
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
    // An end 1800 s away gives a delay of 1200 s; an end 500 s away gives -100 and is turned down
    // by the next line.
    const float seconds = std::nearbyint(static_cast<float>((fireTime - Zelta::Utils::ZeltaDateUtils::GetServerTime()).TotalSeconds()));
    // Negated so that NaN is rejected along with zero and negative delays.
    if (!(seconds > 0.0f)) return;
    // 2147483648 is the first float above the int32_t range, and converting it or anything larger
    // would be undefined behaviour, so such delays become the maximum.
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
    // Built from the trigger and 0, the same pair CancelPendingNotification uses. Both must stay
    // alike, or neither the cancel below nor a later one would find this warning.
    candidate.Id = Zelta::Utils::NotiUtils::BuildId(candidate.Trigger, 0);
    CancelPendingNotification(candidate.Trigger);
    Zelta::SDK::Notification::LocalNotiPipe::SendSingleNotification(candidate);
}
