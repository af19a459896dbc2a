/*
 * Forwards the end of the countdown to the UI manager, if it still exists.
 */
#include "minigames/traffic/streetcop/UIRemainingTimerAction.h"

#include "minigames/traffic/streetcop/StreetCop_UIManager.h"

void UIRemainingTimerAction::OnTimerEnded() {
    if (auto* ui = streetCop_UIManager.Get()) ui->OnRemainingTimerEnded();
}
