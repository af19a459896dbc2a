/*
 * Clears the running flag before notifying the queue, which therefore already finds the registry
 * free.
 */
#include "flow/PopupManager.h"

#include "flow/MainPageOrganizator.h"

void PopupManager::OnActivePopupEnded() {
    if (PopupManager* registry = instance()) registry->isPopupRunning = false;
    if (MainPageOrganizator* queue = MainPageOrganizator::instance()) queue->OnActivePopupEnded();
}
