/*
 * Hides the panel when close is clicked; a missing game manager only skips the button click.
 */
#include "liveops/AdLadderCloseButton.h"

#include "flow/game/GameManager.h"
#include "liveops/AdLadderUIController.h"

void AdLadderCloseButton::OnCloseClicked() {
    if (GameManager::instance()) GameManager::PlayButtonClick();
    if (AdLadderUIController* ladder = panel.Get()) ladder->Hide();
}
