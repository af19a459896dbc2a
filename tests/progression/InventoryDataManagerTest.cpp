// The inventory's owned states as plain data operations: premium items, writes and bad indices.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "flow/game/GameManager.h"
#include "persistence/DataModel.h"
#include "progression/InventoryDataManager.h"
#include "services/ServicesFixture.h"
#include "support/ProcessReset.h"

using ZeltaSDK::DataModel;

namespace {

class InventoryDataManagerTest : public services_test::ServicesTest {
protected:
    InventoryDataManagerTest() {
        engine::PlayerPrefs::Open(world.dataDir());
        zelta::testsupport::ForgetSavedState();
    }
};

TEST_F(InventoryDataManagerTest, StatesAreStoredPremiumItemsAlwaysOwnedAndBadIndicesChangeNothing) {
    EXPECT_TRUE(InventoryDataManager::GetSkinItemState(1, 0));
    EXPECT_FALSE(InventoryDataManager::GetSkinItemState(1, 4));
    InventoryDataManager::SetSkinItemState(1, 4, true);
    EXPECT_TRUE(InventoryDataManager::GetSkinItemState(1, 4));
    zelta::testsupport::ForgetSavedState();
    EXPECT_TRUE(DataModel::InventoryStates().Item(1, 4));
    InventoryDataManager::SetSkinItemState(1, 4, false);
    EXPECT_FALSE(DataModel::InventoryStates().Item(1, 4));

    // Premium items count as owned whatever is stored; without a game manager only the store counts.
    EXPECT_FALSE(InventoryDataManager::GetSkinItemState(2, 7));
    auto& game = world.CreateObject("Game").AddComponent<GameManager>();
    game.vipPremiumSkinItems = {3, 6, 8, 1, 3, 6, 3, 7, 11, 4, 8, 10};
    EXPECT_TRUE(InventoryDataManager::GetSkinItemState(2, 7));
    EXPECT_FALSE(DataModel::InventoryStates().Item(2, 7));
    EXPECT_FALSE(InventoryDataManager::GetSkinItemState(2, 6));

    // Outside the stored rows (dogs have 10): logged, nothing written, read as not owned.
    const auto before = DataModel::InventoryStates().Item(1);
    const std::vector<bool> stored = *before;
    for (auto [tab, item] : std::vector<std::pair<int, int>>{{1, 10}, {1, -1}, {4, 0}, {-1, 0}}) {
        SCOPED_TRACE(std::to_string(tab) + "/" + std::to_string(item));
        world.logs().Clear();
        InventoryDataManager::SetSkinItemState(tab, item, true);
        EXPECT_FALSE(InventoryDataManager::GetSkinItemState(tab, item));
        EXPECT_TRUE(world.logs().Contains("is not in the saved inventory"));
    }
    EXPECT_EQ(*DataModel::InventoryStates().Item(1), stored);
}

}  // namespace
