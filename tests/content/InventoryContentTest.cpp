// The shipped inventory content against the indices the code reads: every cell's unlock type fits
// its saved amount, the weapon records, the offer lists and the upgrade rows cover their rows; a
// missing or broken table file leaves the page empty, never out of step with the saved rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/localization/LocalizatorDataManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "flow/game/GameManager.h"
#include "flow/scenes/InventoryContent.h"
#include "minigames/traffic/pullover/PullOverScene.h"
#include "persistence/DataModel.h"
#include "progression/InventoryDataManager.h"
#include "progression/InventoryManager.h"
#include "progression/InventoryTabManager.h"
#include "services/ServicesFixture.h"

using ZeltaSDK::DataModel;
using Type = InventoryEnums::InventoryType;

namespace {

// Builds just the inventory page on an empty canvas instead of loading the main scene, so the
// tests see what BuildInventory makes of the shipped table.
class InventoryContentTest : public services_test::ServicesTest {
protected:
    InventoryContentTest() {
        auto& managers = world.CreateObject("Managers");
        // The game manager has to exist first, since BuildInventory takes it by reference.
        game = &managers.AddComponent<GameManager>();
        inventory = &MainSceneNew::BuildInventory(managers, engine::UIBuilder::CreateCanvas("Canvas").gameObject(), *game);
    }
    // Both pointers are borrowed: the components belong to objects in world.
    GameManager* game = nullptr;
    InventoryManager* inventory = nullptr;
};

TEST_F(InventoryContentTest, EveryCellsTypeFitsItsSavedAmount) {
    const auto& amounts = DataModel::InventoryAmounts().Value();
    ASSERT_EQ(inventory->inventoryTabs.size(), 4u);
    for (int32_t t = 0; t < 4; ++t) {
        const auto& tab = inventory->inventoryTabs[static_cast<size_t>(t)];
        const auto& row = *(*amounts)[static_cast<size_t>(t)];
        // Cells and saved amounts are matched by index alone, so the lengths must agree before the
        // loop reads both.
        ASSERT_EQ(tab.items.size(), row.size()) << "tab " << t;
        for (size_t i = 0; i < row.size(); ++i) {
            SCOPED_TRACE("tab " + std::to_string(t) + " item " + std::to_string(i));
            const Type type = tab.items[i].inventoryType;
            const int32_t amount = row[i];
            // Only items 10 and 11 of the officer and car tabs come as Included; the comparison
            // below also fails if any other cell has that type.
            const bool included = (t == 0 || t == 2) && (i == 10 || i == 11);
            EXPECT_EQ(type == Type::Included, included);
            if (i == 0) {
                EXPECT_EQ(amount, 0);  // owned from the start
            }
            // The amount is read according to the type, so each type has its own range. Gold
            // starts at 100 and diamonds end at 99, which keeps the two prices apart. Item 0 has
            // amount 0, which no type but Gold accepts here, so the first item of each tab must be
            // a Gold cell.
            switch (type) {
                case Type::Gold: EXPECT_TRUE(i == 0 || amount >= 100); break;
                case Type::Diamond: EXPECT_TRUE(amount > 0 && amount < 100); break;
                case Type::Video: EXPECT_TRUE(amount >= 1 && amount <= 5); break;
                case Type::Level: EXPECT_TRUE(amount >= 2 && amount <= 100); break;
                case Type::Included: EXPECT_EQ(amount, 0); break;
            }
            EXPECT_FALSE(tab.items[i].iconSprite.empty());
            EXPECT_TRUE(tab.items[i].item);
        }
    }
    // The three premium items of each tab lie inside its row.
    ASSERT_EQ(game->vipPremiumSkinItems.size(), 12u);
    for (size_t k = 0; k < 12; ++k)
        EXPECT_LT(game->vipPremiumSkinItems[k], static_cast<int32_t>(inventory->inventoryTabs[k / 3].items.size()));
    EXPECT_EQ(game->availableInventoryItems.size(), 46u);
    EXPECT_EQ(game->availableSkinTabMark.size(), 4u);
}

TEST_F(InventoryContentTest, WeaponRecordsAndHealthsCoverTheirRows) {
    InventoryDataManager& data = *inventory->inventoryDataManager.Get();
    // The four lists are parallel, one entry per gun, and the sizes are asserted because the loop
    // below indexes by gun.
    ASSERT_EQ(data.weaponData.size(), 12u);
    ASSERT_EQ(data.policeHealths.size(), 12u);
    ASSERT_EQ(data.gunCamPositions.size(), 12u);
    ASSERT_EQ(data.gun3DSelectedOutlines.size(), 12u);
    std::set<int32_t> ids;
    // The first of each family of three is that kind's basic weapon.
    const int32_t basic[] = {1, 3, 2, 4};
    for (size_t g = 0; g < 12; ++g) {
        SCOPED_TRACE("gun " + std::to_string(g));
        const Rescue::WeaponData& weapon = data.weaponData[g];
        EXPECT_TRUE(ids.insert(weapon.weaponID).second);
        // g / 3 is the family: guns 3, 4 and 5 are family 1 and must have type 3. Gun 3 itself has
        // weapon id 3, while 4 and 5 need ids from 6 up. Ids 1 to 4 are thus kept for the basic
        // weapons and 5 stays unused.
        EXPECT_EQ(static_cast<int32_t>(weapon.type), basic[g / 3]);
        if (g % 3 == 0) EXPECT_EQ(weapon.weaponID, basic[g / 3]);
        else EXPECT_GE(weapon.weaponID, 6);
        // Inside the cells' bars.
        EXPECT_GT(weapon.damage, 0);
        // Damage and ammunition may reach their limits, while the two times below must stay
        // strictly under theirs.
        EXPECT_LE(weapon.damage, 35);
        EXPECT_LE(weapon.maxAmmo, 55);
        EXPECT_LT(weapon.reFireDuration, 0.5f);
        EXPECT_LT(weapon.reloadSpeed, 1.6f);
    }
    for (float health : data.policeHealths) EXPECT_LE(health, 340.0f);
    // The icons are split over four lists by weapon kind; only their total is compared with the
    // number of guns.
    EXPECT_EQ(data.pistolSprt.size() + data.semigunSprt.size() + data.akmSprt.size() + data.shotgunSprt.size(), 12u);
}

TEST_F(InventoryContentTest, OfferListsAndUpgradeRowsCoverTheirTabs) {
    const auto offers = MainSceneNew::VideoOfferTable();
    ASSERT_EQ(offers.size(), 3u);
    for (size_t t = 0; t < offers.size(); ++t) {
        SCOPED_TRACE("offer tab " + std::to_string(t));
        // The position in the list must equal the type's value, so that a tab number can be used
        // directly as an index.
        EXPECT_EQ(static_cast<size_t>(offers[t].type), t);
        EXPECT_EQ(offers[t].whichIndex.size(), offers[t].sprites.size());
        EXPECT_FALSE(offers[t].whichIndex.empty());
        // Item 0 is owned from the start, so an offer begins at 1 and must stay inside the row.
        // The premium items of tab t are entries 3 * t to 3 * t + 2, for example 6 to 8 for the
        // cars.
        for (int32_t item : offers[t].whichIndex) {
            EXPECT_GT(item, 0);
            EXPECT_LT(item, MainSceneNew::kInventoryRowLengths[t]);
            // A premium item is owned already: offering it would give nothing.
            for (size_t k = 0; k < 3; ++k) EXPECT_NE(game->vipPremiumSkinItems[3 * t + k], item);
        }
    }
    // The pull-over shows the selected car: one patrol-car body per car of the row.
    EXPECT_EQ(Levels::PullOver::PullOverScene::kPoliceCarModels, MainSceneNew::kInventoryRowLengths[2]);

    // The shop's level index is the equipped item of the row: one level per item.
    const auto items = MainSceneNew::UpgradeTable();
    ASSERT_EQ(items.size(), 3u);
    // The upgrade table has an order of its own: car, policeman and dog correspond to inventory
    // rows 2, 0 and 1.
    const std::pair<UpgradeManager::UpgradeItemType, int32_t> rows[] = {
        {UpgradeManager::UpgradeItemType::Car, MainSceneNew::kInventoryRowLengths[2]},
        {UpgradeManager::UpgradeItemType::Policeman, MainSceneNew::kInventoryRowLengths[0]},
        {UpgradeManager::UpgradeItemType::Dog, MainSceneNew::kInventoryRowLengths[1]}};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(items[k].itemType, rows[k].first);
        EXPECT_EQ(static_cast<int32_t>(items[k].upgradeLevels.size()), rows[k].second);
        // Starts at 1 because each level is compared with the one before it. Equal prices fail
        // too.
        for (size_t level = 1; level < items[k].upgradeLevels.size(); ++level)
            EXPECT_GT(items[k].upgradeLevels[level].price, items[k].upgradeLevels[level - 1].price);
    }
}

