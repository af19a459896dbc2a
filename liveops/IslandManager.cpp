#include "liveops/IslandManager.h"

namespace IslandSpace {

// Nothing to open yet.
void IslandManager::OnOpenIsland() {}

}  // namespace IslandSpace
