/*
 * Chooses a mission's intruder count and time, cycling through the sub-levels so that missions
 * never run out.
 */
#include "minigames/stadium/tribune/TribuneLevelData.h"

TribuneLevelData::SubLevel TribuneLevelData::GetSubLevelFor(int32_t missionIndex) const {
    if (!subLevels.empty())
        return subLevels[static_cast<size_t>(TribuneWrap(missionIndex, static_cast<int32_t>(subLevels.size())))];
    return SubLevel{intruderCount, timerSeconds};
}
