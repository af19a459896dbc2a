/*
 * Turns the player's saved state and the local clock into notification candidates. A rebuild fills
 * the message pools first, then sends the triggers one by one through RunRule, which contains a
 * failing rule. A rule picks its message and a local target time, and passes the delay to
 * NotiUtils::AddCandidate, which hands the candidate to LocalNotiPipe. The Rnd rules offer a whole
 * pool or draw one message from it, while the Seq rules share AddRotating and a counter per
 * trigger that is kept in DataModel. Choosing among the candidates is left to the pipe.
 */
#include "services/notifications/LocalNotiScheduler.h"

#include <limits>

#include "core/runtime/ZeltaLogger.h"
#include "engine/math/Random.h"
#include "engine/runtime/Errors.h"
#include "persistence/BombUIDataModel.h"
#include "persistence/DataModel.h"
#include "persistence/ShooterUIDataModel.h"
#include "progression/RankUpManager.h"
#include "services/notifications/LocalNotiPipe.h"
#include "services/notifications/NotiUtils.h"

namespace Zelta::SDK::Notification {

namespace {

using T = NotificationTrigger;
using Zelta::Utils::NotiUtils;
using Zelta::Utils::ZeltaLogger;
using ZeltaSDK::DataModel;

constexpr int32_t kDefaultTargetHour = 19;

// Compares enum values, so the kinds with a rule must stay contiguous between these two names. The
// loop in ScheduleAllNotifications relies on the same range.
bool HasRule(NotificationTrigger trigger) {
    const int value = static_cast<int>(trigger);
    return value >= static_cast<int>(T::Rnd_24H_At_19_00) && value <= static_cast<int>(T::Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus);
}

}  // namespace

LocalNotiData& LocalNotiScheduler::Data() {
    if (!_data) _data = std::make_unique<LocalNotiData>();
    return *_data;
}

void LocalNotiScheduler::ScheduleAllNotifications() {
    // The pools come first because a rule that finds its pool empty returns without adding or
    // logging anything.
    Data().SetDatas();
    for (int t = static_cast<int>(T::Rnd_24H_At_19_00); t <= static_cast<int>(T::Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus); ++t)
        RunRule(static_cast<NotificationTrigger>(t));
}

void LocalNotiScheduler::SendForcedNotification(NotificationTrigger trigger, bool bypass) {
    Data().SetDatas();
    if (!HasRule(trigger)) return;
    // The Rnd kinds have lower enum values than the first Seq kind, so this comparison alone
    // decides between a random and a rotating message. Reordering the enum would change the
    // choice.
    if (bypass) BypassNotification(trigger, static_cast<int>(trigger) < static_cast<int>(T::Seq_On_Daily_Reward_Available));
    else RunRule(trigger);
}

// Builds the candidate by hand instead of calling NotiUtils::AddCandidate, which would put it
// among the rebuild's candidates. A rotating choice uses up a step of the stored counter, just as
// the real rule does.
void LocalNotiScheduler::BypassNotification(NotificationTrigger trigger, bool random) {
    // Repeated here because this method is public and can be called without
    // SendForcedNotification.
    Data().SetDatas();
    const auto& pool = Data().Get(trigger);
    if (pool.empty()) return;
    const int32_t size = static_cast<int32_t>(pool.size());
    const int32_t index = random ? engine::Random::Range(0, size) : GetSequenceData(trigger, size);
    LocalNotiCandidate candidate;
    candidate.Trigger = trigger;
    candidate.Id = NotiUtils::BuildId(trigger, index);
    candidate.Title = pool[index].title;
    candidate.Body = pool[index].message;
    candidate.Seconds = 10;
    candidate.WhenUtc = engine::DateTime::UtcNow().AddSeconds(10);
    ZeltaLogger::LogError("Noti Bypass: " + candidate.Id);
    LocalNotiPipe::SendSingleNotification(candidate);
}

// Maps a trigger to its rule. Candidates that a rule added before it threw stay in the pipe, and a
// counter it advanced stays advanced.
void LocalNotiScheduler::RunRule(NotificationTrigger trigger) {
    // One rule's bad data (an hour or a day count out of the calendar) must not cost the others.
    try {
        switch (trigger) {
            case T::Rnd_24H_At_19_00: Schedule_Rnd_24H_At_19_00(); break;
            case T::Rnd_24H_At_Last_Session_Hour: Schedule_Rnd_24H_At_Last_Session_Hour(); break;
            case T::Rnd_If_No_Login_3_Days: Schedule_Rnd_If_No_Login_3_Days(); break;
            case T::Rnd_If_No_Login_5_Days: Schedule_Rnd_If_No_Login_5_Days(); break;
            case T::Rnd_If_No_Login_7_Days: Schedule_Rnd_If_No_Login_7_Days(); break;
            case T::Seq_On_Daily_Reward_Available: Schedule_Seq_On_Daily_Reward_Available(); break;
            case T::Seq_On_Promoted_On_Session: Schedule_Seq_On_Promoted_On_Session(); break;
            case T::Seq_Played_Stadium_Mission_Less_Than_3: Schedule_Seq_Played_Stadium_Mission_Less_Than_3(); break;
            case T::Seq_Played_Bus_Mission_Less_Than_3: Schedule_Seq_Played_Bus_Mission_Less_Than_3(); break;
            case T::Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus: Schedule_Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus(); break;
            default: break;
        }
    } catch (const std::exception& e) {
        ZeltaLogger::LogError("Noti rule " + NotificationTriggerName(trigger) + " failed: " + engine::DescribeException(e));
    }
}

// Offers the whole pool as a series: message i is due at the first target hour plus i times the
// configured interval. With hour 19, an interval of 24 and a rebuild at 20:30, message 0 is due
// tomorrow at 19:00 and message 1 the day after at 19:00.
void LocalNotiScheduler::Schedule_Rnd_24H_At_19_00() {
    const auto& pool = Data().Get(T::Rnd_24H_At_19_00);
    if (pool.empty()) return;
    // Read once, so that the targets and their delays are measured from the same moment.
    const engine::DateTime now = engine::DateTime::Now();
    const engine::DateTime first = NotiUtils::GetNextRoundedHour(now, TargetHour());
    const double everyHours = DataModel::NotiCheckEveryHour().Value();
    for (int32_t i = 0; i < static_cast<int32_t>(pool.size()); ++i) {
        const engine::DateTime target = first.AddHours(i * everyHours);
        NotiUtils::AddCandidate(T::Rnd_24H_At_19_00, i, pool[i].title, pool[i].message, NotiUtils::SecondsUntil(now, target));
    }
}

// Also offers the whole pool, but keeps the time of day of this rebuild instead of a configured
// hour.
void LocalNotiScheduler::Schedule_Rnd_24H_At_Last_Session_Hour() {
    const auto& pool = Data().Get(T::Rnd_24H_At_Last_Session_Hour);
    if (pool.empty()) return;
    const engine::DateTime now = engine::DateTime::Now();
    for (int32_t i = 0; i < static_cast<int32_t>(pool.size()); ++i) {
        // The first message is due a full day ahead. A rebuild on Monday at 10:15 gives Tuesday
        // 10:15 for message 0 and Wednesday 10:15 for message 1.
        const engine::DateTime target = now.AddDays(i + 1);
        NotiUtils::AddCandidate(T::Rnd_24H_At_Last_Session_Hour, i, pool[i].title, pool[i].message,
                                NotiUtils::SecondsUntil(now, target));
    }
}

void LocalNotiScheduler::Schedule_Rnd_If_No_Login_3_Days() { Schedule_Random_If_No_Login_X_Days(T::Rnd_If_No_Login_3_Days, 3); }
void LocalNotiScheduler::Schedule_Rnd_If_No_Login_5_Days() { Schedule_Random_If_No_Login_X_Days(T::Rnd_If_No_Login_5_Days, 5); }
void LocalNotiScheduler::Schedule_Rnd_If_No_Login_7_Days() { Schedule_Random_If_No_Login_X_Days(T::Rnd_If_No_Login_7_Days, 7); }

// Adds one randomly drawn message, due the given number of days after this rebuild; no stored
// login date is read. With 3 days, a rebuild on Monday at 10:15:40 aims at Thursday 10:15:03,
// because SecondsUntil replaces the seconds.
void LocalNotiScheduler::Schedule_Random_If_No_Login_X_Days(NotificationTrigger trigger, int32_t days) {
    const auto& pool = Data().Get(trigger);
    if (pool.empty()) return;
    const engine::DateTime now = engine::DateTime::Now();
    const int32_t index = engine::Random::Range(0, static_cast<int32_t>(pool.size()));
    NotiUtils::AddCandidate(trigger, index, pool[index].title, pool[index].message,
                            NotiUtils::SecondsUntil(now, now.AddDays(days)));
}

void LocalNotiScheduler::Schedule_Seq_On_Daily_Reward_Available() {
    // The reward comes back on the local day after the last claim: remind at the target hour of the
    // first such day that is still ahead (today, when the reward is already due and the hour has not
    // come yet).
    const engine::DateTime now = engine::DateTime::Now();
    const engine::DateTime lastClaim = DataModel::DailyRewardTimer().Value();
    const int32_t hour = TargetHour();
    engine::DateTime target = NotiUtils::GetNextRoundedHour(now, hour);
    // With hour 19, now Tuesday 10:00 and a claim on Tuesday 09:00, the next target hour falls on
    // the claim's own date, so the reminder moves to Wednesday 19:00. After a claim on Monday,
    // Tuesday 19:00 stands. A claim dated ahead of the clock also moves the reminder to the day
    // after that claim.
    if (target.Date() <= lastClaim.Date()) target = lastClaim.Date().AddDays(1).AddHours(hour);
    AddRotating(T::Seq_On_Daily_Reward_Available, now, target);
}

void LocalNotiScheduler::Schedule_Seq_On_Promoted_On_Session() {
    RankUpManager* rankUp = RankUpManager::instance();
    // A missing manager counts as no promotion, so the rule can run before one exists.
    if (!rankUp || !rankUp->isRankUped) {
        if (DataModel::CanLogNoti().Value()) ZeltaLogger::LogError("Noti Failed: Not promoted in this session");
        return;
    }
    const engine::DateTime now = engine::DateTime::Now();
    AddRotating(T::Seq_On_Promoted_On_Session, now, now.AddHours(4));
}

void LocalNotiScheduler::Schedule_Seq_Played_Stadium_Mission_Less_Than_3() {
    // Indexes 0, 1 and 2 still get the reminder; 3 and above do not.
    if (ZeltaSDK::ShooterUIDataModel::StadCurrentMissionIndex().Value() > 2) {
        ZeltaLogger::LogError("Noti Failed: Seat mission played 3 or more");
        return;
    }
    const engine::DateTime now = engine::DateTime::Now();
    // 250 minutes is 4 h 10 min, ten minutes behind the rules that use 4 hours.
    AddRotating(T::Seq_Played_Stadium_Mission_Less_Than_3, now, now.AddMinutes(250));
}

void LocalNotiScheduler::Schedule_Seq_Played_Bus_Mission_Less_Than_3() {
    // The same bound as in the stadium rule, read from the bus mission's own index.
    if (ZeltaSDK::BombUIDataModel::BusCurrentMissionIndex().Value() > 2) {
        ZeltaLogger::LogError("Noti Failed: Passenger mission played 3 or more");
        return;
    }
    const engine::DateTime now = engine::DateTime::Now();
    AddRotating(T::Seq_Played_Bus_Mission_Less_Than_3, now, now.AddMinutes(250));
}

void LocalNotiScheduler::Schedule_Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus() {
    const int32_t gold = DataModel::GoldCount().Value();
    const int32_t diamonds = DataModel::DiamondCount().Value();
    const bool bought = IsAnySkinBuyed();
    // The rule is skipped only when all three conditions fail, so one of them is enough for a
    // reminder. The limits themselves do not count as plenty: an owner of a skin with 3000 gold
    // and 20 diamonds is skipped, while 3001 gold brings the reminder.
    if (bought && gold <= 3000 && diamonds <= 20) {
        ZeltaLogger::LogError("Noti Failed: User Has " + std::to_string(gold) + " gold " + std::to_string(diamonds) +
                              " gem  skin " + (bought ? "True" : "False"));
        return;
    }
    const engine::DateTime now = engine::DateTime::Now();
    AddRotating(T::Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus, now, now.AddHours(4));
}

// The common end of the Seq rules. The counter moves on once a message is chosen, even if the
// delay is then refused or the pipe does not pick the candidate.
void LocalNotiScheduler::AddRotating(NotificationTrigger trigger, engine::DateTime now, engine::DateTime target) {
    const auto& pool = Data().Get(trigger);
    // Must precede GetSequenceData, which throws for a count of zero.
    if (pool.empty()) return;
    const int32_t index = GetSequenceData(trigger, static_cast<int32_t>(pool.size()));
    NotiUtils::AddCandidate(trigger, index, pool[index].title, pool[index].message, NotiUtils::SecondsUntil(now, target));
}

// Returns an index from 0 to messageCount - 1 and uses up one step. The counter is stored
// unreduced, so a pool that changes size between rebuilds still yields a valid index.
int32_t LocalNotiScheduler::GetSequenceData(NotificationTrigger trigger, int32_t messageCount) {
    if (messageCount <= 0) throw engine::ArgumentError("A rotating message choice needs at least one message.");
    auto& sequence = DataModel::NotiMessageSequence();
    const int32_t slot = static_cast<int32_t>(trigger);
    if (slot < 0) throw engine::ArgumentError("A notification trigger has no negative value.");
    const auto& stored = sequence.Value();
    if (!stored || static_cast<int32_t>(stored->size()) <= slot) {
        // A kind without a counter yet gets one: zeros up to its slot, the stored ones kept.
        std::vector<int32_t> grown = stored ? *stored : std::vector<int32_t>{};
        // This only lengthens the array, since its size was at most slot. Three stored counters
        // and slot 6 give seven entries, the first three unchanged.
        grown.resize(static_cast<size_t>(slot) + 1, 0);
        sequence.SetValue(ZeltaSDK::MakeArray(std::move(grown)));
    }
    // Read back through the model, because the array behind the earlier reference may just have
    // been replaced.
    const int32_t counter = sequence.Item(slot);
    // Restarts at 0 at the largest int, where adding 1 would be signed overflow.
    sequence.SetItem(slot, counter == std::numeric_limits<int32_t>::max() ? 0 : counter + 1);
    // A damaged negative counter still picks a message.
    const int32_t index = counter % messageCount;
    return index < 0 ? index + messageCount : index;
}

bool LocalNotiScheduler::IsAnySkinBuyed() {
    // Position 0 of every category is owned from the start; the character picked at the first run
    // is free too, so characters do not count. A dog, car or gun at any other position was bought.
    const auto& inventory = DataModel::InventoryStates().Value();
    // A missing inventory, a missing row or a list with fewer categories counts as nothing bought.
    if (!inventory) return false;
    // Starting at category 1 leaves out the characters, and starting at position 1 below leaves
    // out the item owned from the start.
    for (size_t category = 1; category <= 3 && category < inventory->size(); ++category) {
        const auto& row = (*inventory)[category];
        if (!row) continue;
        for (size_t position = 1; position < row->size(); ++position)
            if ((*row)[position]) return true;
    }
    return false;
}

// Both rules that aim at a fixed hour go through here. An hour out of range would otherwise make
// GetNextRoundedHour throw, and the rule would lose its reminders.
int32_t LocalNotiScheduler::TargetHour() {
    const int32_t hour = DataModel::NotiTargetHour().Value();
    if (hour >= 0 && hour <= 23) return hour;
    ZeltaLogger::LogError("NotiTargetHour " + std::to_string(hour) + " is not an hour of the day; the reminders use " +
                          std::to_string(kDefaultTargetHour) + ".");
    return kDefaultTargetHour;
}

}  // namespace Zelta::SDK::Notification
