#include "progression/RankUpManager.h"

void RankUpManager::RankUp() {}

void RankUpManager::StopRankup() { inRankUp = false; }