// The emptiness is compared both ways: officers 0 and 7 must have a dark picture and every other
// item must not.
TEST_F(InventoryContentTest, OnlyTheFirstRunOfficersHaveADarkPicture) {
    // The first-run choice between officers 0 and 7 sets the skin colour; no other item has a dark one.
    for (size_t t = 0; t < inventory->inventoryTabs.size(); ++t)
        for (size_t i = 0; i < inventory->inventoryTabs[t].items.size(); ++i)
            EXPECT_EQ(inventory->inventoryTabs[t].items[i].iconDarkSprite.empty(), !(t == 0 && (i == 0 || i == 7)))
                << "tab " << t << " item " << i;
}

TEST_F(InventoryContentTest, AMissingBrokenOrOversizedTableLeavesThePageWithoutItsRows) {
    struct Case {
        const char* label;
        const char* text;  // nullptr: no file
        const char* log;
        // Cells expected to remain in tab 0: none when the table cannot be used, and 12 when only
        // the surplus cell is dropped.
        size_t officerCells;
    };
    // One officer cell too many: the saved rows have no amount for it.
    std::string thirteen = R"({"tabs": [{"cells": [)";
    // The comma goes before each cell except the first, which keeps the generated JSON valid, so
    // this case fails on the count and not on parsing.
    for (int i = 0; i < 13; ++i) thirteen += std::string(i ? "," : "") + R"({"type": 0, "icon": "x"})";
    thirteen += "]}]}";
    const Case cases[] = {
        {"missing", nullptr, "[Inventory] Inventory/Inventory is missing", 0},
        {"broken", R"({"tabs": [{"cells": [{"type": "gold"}]}]})", "[Inventory] Inventory/Inventory is unreadable", 0},
        {"thirteen officers", thirteen.c_str(), "lists 13 cells for tab 0 instead of 12", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case has its own folder, so the missing case cannot pick up a file written for
        // another one.
        const auto root = world.dataDir() / ("content_" + std::string(c.label));
        std::filesystem::create_directories(root / "Inventory");
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before BuildInventory reads it.
        if (c.text) std::ofstream(root / "Inventory" / "Inventory.json") << c.text;
        // The variable applies to the whole process. It is removed straight after the build so
        // that later tests do not read this folder.
        setenv("ZELTA_CONTENT_DIR", root.c_str(), 1);
        auto& managers = world.CreateObject(std::string("Managers_") + c.label);
        InventoryManager& page =
            MainSceneNew::BuildInventory(managers, engine::UIBuilder::CreateCanvas("Canvas").gameObject(), *game);
        unsetenv("ZELTA_CONTENT_DIR");
        EXPECT_TRUE(world.logs().Contains(c.log));
        ASSERT_EQ(page.inventoryTabs.size(), 4u);
        EXPECT_EQ(page.inventoryTabs[0].items.size(), c.officerCells);
        // The file with thirteen officers describes only one tab, so the other three are empty in
        // all the cases.
        for (size_t t = 1; t < 4; ++t) EXPECT_TRUE(page.inventoryTabs[t].items.empty());
        InventoryDataManager& data = *page.inventoryDataManager.Get();
        EXPECT_TRUE(data.weaponData.empty());
        EXPECT_TRUE(data.gunCamPositions.empty());
        // Nothing to offer or upgrade; the page's selection reads stay inside the empty rows.
        EXPECT_FALSE(data.GetWeaponData(0));
        // Selects item 7 of the empty gun tab. There is no result to compare; the step passes by
        // returning without reading outside the row.
        page.OnSelectEvent(3, 7, false);
    }
}

TEST_F(InventoryContentTest, TheTabNamesFollowALanguageChange) {
    auto& managers = world.CreateObject("LocalizedManagers");
    auto& localization = managers.AddComponent<LocalizatorDataManager>();
    // The language is set and applied before the page is built, so the names start out in English
    // whatever was saved before.
    DataModel::Language().SetValue(0);
    localization.ForceChangeLocalization();
    world.Step();
    InventoryManager& page = MainSceneNew::BuildInventory(managers, engine::UIBuilder::CreateCanvas("Canvas").gameObject(), *game);
    InventoryTabManager& tabs = *page.tabManager.Get();
    tabs.Init(0);
    // Reads the captions afresh on each call, so the same lambda serves before and after the
    // change.
    const auto names = [&] {
        std::vector<std::string> shown;
        for (const auto& button : tabs.tabButtons) shown.push_back(button.nameTxt);
        return shown;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"OFFICERS", "DOGS", "CARS", "GUNS"}));
    DataModel::Language().SetValue(2);  // French
    localization.ForceChangeLocalization();
    // The page is neither rebuilt nor initialised again: the existing tab buttons must have taken
    // over the new texts by the end of this step.
    world.Step();
    EXPECT_EQ(names(), (std::vector<std::string>{"AGENTS", "CHIENS", "VOITURES", "ARMES"}));
}

}  // namespace
