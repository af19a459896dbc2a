#pragma once
// The remaining-suspect offer's countdown: while its panel is shown the slider runs down from 1 in
// `duration` seconds; at 0 the offer times out.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Slider;
}
class UIRemainingTimerAction;

namespace CopPatrol {

class RemainingOfferTimer : public engine::Behaviour {
public:
    float duration = 6.0f;
    engine::Ref<engine::Slider> slider;
    engine::Ref<UIRemainingTimerAction> timerAction;

    float remaining = 0.0f;

    void OnEnable() override;
    void Update() override;
};

}  // namespace CopPatrol
