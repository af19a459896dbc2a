/*
 * Copies the inventory screen's state onto the page's texts and objects, once per late update and
 * in one direction only. Nothing here writes back to the screen or its tab manager. Balances,
 * purchase button and tab buttons are taken as the screen has them, while the preview caption is
 * worked out here from the selected tab and item. Each target is a reference that is checked
 * first, so a part that is not bound is skipped.
 */
#include "flow/scenes/InventoryPageView.h"

#include <string>

#include "core/localization/Localizator.h"
#include "progression/InventoryManager.h"
#include "progression/InventoryTabManager.h"
#include "services/telemetry/InventoryItemsBaseMap.h"

namespace MainSceneNew {

namespace {

constexpr int32_t kTextDiamonds = 701;
constexpr int32_t kTextGold = 925;

}  // namespace

using engine::GameObject;

void InventoryPageView::LateUpdate() {
    InventoryManager* inventory = screen.Get();
    if (!inventory) return;
    // The views pair with the tab records by position, and the loop stops at the shorter list.
    if (InventoryTabManager* tabs = inventory->tabManager.Get())
        for (size_t t = 0; t < tabViews.size() && t < tabs->tabButtons.size(); ++t) {
            const auto& record = tabs->tabButtons[t];
            if (auto* text = tabViews[t].label.Get()) text->SetText(record.nameTxt);
            if (GameObject* lock = tabViews[t].lock.Get()) lock->SetActive(record.lockShown);
            if (GameObject* line = tabViews[t].underline.Get())
                line->SetActive(tabs->SelectedTabIndex() == static_cast<int32_t>(t));
        }
    if (auto* text = gold.Get()) text->SetText(inventory->goldStoreText);
    if (auto* text = diamonds.Get()) text->SetText(inventory->diaStoreText);
    const auto& button = inventory->purchase;
    if (GameObject* object = purchase.Get()) object->SetActive(button.shown);
    // The first flag set wins, in the order gold, diamond, video; with none set the label is
    // emptied.
    if (auto* text = purchaseLabel.Get())
        text->SetText(button.gold ? button.goldText + " " + Localizator::Localize(kTextGold, "GOLD")
                      : button.diamond ? button.diamondText + " " + Localizator::Localize(kTextDiamonds, "DIAMONDS")
                      : button.video   ? button.videoText
                                       : "");
    // The previewed model is 3D; its tab's name and its place in the tab stand in on the page
    // (the item ids are the analytics' names, not the player's).
    const int32_t tab = inventory->lastSelectedIndex;
    if (auto* text = preview.Get()) {
        // A fake index of zero or more takes precedence over the tab's own selection; a tab
        // outside the list gives -1, which leaves the caption empty.
        const int32_t fake = inventory->FakeIndex(tab);
        const int32_t shown = fake >= 0 ? fake
                              : tab >= 0 && tab < static_cast<int32_t>(inventory->inventoryTabs.size())
                                  ? inventory->inventoryTabs[static_cast<size_t>(tab)].selectedIndex
                                  : -1;
        const auto& names = InventoryItemsBaseMap::MapValue();
        InventoryTabManager* tabs = inventory->tabManager.Get();
        // These checks guard both lookups by tab. The place is shown counting from one: index 2 of
        // a tab named DOGS reads "DOGS 3".
        const bool known = tabs && tab >= 0 && tab < 4 && static_cast<size_t>(tab) < tabs->tabButtons.size() &&
                           shown >= 0 && shown < static_cast<int32_t>(names[static_cast<size_t>(tab)].size());
        text->SetText(known ? tabs->tabButtons[static_cast<size_t>(tab)].nameTxt + " " + std::to_string(shown + 1) : "");
    }
}

}  // namespace MainSceneNew
