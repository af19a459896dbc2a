#pragma once
// The floating damage numbers. With a shotgun the numbers of one shot's pellets are staggered.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/rescue/WeaponData.h"
#include "minigames/chase/rescue/WorldDamageText.h"

namespace engine {
class Transform;
}

namespace Rescue {

class WorldTextPool : public engine::Behaviour {
public:
    static constexpr float kStaggerStep = 0.05f;
    static constexpr float kStaggerLimit = 0.4f;

    engine::Event<> ShowHeadShotKill;
    std::shared_ptr<WorldDamageText::ReturnEvent> returnToPoolEvent;
    std::deque<engine::Ref<WorldDamageText>> textPool;
    std::function<WorldDamageText&(engine::Transform& parent)> prefab;
    engine::Ref<engine::Transform> instantiateParent;
    int32_t poolSize = 20;
    WeaponType weaponType = WeaponType::Pistol;
    float appearDuration = 0.0f;

    void Start() override;
    void SetSelectedWeaponType(WeaponType type) { weaponType = type; }
    // The record is shared: a staggered number shows the record's values when it appears.
    void GetTextFromPool(std::shared_ptr<WorldTextData> data);
    void ReturnTextToPool(WorldDamageText* text);

private:
    void CreateText();
    void DequeueAndShow(std::shared_ptr<WorldTextData> data);
    void Show(const std::shared_ptr<WorldTextData>& data);
    WorldDamageText* TakeText();
};

}  // namespace Rescue
