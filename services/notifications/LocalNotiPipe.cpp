/*
 * Collects candidates, groups them by UTC day, cuts each day down to the daily limit and hands the
 * remainder to the device's service. The candidate list and the picks are shared by all callers.
 * Candidates have to be added before ScheduleAllNotifications, and because publishing does not
 * empty the list, ClearAllCandidates has to run before the next set is built. On a day over the
 * limit, a spread across the Major tiers comes before strict priority.
 */
#include "services/notifications/LocalNotiPipe.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/log/Log.h"
#include "persistence/DataModel.h"
#include "sdk/notifications/NotificationService.h"

namespace Zelta::SDK::Notification {

namespace {

bool Before(const LocalNotiCandidate& a, const LocalNotiCandidate& b) { return LocalNotiPipe::CompareByPriority(a, b) < 0; }

// Stable, so candidates of equal priority keep the order in which they were added and the same
// input gives the same picks.
void SortByPriority(std::vector<LocalNotiCandidate>& list) { std::stable_sort(list.begin(), list.end(), Before); }

}  // namespace

void LocalNotiPipe::AddCandidate(const LocalNotiCandidate& candidate) { AllCandidates.push_back(candidate); }

void LocalNotiPipe::ClearAllCandidates() {
    AllCandidates.clear();
    PickedByDay.clear();
}

void LocalNotiPipe::ScheduleAllNotifications() {
    if (AllCandidates.empty()) {
        engine::Debug::LogWarning("ScheduleAndForEachPicks: hiç aday yok.");
        return;
    }
    // Picks left from an earlier run would otherwise be published again for days that no longer
    // have candidates.
    PickedByDay.clear();
    std::map<engine::DateTime, std::vector<LocalNotiCandidate>> byDay;
    // Midnight UTC is the border: 23:30 and 00:15 UTC fall on two days, each with its own limit,
    // whatever the player's local date.
    for (const auto& candidate : AllCandidates) byDay[candidate.WhenUtc.ToUniversalTime().Date()].push_back(candidate);
    // Zero or less publishes nothing: a day has at least one candidate, so 1 <= 0 fails below and
    // take stops before its first pick.
    const int32_t capacity = ZeltaSDK::DataModel::NotiDailyLimit().Value();
    for (const auto& [day, candidates] : byDay) PickedByDay[day] = BuildForSingleDay(candidates, capacity);
    PublishPickedNotifications();
}

std::vector<LocalNotiCandidate> LocalNotiPipe::BuildForSingleDay(const std::vector<LocalNotiCandidate>& dayCandidates,
                                                                 int32_t capacity) {
    // One per trigger: the first of each, in order of first appearance.
    std::vector<LocalNotiCandidate> kept;
    std::set<NotificationTrigger> seen;
    for (const auto& candidate : dayCandidates)
        if (seen.insert(candidate.Trigger).second) kept.push_back(candidate);

    // Compared as signed numbers; against an unsigned size a limit of -1 would turn into a huge
    // one and let everything through.
    if (static_cast<int64_t>(kept.size()) <= capacity) {
        SortByPriority(kept);
        return kept;
    }

    std::vector<LocalNotiCandidate> picked;
    std::set<NotificationTrigger> used;
    auto take = [&](const std::vector<LocalNotiCandidate>& from) {
        for (const auto& candidate : from) {
            if (static_cast<int64_t>(picked.size()) >= capacity) return;
            if (used.insert(candidate.Trigger).second) picked.push_back(candidate);
        }
    };

    // First pass: the best (lowest Minor) of each Major tier, tiers in order.
    std::map<int32_t, LocalNotiCandidate> bestOfTier;
    // With a limit of 2 and (Major, Minor) of A (1,1), B (1,2) and C (2,1), the tiers yield A and
    // C; B is left out although it sorts before C. On an equal Minor the earlier candidate stays.
    for (const auto& candidate : kept) {
        const int32_t major = GetPriority(candidate.Trigger).Major;
        auto it = bestOfTier.find(major);
        if (it == bestOfTier.end()) bestOfTier.emplace(major, candidate);
        else if (GetPriority(candidate.Trigger).Minor < GetPriority(it->second.Trigger).Minor) it->second = candidate;
    }
    std::vector<LocalNotiCandidate> firsts;
    for (const auto& [major, candidate] : bestOfTier) firsts.push_back(candidate);
    SortByPriority(firsts);
    take(firsts);

    // Second pass: the rest by priority.
    std::vector<LocalNotiCandidate> rest;
    for (const auto& candidate : kept)
        if (!used.count(candidate.Trigger)) rest.push_back(candidate);
    SortByPriority(rest);
    take(rest);

    // Second-pass picks stand behind those of the first: with a limit of 3, A (1,1), C (2,1), B
    // (1,2) becomes A, B, C here.
    SortByPriority(picked);
    return picked;
}

void LocalNotiPipe::PublishPickedNotifications() {
    for (const auto& [day, picks] : PickedByDay)
        for (const auto& candidate : picks) SendSingleNotification(candidate);
}

void LocalNotiPipe::SendSingleNotification(const LocalNotiCandidate& candidate) {
    sdk::notifications::NotificationRequest request;
    request.identifier = candidate.Id;
    request.title = candidate.Title;
    request.body = candidate.Body;
    // The delay was counted when the candidate was made, so publishing has to follow soon: any
    // time in between makes the notification that much later.
    request.trigger.timeInterval = candidate.Seconds;
    request.trigger.repeats = false;
    sdk::notifications::NotificationService::Instance().Schedule(request, [](sdk::notifications::ScheduleResult result) {
        if (!result.success) engine::Debug::LogError("Noti Failed: " + result.error);
    });
}

LocalNotiPipe::Priority LocalNotiPipe::GetPriority(NotificationTrigger trigger) {
    const auto& map = LocalNotiPriorityConfig::Map();
    auto it = map.find(trigger);
    if (it != map.end()) return it->second;
    // A trigger without an entry sorts behind those with smaller values. All such triggers share
    // one Major tier, so the first pass takes at most one of them.
    return {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};
}

int LocalNotiPipe::CompareByPriority(const LocalNotiCandidate& a, const LocalNotiCandidate& b) {
    const Priority pa = GetPriority(a.Trigger);
    const Priority pb = GetPriority(b.Trigger);
    // Compared instead of subtracted, since a difference involving the largest int32_t could
    // overflow.
    if (pa.Major != pb.Major) return pa.Major < pb.Major ? -1 : 1;
    if (pa.Minor != pb.Minor) return pa.Minor < pb.Minor ? -1 : 1;
    return 0;
}

}  // namespace Zelta::SDK::Notification
