#pragma once
// The whole ad-ladder chain as the remote key "ad_ladder_config" gives it (keys = field names).
#include <cstdint>
#include <vector>

#include "liveops/AdLadderRewardDefinition.h"
#include "liveops/AdLadderSoundConfig.h"

struct AdLadderRemoteConfig {
    bool enabled = true;        // false refuses every claim; the steps still show
    int32_t displayCount = 6;   // steps shown at once (the panel caps it further)
    int32_t loopStartIndex = 0; // zero-based first step of the repeating tail
    std::vector<AdLadderRewardDefinition> rewards;  // element 0 is step 1
    AdLadderSoundConfig sounds;

    template <class F>
    static void JsonFields(F& field) {
        field("enabled", &AdLadderRemoteConfig::enabled);
        field("displayCount", &AdLadderRemoteConfig::displayCount);
        field("loopStartIndex", &AdLadderRemoteConfig::loopStartIndex);
        field("rewards", &AdLadderRemoteConfig::rewards);
        field("sounds", &AdLadderRemoteConfig::sounds);
    }
};
