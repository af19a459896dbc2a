/*
 * Looks up the item's name by ItemID, not by ItemName, and switches all its outlines together,
 * skipping the references that are empty.
 */
#include "minigames/shared/handsearch/SearchObject.h"

#include "core/localization/Localizator.h"
#include "engine/render/Outline.h"

namespace HandSearch {

std::string SearchObject::GetItemName() const { return Localizator::Localize(ItemID, ""); }

void SearchObject::ActivateOutline() {
    for (auto& outline : itemOutline)
        if (outline) outline->SetEnabled(true);
}

void SearchObject::DeActivateOutline() {
    for (auto& outline : itemOutline)
        if (outline) outline->SetEnabled(false);
}

}  // namespace HandSearch
