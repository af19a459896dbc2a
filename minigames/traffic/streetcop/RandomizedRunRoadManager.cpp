/*
 * Fills the chase road with obstacles at level start and puts them back at reset. OnLevelInit
 * deals a lane to each placer, shuffles the three obstacle lists and lets AssignDodgeItems draw
 * from them. The placed obstacles and their former positions are kept in two parallel lists, which
 * OnLevelReset needs, so a reset has to come between two starts.
 */
#include "minigames/traffic/streetcop/RandomizedRunRoadManager.h"

#include <utility>

#include "core/pelko/PelkoUtils.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

void RandomizedRunRoadManager::OnLevelInit() {
    if (myItemPlacerParents.empty())
        for (size_t i = 0; i < transform().childCount(); ++i) myItemPlacerParents.emplace_back(transform().GetChild(i));
    const auto k = static_cast<int32_t>(myItemPlacerParents.size());
    generatedRandomArr = GenerateRandomArray(2, k);
    MoreUtils::PelkoUtils::Shuffle(leftItems);
    MoreUtils::PelkoUtils::Shuffle(midItems);
    MoreUtils::PelkoUtils::Shuffle(rightItems);
    AssignDodgeItems(k);
}

void RandomizedRunRoadManager::OnLevelReset() {
    for (size_t i = 0; i < getItemsRef.size(); ++i)
        if (auto* item = getItemsRef[i].Get()) {
            item->gameObject().SetActive(false);
            // An obstacle's resting position doubles as its lane offset. Left at its road
            // position, it would be offset from there on the next placement.
            if (i < turnItemsLoca.size()) item->SetPosition(turnItemsLoca[i]);
        }
    getItemsRef.clear();
    turnItemsLoca.clear();
}

void RandomizedRunRoadManager::ShuffleArray(std::vector<int32_t>& array) {
    engine::RandomSource random(static_cast<int32_t>(engine::Random::Shared().NextUInt()));
    // The upper bound i + 1 is exclusive, so an element can also stay where it is.
    for (int32_t i = static_cast<int32_t>(array.size()) - 1; i >= 1; --i)
        std::swap(array[static_cast<size_t>(i)], array[static_cast<size_t>(random.Range(0, i + 1))]);
}

std::vector<int32_t> RandomizedRunRoadManager::GenerateRandomArray(int32_t n, int32_t k) {
    std::vector<int32_t> order;
    for (int32_t lane = 0; lane <= n; ++lane) order.push_back(lane);
    ShuffleArray(order);
    return CycleLanes(order, k);
}

std::vector<int32_t> RandomizedRunRoadManager::CycleLanes(const std::vector<int32_t>& order, int32_t k) {
    std::vector<int32_t> lanes;
    if (order.empty()) return lanes;
    // The order {2, 0, 1} with k = 5 gives 2, 0, 1, 2, 0: neighbouring placers never share a lane,
    // and each run of three uses all of them.
    for (int32_t i = 0; i < k; ++i) lanes.push_back(order[static_cast<size_t>(i) % order.size()]);
    return lanes;
}

void RandomizedRunRoadManager::AssignDodgeItems(int32_t count) {
    getItemsRef.clear();
    turnItemsLoca.clear();
    // One cursor per lane, so an obstacle is drawn at most once; a lane that runs out leaves its
    // placer empty.
    size_t next[3] = {0, 0, 0};
    std::vector<engine::Ref<engine::Transform>>* lists[3] = {&leftItems, &midItems, &rightItems};
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(generatedRandomArr.size()); ++i) {
        const int32_t lane = generatedRandomArr[static_cast<size_t>(i)];
        auto* placer = myItemPlacerParents[static_cast<size_t>(i)].Get();
        auto& list = *lists[lane];
        if (!placer || next[lane] >= list.size() || static_cast<size_t>(lane) >= placer->childCount()) {
            engine::Debug::LogError("RandomizedRunRoadManager: placer " + std::to_string(i) + " has no obstacle for lane " +
                                    std::to_string(lane) + "; it stays empty.");
            continue;
        }
        auto* item = list[next[lane]++].Get();
        if (!item) continue;
        // Saved before the move and pushed together with the item below, after the null check, so
        // both lists keep the same indices.
        turnItemsLoca.push_back(item->position());
        PlaceItemOnParent(*item, *placer->GetChild(static_cast<size_t>(lane)));
        getItemsRef.emplace_back(item);
        item->gameObject().SetActive(true);
    }
}

void RandomizedRunRoadManager::PlaceItemOnParent(engine::Transform& item, engine::Transform& newParent) {
    // Obstacles are authored around the origin: their position is an offset from the lane point.
    item.SetPosition(newParent.TransformPoint(item.position()));
}
