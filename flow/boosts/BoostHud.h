#pragma once
// The remaining time of each running boost, "mm:ss", on the main page. A text is rewritten only when
// the whole second it shows changes.
#include <cstdint>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UIText.h"

namespace engine {
class GameObject;
}  // namespace engine

class BoostHud : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::GameObject> coinBoostItem;
    engine::Ref<engine::UIText> coinTimerText;
    engine::Ref<engine::GameObject> expBoostItem;
    engine::Ref<engine::UIText> expTimerText;

    void Update() override;

private:
    static void Refresh(bool active, double remainingSeconds, const engine::Ref<engine::GameObject>& item,
                        const engine::Ref<engine::UIText>& text, int32_t& lastShownSecond, bool& itemVisible);

    int32_t _coinLastShownSecond = -1;
    int32_t _expLastShownSecond = -1;
    bool _coinItemVisible = false;
    bool _expItemVisible = false;
};
