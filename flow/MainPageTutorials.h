#pragma once
// The main page's tutorials. For now what the request queue calls; the focused tutorials come with
// the main menu. Until then nothing is focused, so the end is reported at once and the queue goes on.
#include <vector>

#include "core/runtime/Singleton.h"
#include "flow/TutorialTypes.h"

class MainPageTutorials : public Singleton<MainPageTutorials> {
public:
    // The tutorials asked for since creation, oldest first.
    std::vector<TutorialTypes> shownTutorials;

    void ShowTutorial(TutorialTypes type);
};
