#pragma once
// A helmet or chest armour piece a bot wears; lent out by the equipment pool.
#include <memory>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "minigames/chase/rescue/ArmorData.h"
#include "minigames/chase/rescue/TransformData.h"

namespace engine {
class Transform;
}

namespace Rescue {

class BotArmorHolder : public engine::Behaviour {
public:
    using ReturnEvent = engine::Event<BotArmorHolder*>;

    ArmorData armorData;
    std::shared_ptr<ReturnEvent> returnEvent;
    bool isWorn = false;

    void Init(std::shared_ptr<ReturnEvent> onReturn) { returnEvent = std::move(onReturn); }
    // Off the bot: loose (its body moves freely), hidden, not worn.
    void ResetItem();
    // On the bot's slot with the slot's pose, worn.
    void SetTransform(engine::Transform& parent, const TransformData& data);
    void ReturnToPool() {
        if (returnEvent) returnEvent->Invoke(this);
    }
};

}  // namespace Rescue
