/*
 * Closes the mission list through its own close handler; an empty reference does nothing.
 */
#include "liveops/ShooterMissionUIItem.h"

#include "liveops/ShooterUIManager.h"

void ShooterMissionUIItem::CloseList() {
    if (ShooterUIManager* list = shooterUIManager.Get()) list->OnCloseBtnClick();
}
