/*
 * Closes the owning list through its close-button handler, if there is one.
 */
#include "liveops/BombMissionUIItem.h"

#include "liveops/BombUIManager.h"

void BombMissionUIItem::CloseList() {
    if (BombUIManager* list = uiManager.Get()) list->OnCloseBtnClick();
}
