/*
 * Copies one cell's state to its widgets on each LateUpdate and localizes the words again every
 * time, so a language change shows; unset widgets are skipped.
 */
#include "flow/scenes/InventoryCellView.h"

#include <string>

#include "core/localization/Localizator.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using Type = InventoryEnums::InventoryType;

constexpr int32_t kTextEquipped = 7400;
constexpr int32_t kTextOwned = 7401;
constexpr int32_t kTextLevelShort = 7402;

// The level badge's word, in the language shown now (the badge's amount is made once).
std::string LevelWord(const InventoryItem& item) {
    // The first shown layout decides alone: a Level layout behind another shown one adds no word,
    // and with none shown the result is empty.
    for (const auto& layout : item.inventoryBottomLayouts)
        if (layout.shown) return layout.inventoryType == Type::Level ? Localizator::Localize(kTextLevelShort, "Lvl.") + " " : "";
    return {};
}

}  // namespace

void InventoryCellView::LateUpdate() {
    InventoryItem* item = cell.Get();
    if (!item) return;
    if (GameObject* border = frame.Get()) border->SetActive(item->isSelected);
    if (engine::Image* image = icon.Get()) image->sprite = item->iconImg;
    if (engine::UIText* text = badge.Get()) text->SetText(LevelWord(*item) + item->BadgeText());
    if (GameObject* mark = marker.Get()) mark->SetActive(item->isUnlocked);
    // Selection wins over ownership: an owned, selected item reads EQUIPPED, and one with neither
    // shows nothing.
    if (engine::UIText* text = status.Get())
        text->SetText(item->isSelected ? Localizator::Localize(kTextEquipped, "EQUIPPED")
                                       : (item->state ? Localizator::Localize(kTextOwned, "OWNED") : ""));
}

}  // namespace MainSceneNew
