/*
 * Applies signed deltas to balances kept in the data model. Gold, diamonds and tickets pass
 * through ChangeFloored, which stores and reports the change, and then Announce, which publishes
 * the balance read back. XP and badges write their own sums and skip both helpers. Despite their
 * names, the Set methods add to the balance: SetGoldCount(50, ...) on 100 gold gives 150.
 */
#include "flow/currency/ResourceManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/events/ResourceEvents.h"
#include "core/events/ZeltaBus.h"
#include "flow/game/GameManager.h"
#include "persistence/DataModel.h"
#include "persistence/ResourceType.h"
#include "services/analytics/AmplitudeManager.h"

namespace {

using ZeltaSDK::DataModel;

// Adding in 64 bits cannot overflow for two 32-bit values, so the clamp sees the true sum.
int32_t SaturatingAdd(int32_t balance, int32_t count) {
    const int64_t sum = static_cast<int64_t>(balance) + count;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// There is no wider type to add in here, so the overflow is detected instead. It can happen only
// when both values have the same sign, which is why the sign of count tells which limit was
// passed.
int64_t SaturatingAdd(int64_t balance, int64_t count) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(balance, count, &sum)) return sum;
    return count > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// Writes the floored balance and reports the change; the event carries the delta as asked, even
// when the floor cut it. Returns the balance read back.
int32_t ChangeFloored(ZeltaSDK::ZeltaInt& value, int32_t count, const char* resourceName, const std::string& context) {
    // With a balance of 30 and a count of -50 the sum is -20, so 0 is stored while the event
    // reports -50 and a balance of 0.
    value.SetValue(std::max(0, SaturatingAdd(value.Value(), count)));
    const int32_t balance = value.Value();
    AmplitudeManager::SendResourceChangeEvent(resourceName, count, balance, context);
    return balance;
}

void Announce(ResourceType type, int32_t balance) {
    Zelta::Events::ZeltaBus::Publish(ResourceEvents::ON_RESOURCE_CHANGED, std::pair<ResourceType, int32_t>(type, balance));
}

}  // namespace

int32_t ResourceManager::GetGoldCount() { return DataModel::GoldCount().Value(); }
int32_t ResourceManager::GetDiamondCount() { return DataModel::DiamondCount().Value(); }
int32_t ResourceManager::GetSkipAdTicketCount() { return DataModel::OwnedSkipItCount().Value(); }
int32_t ResourceManager::GetExperienceCount() { return static_cast<int32_t>(DataModel::XP().Value()); }
int32_t ResourceManager::GetBadgeCount() { return DataModel::CurrentBadgeAmount().Value(); }

void ResourceManager::SetGoldCount(int32_t count, const std::string& context) {
    Announce(ResourceType::Gold, ChangeFloored(DataModel::GoldCount(), count, "coin", context));
}

void ResourceManager::SetDiamondCount(int32_t count, const std::string& context) {
    Announce(ResourceType::Diamond, ChangeFloored(DataModel::DiamondCount(), count, "diamond", context));
}

void ResourceManager::SetSkipAdTicketCount(int32_t count, const std::string& context) {
    const int32_t balance = ChangeFloored(DataModel::OwnedSkipItCount(), count, "skip_rv_ticket", context);
    // Runs after the new count is stored, so widgets refreshed by this call read the new balance.
    // It also comes before the bus message.
    if (auto* gameManager = GameManager::instance()) gameManager->OnSkipAdsTicketChange();
    Announce(ResourceType::Ticket, balance);
}

void ResourceManager::SetExperienceCount(int32_t count, const std::string& context) {
    auto& xp = DataModel::XP();
    // The cast makes both arguments 64-bit and so selects the 64-bit overload.
    xp.SetValue(SaturatingAdd(xp.Value(), static_cast<int64_t>(count)));
    AmplitudeManager::SendResourceChangeEvent("star", count, static_cast<int32_t>(xp.Value()), context);
}

void ResourceManager::SetRozetCount(int32_t count, const std::string& /*context*/) {
    auto& badges = DataModel::CurrentBadgeAmount();
    // No floor is applied: 1 badge and a count of -3 leave -2.
    badges.SetValue(SaturatingAdd(badges.Value(), count));
    AmplitudeManager::SetUserProperty("current_badge_balance", badges.Value());
}
