#pragma once
// The main page's tutorial table, shown on request of the main page's queue through the overlay.
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "flow/narrator/TutorialTypes.h"
#include "flow/narrator/Tutorials.h"

class TutorialFocuser;

class MainPageTutorials : public Singleton<MainPageTutorials> {
public:
    // Editor-set.
    engine::Ref<TutorialFocuser> focuser;  // the run's overlay when this one is gone
    std::vector<Tutorials> tutorials;      // indexed by TutorialTypes

    // The tutorials asked for since creation, oldest first.
    std::vector<TutorialTypes> shownTutorials;

    // Shows the tutorial of `type`. One that cannot be shown (no table entry, no overlay, no
    // button) is logged and reports its end at once, so the queue goes on.
    void ShowTutorial(TutorialTypes type);
};
