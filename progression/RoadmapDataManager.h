#pragma once
// The XP bar's data: the stored rank, the experience and the experience the next rank needs.
#include <cstdint>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

class RankManager;

class RoadmapDataManager : public engine::Behaviour {
public:
    engine::Ref<RankManager> rankManager;

    int32_t CurrentIndex() const;
    int32_t CurrentData() const;
    // The next rank's threshold; at the last rank its own. 0 without a rank table.
    int32_t TargetData() const;
    // The same from a given rank table (the scene's own when null).
    static int32_t TargetOf(const RankManager* ranks);
};
