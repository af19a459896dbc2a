#pragma once
// The endless car-plate road: the pieces of one road variant, shuffled, moved to the front one at
// a time as the patrol car passes them.
#include <cstdint>
#include <vector>

#include "core/pelko/ILevelItem.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}

class RoadPlacementSystemManager : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    static constexpr int kPlacedAtStart = 5;
    static RoadPlacementSystemManager* Instance();

    std::vector<engine::Ref<engine::Transform>> roadHolders;
    float zForward = 30.0f;
    int32_t loadedIndex = 0;
    std::vector<engine::Ref<engine::Transform>> roadTransforms;

    void OnDestroy() override;
    void OnLevelInit() override;
    void OnLevelReset() override {}
    void OnPlacedRoads();

private:
    static inline engine::Ref<RoadPlacementSystemManager> instance_;
};
