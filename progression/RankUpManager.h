#pragma once
// The rank-up ceremony. For now what the level flow and the menu read and call; the ceremony itself
// comes with the progression features.
#include "core/runtime/Singleton.h"

class RankUpManager : public Singleton<RankUpManager> {
public:
    bool inRankUp = false;    // a ceremony is on screen
    bool isRankUped = false;  // a ceremony has started since launch

    void RankUp();
    // Ends a running ceremony; called on every level load, also when none runs.
    void StopRankup();
};
