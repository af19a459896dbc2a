/*
 * Looks up a requested tutorial, starts it on the overlay and tells the main page's queue when it
 * could not start.
 */
#include "flow/narrator/MainPageTutorials.h"

#include <string>

#include "core/runtime/ZeltaLogger.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/mainmenu/OrderType.h"
#include "flow/narrator/TutorialFocuser.h"

using Zelta::Utils::ZeltaLogger;

void MainPageTutorials::ShowTutorial(TutorialTypes type) {
    // Recorded before any check, so requests that fail are listed as well.
    shownTutorials.push_back(type);
    const auto index = static_cast<size_t>(type);
    TutorialFocuser* overlay = focuser.Get();
    if (!overlay) overlay = TutorialFocuser::Instance();
    bool shown = false;
    if (index >= tutorials.size()) {
        ZeltaLogger::LogWarning("[Tutorial] No tutorial " + std::to_string(index) + " in the table; it ends at once.", this);
    } else if (!overlay) {
        ZeltaLogger::LogWarning("[Tutorial] No tutorial overlay; tutorial \"" + tutorials[index].name + "\" ends at once.",
                                this);
    } else {
        shown = tutorials[index].ShowTutorial(*overlay);
    }
    // A tutorial that did start must not report here, or the queue would move on while it is still
    // showing.
    if (!shown)
        if (MainPageOrganizator* queue = MainPageOrganizator::instance()) queue->OnActivePopupEnded(OrderType::Tutorial);
}
