/*
 * Builds the inventory's bar of four tabs and ties it to the screen in both directions: the screen
 * gets the tab manager, and the manager's click event calls the screen. Each tab gets a button
 * with a lock, an underline and a mark, all hidden at first, plus a record in the tab manager. The
 * views returned let the page view refresh labels, locks and underlines later.
 */
#include "flow/scenes/InventoryContentParts.h"

#include <string>

#include "core/localization/LocalizatorDataManager.h"
#include "core/scenekit/SceneWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/game/GameManager.h"
#include "progression/InventoryManager.h"
#include "progression/InventoryTabManager.h"

namespace MainSceneNew::InventoryParts {

using engine::GameObject;
using namespace Widgets;

std::vector<InventoryPageView::TabView> BuildTabBar(GameObject& managers, GameObject& page, InventoryManager& inventory,
                                                    GameManager& game) {
    GameObject& bar = Panel(page, "InventoryTabs", {960, 110}, {0, 480}, true);
    auto& tabs = bar.AddComponent<InventoryTabManager>();
    inventory.tabManager = tabs;
    // The tab names' text ids, with their English (kTabNames) as the fallback.
    constexpr int32_t kTabNameIds = 2460;
    std::vector<InventoryPageView::TabView> tabViews;
    // The click handlers hold a checked reference, so a click after the manager is gone does
    // nothing.
    engine::Ref<InventoryTabManager> tabsRef(tabs);
    for (int32_t t = 0; t < 4; ++t) {
        // Centres fall at -360, -120, 120 and 360; with buttons 230 wide that leaves gaps of 10.
        auto& button = AddButton(bar, "TabButton" + std::to_string(t), {230, 100}, {-360.0f + 240.0f * t, 0});
        button.onClick.AddPersistentListener([tabsRef, t] {
            if (tabsRef) tabsRef->OnButtonClick(t);
        });
        auto& lock = AddImage(button.gameObject(), "Lock", "tab_lock", {50, 50}, {90, 30});
        lock.gameObject().SetActive(false);
        auto& underline = AddImage(button.gameObject(), "Underline", "tab_select_underline", {200, 8}, {0, -46});
        underline.gameObject().SetActive(false);
        // Pushed in the same order as the records below, because the page view matches the two by
        // index.
        tabViews.push_back({LabelOf(button), lock.gameObject(), underline.gameObject()});
        // Something of this tab is affordable now.
        auto& mark = AddImage(button.gameObject(), "Mark", "tab_mark", {30, 30}, {-95, 35});
        mark.gameObject().SetActive(false);
        game.availableSkinTabMark.emplace_back(mark.gameObject());
        InventoryTabManager::TabButton record;
        record.name = kTabNames[static_cast<size_t>(t)];
        // The ids run on from the base in tab order, so the last tab, GUNS, takes 2463.
        record.localID = kTabNameIds + t;
        record.hasLock = true;
        tabs.tabButtons.push_back(record);
    }
    engine::Ref<InventoryManager> screen(inventory);
    tabs.onTabClickEvent = [screen](int32_t index) {
        if (screen) screen->OnTabSelectEvent(index);
    };
    // The tab names follow a language change.
    if (auto* localization = managers.GetComponent<LocalizatorDataManager>())
        localization->relocalizeHolders.emplace_back(bar);
    return tabViews;
}

}  // namespace MainSceneNew::InventoryParts
