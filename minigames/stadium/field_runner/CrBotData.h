#pragma once
// One runner record of the field-invader catch: how fast the runner goes, on which path, as which figure.
#include <cstdint>

struct CrBotData {
    float botSpeed = 3.0f;     // the follower's speed along its path
    int32_t botPathID = 0;     // index in CrPathControlller::paths
    int32_t botType = 0;       // index in CrLevelManager::bots
};
