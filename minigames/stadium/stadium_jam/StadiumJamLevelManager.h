#pragma once
// Holds the sub-levels in play order; exactly one is active at a time.
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

class StadiumJamEnvironmentSet;
class StadiumJamManager;
class StadiumJamSubLevel;

class StadiumJamLevelManager : public engine::Behaviour {
public:
    static constexpr int32_t kWideViewLevel = 7;

    engine::Ref<StadiumJamManager> manager;
    engine::Ref<StadiumJamEnvironmentSet> envSet;
    std::vector<engine::Ref<StadiumJamSubLevel>> levels;

    void InitLevel(int32_t levelNumber);
    void DeactiveLevels();
    int32_t GetLevelCount() const { return static_cast<int32_t>(levels.size()); }
    // The active sub-level, if any.
    StadiumJamSubLevel* ActiveLevel() const;
};
