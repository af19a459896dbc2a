/*
 * Picks one road variant from the saved level counter, shuffles its child pieces and lays the
 * first few end to end along local z. After that, OnPlacedRoads takes the next piece of the
 * shuffled ring and puts it at the front. loadedIndex is both the ring cursor and the distance, so
 * it must restart together with the piece list.
 */
#include "minigames/traffic/carplate/RoadPlacementSystemManager.h"

#include "core/timers/MHelper.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "persistence/DataModel.h"

RoadPlacementSystemManager* RoadPlacementSystemManager::Instance() { return instance_.Get(); }

void RoadPlacementSystemManager::OnDestroy() {
    if (instance_.Get() == this) instance_ = {};
}

void RoadPlacementSystemManager::OnLevelInit() {
    if (!instance_) instance_ = engine::Ref<RoadPlacementSystemManager>(this);
    loadedIndex = 0;
    roadTransforms.clear();
    const int32_t count = static_cast<int32_t>(roadHolders.size());
    if (count == 0) {
        engine::Debug::LogError("[CarPlate] no road variants", this);
        return;
    }
    for (auto& holder : roadHolders)
        if (holder) holder->gameObject().SetActive(false);
    const int32_t counter = ZeltaSDK::DataModel::CarPlateSearchLevelData().Value();
    // The double modulo keeps the index in range for a negative counter too: with 3 variants, 7
    // gives 1 and -1 gives 2.
    engine::Transform* chosen = roadHolders[static_cast<size_t>(((counter % count) + count) % count)].Get();
    if (!chosen) return;
    chosen->gameObject().SetActive(true);
    for (size_t i = 0; i < chosen->childCount(); ++i) roadTransforms.emplace_back(chosen->GetChild(i));
    MHelper::ShuffleArray(roadTransforms);
    for (int i = 0; i < kPlacedAtStart; ++i) OnPlacedRoads();
}

void RoadPlacementSystemManager::OnPlacedRoads() {
    if (roadTransforms.empty()) return;
    // With 8 pieces and zForward 30, loadedIndex 8 wraps to piece 0 and puts it at z 240.
    const size_t index = static_cast<size_t>(loadedIndex) % roadTransforms.size();
    if (engine::Transform* piece = roadTransforms[index].Get())
        piece->SetLocalPosition({0.0f, 0.0f, zForward * static_cast<float>(loadedIndex)});
    ++loadedIndex;
}
