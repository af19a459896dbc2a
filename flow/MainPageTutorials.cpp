/*
 * The request is recorded before the queue is looked up, so shownTutorials grows even without a
 * queue.
 */
#include "flow/MainPageTutorials.h"

#include "flow/MainPageOrganizator.h"

void MainPageTutorials::ShowTutorial(TutorialTypes type) {
    shownTutorials.push_back(type);
    if (MainPageOrganizator* queue = MainPageOrganizator::instance()) queue->OnActivePopupEnded(OrderType::Tutorial);
}
