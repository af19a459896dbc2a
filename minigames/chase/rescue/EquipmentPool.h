/*
 * Pairs a plain queue record with the behaviour that owns one per slot kind and picks between
 * them. Both levels hold the same return event.
 */
#pragma once
// The bots' armour pieces, one pool per slot kind; grown when empty.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/rescue/ArmorData.h"
#include "minigames/chase/rescue/BotArmorHolder.h"
#include "minigames/chase/rescue/TransformData.h"

namespace engine {
class Transform;
}

namespace Rescue {

struct ArmorPoolData {
    // Makes one piece under the given parent. Left empty, the pool creates nothing.
    std::function<BotArmorHolder&(engine::Transform& parent)> armorPrefab;
    // The number made up front by Init, not a limit.
    int32_t poolSize = 10;
    std::shared_ptr<BotArmorHolder::ReturnEvent> ReturnPoolEvent;
    // Holds only the pieces waiting for use; one that is handed out leaves the queue until it
    // returns.
    std::deque<engine::Ref<BotArmorHolder>> armorPool;
    engine::Ref<engine::Transform> instantiateTransform;

    void Init(engine::Transform& parent, std::shared_ptr<BotArmorHolder::ReturnEvent> event);
    BotArmorHolder* GetArmor();
    void ReturnToPool(BotArmorHolder& piece);
    void CreateArmor();
};

class EquipmentPool : public engine::Behaviour {
public:
    ArmorPoolData helmetEquiptmentPool;
    ArmorPoolData chestEquiptmentPool;
    // Points at the two members above, so its entries hold only while this object stays in place.
    std::map<ArmorType, ArmorPoolData*> equipmentPools;
    std::shared_ptr<BotArmorHolder::ReturnEvent> ReturnPoolEvent;

    void Awake() override;
    BotArmorHolder* GetArmorFromPool(engine::Transform& parent, ArmorType type, const TransformData& data);
    void ReturnEquipmentToPool(BotArmorHolder* piece);

private:
    ArmorPoolData* PoolOf(ArmorType type);
};

}  // namespace Rescue
