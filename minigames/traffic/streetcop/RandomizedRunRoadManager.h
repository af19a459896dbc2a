#pragma once
// Places the chase road's obstacles: every placer (a child with three lane points: left, middle,
// right) gets one obstacle of a lane, the lanes cycling through one random order, the obstacles of
// each lane drawn in a shuffled order.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}

class RandomizedRunRoadManager : public engine::Behaviour {
public:
    // Editor-set.
    std::vector<engine::Ref<engine::Transform>> leftItems, midItems, rightItems;

    std::vector<engine::Ref<engine::Transform>> myItemPlacerParents;
    std::vector<int32_t> generatedRandomArr;
    std::vector<engine::Ref<engine::Transform>> getItemsRef;
    std::vector<engine::Vector3> turnItemsLoca;

    void OnLevelInit();
    void OnLevelReset();
    // k entries: a random order of the lanes 0..n (a backward Fisher-Yates), repeated.
    static std::vector<int32_t> GenerateRandomArray(int32_t n, int32_t k);
    // The lanes of k placers from a given order of the three lanes.
    static std::vector<int32_t> CycleLanes(const std::vector<int32_t>& order, int32_t k);
    void AssignDodgeItems(int32_t count);
    void PlaceItemOnParent(engine::Transform& item, engine::Transform& newParent);
    static void ShuffleArray(std::vector<int32_t>& array);
};
