#pragma once
// The bots placed in the level scene, one queue per bot kind (the entry's index is the kind's
// BotId). Bot pools never grow: a request for a kind whose bots are all out waits for the next bot
// of that kind to come back.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/rescue/LevelData.h"
#include "minigames/chase/rescue/RescueEnemyBot.h"

namespace Rescue {

struct BotPoolData {
    std::string name;
    std::vector<engine::Ref<RescueEnemyBot>> bots;
    std::shared_ptr<RescueEnemyBot::ReturnEvent> ReturnPoolEvent;
    std::deque<engine::Ref<RescueEnemyBot>> botPool;

    void Init(std::shared_ptr<RescueEnemyBot::ReturnEvent> event);
    void TakeBots();
    RescueEnemyBot* GetBot();
    void ReturnToPool(RescueEnemyBot& bot);
};

class RescueBotPool : public engine::Behaviour {
public:
    std::vector<BotPoolData> botPool;
    std::vector<engine::Ref<RescueEnemyBot>> activeBots;
    std::map<int32_t, BotPoolData*> botPoolHolder;
    std::shared_ptr<RescueEnemyBot::ReturnEvent> ReturnPoolEvent;

    void Awake() override;
    void OnDisable() override;
    RescueEnemyBot* GetBotFromPool(const BotProfileRef& profile);
    void ReturnBotToPool(RescueEnemyBot* bot);
    void OnReset();
    void WeaponFired();

    // Requests still waiting for a bot of their kind.
    size_t WaitingRequests() const;

private:
    std::map<int32_t, std::deque<BotProfileRef>> waitingRequests_;
    BotPoolData* EntryOf(int32_t botId);
    RescueEnemyBot* Lend(BotPoolData& entry, const BotProfileRef& profile);
};

}  // namespace Rescue
