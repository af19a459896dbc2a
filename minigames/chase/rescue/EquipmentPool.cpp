/*
 * Lends armour pieces from one queue per slot kind and takes them back through a shared event.
 * Awake must create that event before it fills the pools, because each piece receives it when
 * made. Pieces leave at the front and rejoin at the back, so they are reused in turn.
 */
#include "minigames/chase/rescue/EquipmentPool.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace Rescue {

void ArmorPoolData::Init(engine::Transform& parent, std::shared_ptr<BotArmorHolder::ReturnEvent> event) {
    instantiateTransform = engine::Ref<engine::Transform>(&parent);
    ReturnPoolEvent = std::move(event);
    armorPool.clear();
    for (int32_t i = 0; i < poolSize; ++i) CreateArmor();
}

void ArmorPoolData::CreateArmor() {
    if (!armorPrefab || !instantiateTransform) return;
    BotArmorHolder& piece = armorPrefab(*instantiateTransform);
    piece.Init(ReturnPoolEvent);
    piece.ResetItem();
    armorPool.emplace_back(&piece);
}

// Skips entries whose piece is gone and makes a new one when the queue runs out. With two dead
// entries and nothing else, two passes pop them and the third creates a piece. Null means that
// CreateArmor could add nothing, as with no prefab or parent.
BotArmorHolder* ArmorPoolData::GetArmor() {
    while (true) {
        if (armorPool.empty()) CreateArmor();
        if (armorPool.empty()) return nullptr;
        engine::Ref<BotArmorHolder> next = armorPool.front();
        armorPool.pop_front();
        if (next) return next.Get();
    }
}

void ArmorPoolData::ReturnToPool(BotArmorHolder& piece) {
    armorPool.emplace_back(&piece);
    piece.ResetItem();
}

void EquipmentPool::Awake() {
    ReturnPoolEvent = std::make_shared<BotArmorHolder::ReturnEvent>();
    // The pieces share the event and may outlive this pool, so the listener holds a Ref and tests
    // it.
    engine::Ref<EquipmentPool> self(this);
    ReturnPoolEvent->AddListener([self](BotArmorHolder* piece) {
        if (self) self->ReturnEquipmentToPool(piece);
    });
    equipmentPools = {{ArmorType::helmet, &helmetEquiptmentPool}, {ArmorType::chestArmor, &chestEquiptmentPool}};
    helmetEquiptmentPool.Init(transform(), ReturnPoolEvent);
    chestEquiptmentPool.Init(transform(), ReturnPoolEvent);
}

// A kind without a pool, such as none, logs a warning and gives null, which both callers accept.
ArmorPoolData* EquipmentPool::PoolOf(ArmorType type) {
    const auto it = equipmentPools.find(type);
    if (it != equipmentPools.end()) return it->second;
    engine::Debug::LogWarning(fmt::format("EquipmentPool: no pool for armour kind {}.", static_cast<int32_t>(type)), this);
    return nullptr;
}

BotArmorHolder* EquipmentPool::GetArmorFromPool(engine::Transform& parent, ArmorType type, const TransformData& data) {
    ArmorPoolData* pool = PoolOf(type);
    BotArmorHolder* piece = pool ? pool->GetArmor() : nullptr;
    if (piece) piece->SetTransform(parent, data);
    return piece;
}

void EquipmentPool::ReturnEquipmentToPool(BotArmorHolder* piece) {
    if (!piece) return;
    if (ArmorPoolData* pool = PoolOf(piece->armorData.armorType)) pool->ReturnToPool(*piece);
}

}  // namespace Rescue
