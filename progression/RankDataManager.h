#pragma once
// Grants a reached rank's gifts, once per rank: gold and diamonds with their bar fly-ins on the
// main page, skins into the inventory, then the rank-up ceremony is queued and the rank recorded.
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "progression/RankManager.h"

class InventoryDataManager;
class MainPageManager;

class RankDataManager : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<InventoryDataManager> inventoryDataManager;
    engine::Ref<MainPageManager> mainPage;  // the scene's main page when not set

    // Bound to RankManager.onCheckEvent.
    void OnOpenEvent(const std::vector<RankManager::Gift>& gifts, int32_t index);

private:
    void FlyGiftBars(int32_t gold, int32_t diamonds);
};
