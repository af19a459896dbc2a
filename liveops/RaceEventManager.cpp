#include "liveops/RaceEventManager.h"

namespace RaceEvent {

void RaceEventManager::Init() {}

void RaceEventManager::HideStarterPanel() {}

bool RaceEventManager::ShowStarterPanel() { return false; }

void RaceEventManager::IncreaseCurrentCount() {}

}  // namespace RaceEvent
