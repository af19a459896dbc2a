#pragma once
// A floating damage number over a hit; lent out by the text pool, back when its rise ends.
#include <cstdint>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"

namespace engine {
class UIText;
}

namespace Rescue {

struct WorldTextData {
    engine::Vector3 startPos{};  // screen units
    int32_t damage = 0;
    bool isHeadShot = false;
    bool isKilledEntity = false;
};

class WorldDamageText : public engine::Behaviour {
public:
    using ReturnEvent = engine::Event<WorldDamageText*>;
    static constexpr float kRiseSeconds = 0.6f;

    std::shared_ptr<ReturnEvent> returnEvent;
    engine::Ref<engine::UIText> text;

    void Init(std::shared_ptr<ReturnEvent> onReturn);
    void OpenText(const WorldTextData& data);
};

}  // namespace Rescue
