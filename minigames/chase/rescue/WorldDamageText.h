#pragma once
// A floating damage number over a hit: yellow for a body hit, red for a head shot. It rises
// through the same band of its parent (y 25 to 260 in 0.5 s, on the physics step) and goes back
// to the text pool when the rise ends.
#include <memory>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"
#include "minigames/chase/rescue/WorldTextData.h"

namespace engine {
class UIText;
}

namespace Rescue {

class WorldDamageText : public engine::Behaviour {
public:
    using ReturnEvent = engine::Event<WorldDamageText*>;
    static constexpr float kStartY = 25.0f;
    static constexpr float kEndY = 260.0f;
    static constexpr float kRiseSeconds = 0.5f;
    static const engine::Color kHeadShotColor;
    static const engine::Color kBodyColor;

    engine::Ref<engine::UIText> damageText;
    std::shared_ptr<ReturnEvent> returnToPoolEvent;

    void Init(std::shared_ptr<ReturnEvent> returnEvent);
    void OpenText(const WorldTextData& textData);

private:
    engine::Tween rise;
};

}  // namespace Rescue
