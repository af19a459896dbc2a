// LevelManager: the main page's request queue after a level. Filled in with the main menu.
#include "flow/LevelManager.h"

void LevelManager::CallPopups() {}

void LevelManager::CallRankupPopup() {}

void LevelManager::AfterLevelEndMiniEventPanelOpenCheck() {}
