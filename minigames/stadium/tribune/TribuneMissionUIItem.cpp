/*
 * Fills in an entry's labels and, when the active entry is pressed, starts the tribune operation
 * through the transition and closes the mission window.
 */
#include "minigames/stadium/tribune/TribuneMissionUIItem.h"

#include "core/localization/Localizator.h"
#include "engine/log/Log.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/levels/Transition.h"
#include "minigames/stadium/TribuneUIManager.h"

void TribuneMissionUIItem::OnEnable() {
    if (engine::UIText* play = playBtnTxt.Get()) play->SetText(Localizator::Localize(kPlayTextId, "PLAY"));
    if (engine::UIText* done = completeTxt.Get()) done->SetText(Localizator::Localize(kCompletedTextId, "COMPLETED"));
}

void TribuneMissionUIItem::OnPlayBtnClick() {
    if (!isActive) return;
    GameManager::PlayButtonClick();
    AfterClickPlay();
}

// Does not test isActive itself; the click handler does. The window closes even when no transition
// exists and the mission cannot start.
void TribuneMissionUIItem::AfterClickPlay() {
    if (Transition* transition = Transition::instance())
        transition->Show(Transition::LoadType::OperationTribune, nullptr);
    else
        engine::Debug::LogError("[Tribune] No transition; the mission cannot start.", this);
    if (TribuneUIManager* manager = tribuneUIManager.Get()) manager->OnCloseBtnClick();
}
