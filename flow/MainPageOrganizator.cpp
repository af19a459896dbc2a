/*
 * Appends popup requests to popupQueue in arrival order, duplicates included.
 */
#include "flow/MainPageOrganizator.h"

void MainPageOrganizator::CloseAll() {}

void MainPageOrganizator::OnActivePopupEnded() {}

void MainPageOrganizator::SendPopupRequest(PopupType type, bool) { popupQueue.push_back(type); }
