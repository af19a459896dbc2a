/*
 * Builds the four item pages and fills them with cells from the shipped tables. Each cell is a
 * button carrying both the item component, which takes the click, and a view that holds the cell's
 * pictures and texts. The same item component then goes into two lists: its tab's contents in the
 * inventory manager and the game manager's list across all tabs. Tabs and cells are appended in
 * index order, so their positions in a tab's list match the table rows.
 */
#include "flow/scenes/InventoryContentParts.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "flow/game/GameManager.h"
#include "flow/scenes/InventoryCellView.h"
#include "progression/InventoryManager.h"
#include "progression/PanelArrange.h"

namespace MainSceneNew::InventoryParts {

namespace {

using Type = InventoryEnums::InventoryType;

// The badges every cell carries, one per unlock type.
std::vector<InventoryItem::InventoryBottomLayout> Badges() {
    // The second field is the unlock type the badge stands for, and the third is its background
    // sprite.
    return {
        {"Gold", Type::Gold, "cell_gold_bg", false, "", "", ""},
        {"Diamond", Type::Diamond, "cell_diamond_bg", false, "", "", ""},
        {"Video", Type::Video, "cell_video_bg", false, "", "", " x"},
        {"Level", Type::Level, "cell_level_bg", false, "", "", ""},
    };
}

}  // namespace

using engine::GameObject;
using engine::UIBuilder;
using namespace Widgets;

// Tabs are appended to the inventory, so its list should be empty beforehand for a tab's position
// to equal its number.
void BuildTabPages(GameObject& page, const InventoryTables& tables, InventoryManager& inventory, GameManager& game) {
    // The tab pages side by side, one screen width apart; the shown one is brought to the centre.
    GameObject& pages = UIBuilder::CreateElement(page, "TabPages", {960, 900}, {0, -40});
    pages.AddComponent<PanelArrange>();
    inventory.tabPages = UIBuilder::Rect(pages);
    for (int32_t t = 0; t < 4; ++t) {
        InventoryManager::Inventory2D tab;
        tab.name = kTabNames[static_cast<size_t>(t)];
        // Only the first tab, OFFICERS, has the health feature and only the last, GUNS, the gun
        // feature.
        tab.healthFeature = t == 0;
        tab.gunFeature = t == 3;
        tab.hasEffect = true;
        // The camera moves two units along x per tab: -3, -1, 1, 3.
        tab.camPos = engine::Vector3(-3.0f + 2.0f * static_cast<float>(t), 1.6f, 2.5f);
        GameObject& grid = Panel(pages, "InventoryTab" + std::to_string(t), {960, 900}, {0, 0}, t == 0);
        tab.parentObj = grid;
        const std::vector<InventoryTables::Cell> noCells;
        // A tab the tables don't have gets an empty page. The empty list is a named local, so the
        // reference stays valid for the whole pass.
        const auto& cells = static_cast<size_t>(t) < tables.tabs.size() ? tables.tabs[static_cast<size_t>(t)].cells : noCells;
        // The saved rows hold as many items as a tab has: a cell past them could never be owned.
        const int32_t count = std::min(static_cast<int32_t>(cells.size()), kInventoryRowLengths[static_cast<size_t>(t)]);
        // A wrong length is logged but does not stop the build: extra cells are dropped, and a
        // short list gives just the cells it has.
        if (static_cast<int32_t>(cells.size()) != kInventoryRowLengths[static_cast<size_t>(t)])
            engine::Debug::LogError(fmt::format("[Inventory] {} lists {} cells for tab {} instead of {}", InventoryTables::kResource,
                                                cells.size(), t, kInventoryRowLengths[static_cast<size_t>(t)]));
        for (int32_t i = 0; i < count; ++i) {
            const InventoryTables::Cell& cellRecord = cells[static_cast<size_t>(i)];
            // Three cells to a row, filled left to right and then downwards. Cell 4 is column 1 of
            // row 1, so it lands at x 0, y 140.
            const float x = -320.0f + 320.0f * static_cast<float>(i % 3);
            const float y = 360.0f - 220.0f * static_cast<float>(i / 3);
            auto& button = AddButton(grid, "Cell" + std::to_string(i), {300, 200}, {x, y});
            GameObject& cellObject = button.gameObject();
            auto& cell = cellObject.AddComponent<InventoryItem>();
            cell.inventoryBottomLayouts = Badges();
            // The listener keeps a checked reference, so a click does nothing once the cell is
            // gone.
            engine::Ref<InventoryItem> cellRef(cell);
            button.onClick.AddPersistentListener([cellRef] {
                if (cellRef) cellRef->OnButtonClick();
            });
            auto& view = cellObject.AddComponent<InventoryCellView>();
            view.cell = cell;
            const std::string& icon = cellRecord.icon;
            view.icon = AddImage(cellObject, "Icon", icon, {140, 140}, {0, 20});
            view.badge = AddText(cellObject, "Badge", {280, 50}, {0, -70});
            view.status = AddText(cellObject, "Status", {280, 40}, {0, 75});
            auto& marker = AddImage(cellObject, "Marker", "cell_buy_ready", {40, 40}, {120, 70});
            // Marker and frame start hidden; the view keeps their objects so they can be switched
            // later.
            marker.gameObject().SetActive(false);
            view.marker = marker.gameObject();
            auto& frame = AddImage(cellObject, "SelectedBorder", "cell_select_frame", {300, 200}, {0, 0});
            frame.gameObject().SetActive(false);
            view.frame = frame.gameObject();
            InventoryManager::InventoryItemContent content;
            content.item = cell;
            content.inventoryType = cellRecord.type;
            content.iconSprite = icon;
            content.iconDarkSprite = cellRecord.darkIcon;
            // The tabs before GUNS have a 3D object for their items; the guns do not.
            content.hasObj3D = t != 3;
            tab.items.push_back(content);
            game.availableInventoryItems.emplace_back(cell);
        }
        // Moved only after the last cell is in, since the local tab is not usable for its contents
        // afterwards.
        inventory.inventoryTabs.push_back(std::move(tab));
    }
}

}  // namespace MainSceneNew::InventoryParts
