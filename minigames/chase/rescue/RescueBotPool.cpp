/*
 * Lends out bots placed in the scene and takes them back, with one queue per kind. Awake closes
 * every bot and gives them all one shared return event, through which a bot asks to be put back. A
 * request goes through GetBotFromPool to Lend, which sets the bot up and lists it as active; if
 * the queue is empty, the request waits. ReturnBotToPool reverses this and serves the oldest
 * waiting request at once, so a null result does not mean the bot will never come.
 */
#include "minigames/chase/rescue/RescueBotPool.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "minigames/chase/rescue/BotProfile.h"

namespace Rescue {

void BotPoolData::Init(std::shared_ptr<RescueEnemyBot::ReturnEvent> event) {
    ReturnPoolEvent = std::move(event);
    TakeBots();
}

// Rebuilds the queue from the placed bots, skipping destroyed ones and switching the rest off
// until they are lent.
void BotPoolData::TakeBots() {
    botPool.clear();
    for (const auto& ref : bots) {
        RescueEnemyBot* bot = ref.Get();
        if (!bot) continue;
        bot->Init(ReturnPoolEvent);
        bot->gameObject().SetActive(false);
        botPool.push_back(ref);
    }
}

RescueEnemyBot* BotPoolData::GetBot() {
    while (!botPool.empty()) {
        engine::Ref<RescueEnemyBot> next = botPool.front();
        botPool.pop_front();
        // A bot destroyed while queued is dropped here and the next one is tried.
        if (next) return next.Get();
    }
    return nullptr;
}

void BotPoolData::ReturnToPool(RescueEnemyBot& bot) {
    // Closed before it is queued, so a bot is never on offer while still running.
    bot.ForceClose();
    botPool.emplace_back(&bot);
}

void RescueBotPool::Awake() {
    ReturnPoolEvent = std::make_shared<RescueEnemyBot::ReturnEvent>();
    // The listener checks this reference, so an event raised after the pool is gone does nothing.
    engine::Ref<RescueBotPool> self(this);
    ReturnPoolEvent->AddListener([self](RescueEnemyBot* bot) {
        if (self) self->ReturnBotToPool(bot);
    });
    botPoolHolder.clear();
    for (size_t i = 0; i < botPool.size(); ++i) {
        // These are pointers into the vector's storage: adding or removing entries after Awake
        // would leave them dangling.
        botPoolHolder[static_cast<int32_t>(i)] = &botPool[i];
        botPool[i].Init(ReturnPoolEvent);
        // A bot goes back to the entry its profile names: one placed under another entry would be lost.
        for (const auto& ref : botPool[i].bots) {
            RescueEnemyBot* bot = ref.Get();
            BotProfile* profile = bot ? bot->GetProfile() : nullptr;
            if (!profile || profile->BotId == static_cast<int32_t>(i)) continue;
            engine::Debug::LogError(fmt::format("RescueBotPool: {} names bot kind {} but stands in entry {}; it takes {}.",
                                                bot->gameObject().name, profile->BotId, i, i),
                                    this);
            profile->BotId = static_cast<int32_t>(i);
        }
    }
    activeBots.clear();
}

void RescueBotPool::OnDisable() {
    if (ReturnPoolEvent) ReturnPoolEvent->RemoveAllListeners();
}

BotPoolData* RescueBotPool::EntryOf(int32_t botId) {
    const auto it = botPoolHolder.find(botId);
    return it == botPoolHolder.end() ? nullptr : it->second;
}

RescueEnemyBot* RescueBotPool::Lend(BotPoolData& entry, const BotProfileRef& profile) {
    RescueEnemyBot* bot = entry.GetBot();
    if (!bot) return nullptr;
    // The profile is applied before the bot is listed as active, so WeaponFired does not reach a
    // bot that is not yet set up by this loan.
    bot->SetBot(profile);
    activeBots.emplace_back(bot);
    return bot;
}

RescueEnemyBot* RescueBotPool::GetBotFromPool(const BotProfileRef& profile) {
    if (!profile) return nullptr;
    BotPoolData* entry = EntryOf(profile->BotId);
    if (!entry) {
        engine::Debug::LogError(fmt::format("RescueBotPool: no bot kind {}; the bot is not spawned.", profile->BotId), this);
        return nullptr;
    }
    if (RescueEnemyBot* bot = Lend(*entry, profile)) return bot;
    // Every bot of the kind is out: the request waits, so its point can still be completed.
    engine::Debug::LogWarning(
        fmt::format("RescueBotPool: every bot of kind {} is out; the bot comes when one is back.", profile->BotId), this);
    // With three bots of a kind out, a fourth request lands here and is served by the first of
    // them to come back.
    waitingRequests_[profile->BotId].push_back(profile);
    return nullptr;
}

void RescueBotPool::ReturnBotToPool(RescueEnemyBot* bot) {
    if (!bot) return;
    const int32_t kind = bot->BotId();
    // Also clears out references to bots that no longer exist.
    activeBots.erase(std::remove_if(activeBots.begin(), activeBots.end(),
                                    [bot](const engine::Ref<RescueEnemyBot>& r) { return r.Get() == bot || !r; }),
                     activeBots.end());
    BotPoolData* entry = EntryOf(kind);
    if (!entry) return;
    entry->ReturnToPool(*bot);
    auto waiting = waitingRequests_.find(kind);
    if (waiting == waitingRequests_.end() || waiting->second.empty()) return;
    // Taken off the queue before lending, so the same request cannot be served twice.
    BotProfileRef profile = waiting->second.front();
    waiting->second.pop_front();
    Lend(*entry, profile);
}

void RescueBotPool::OnReset() {
    // Nothing waits past the end of a level.
    waitingRequests_.clear();
    // Each return erases from activeBots, so the loop walks a copy. The waiting requests had to be
    // cleared first, or a returned bot would be lent straight out again.
    const std::vector<engine::Ref<RescueEnemyBot>> out = activeBots;
    for (auto it = out.rbegin(); it != out.rend(); ++it)
        if (RescueEnemyBot* bot = it->Get()) ReturnBotToPool(bot);
    activeBots.clear();
}

void RescueBotPool::WeaponFired() {
    // A copy again, since a bot's reaction may return it to the pool and change the list during
    // the loop.
    const std::vector<engine::Ref<RescueEnemyBot>> out = activeBots;
    for (const auto& ref : out)
        if (RescueEnemyBot* bot = ref.Get()) bot->PlayerWeaponFired();
}

size_t RescueBotPool::WaitingRequests() const {
    size_t n = 0;
    // Emptied queues stay in the map and add nothing to the sum.
    for (const auto& [kind, queue] : waitingRequests_) n += queue.size();
    return n;
}

}  // namespace Rescue
