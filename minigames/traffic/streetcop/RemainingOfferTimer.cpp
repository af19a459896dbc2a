/*
 * Restarts a full countdown each time it is enabled and shows the fraction left on the slider. The
 * check at the top of Update keeps the end from being reported again on later frames.
 */
#include "minigames/traffic/streetcop/RemainingOfferTimer.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "minigames/traffic/streetcop/UIRemainingTimerAction.h"

namespace CopPatrol {

void RemainingOfferTimer::OnEnable() {
    remaining = duration;
    if (auto* s = slider.Get()) s->SetValue(1.0f);
}

void RemainingOfferTimer::Update() {
    if (remaining <= 0.0f) return;
    remaining -= engine::Time::deltaTime();
    if (auto* s = slider.Get()) s->SetValue(duration > 0.0f ? std::max(0.0f, remaining / duration) : 0.0f);
    if (remaining > 0.0f) return;
    if (auto* action = timerAction.Get()) action->OnTimerEnded();
}

}  // namespace CopPatrol
