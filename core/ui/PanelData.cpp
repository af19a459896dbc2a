/*
 * Shows either the unlocked or the locked panel, and separately a selection mark; a reference that
 * is not set is skipped.
 */
#include "core/ui/PanelData.h"

#include "engine/objects/GameObject.h"

namespace ZeltaSDK::UI {

void PanelData::OpenPanel(bool value) {
    if (auto* open = unlockedPanel.Get()) open->SetActive(value);
    if (auto* locked = lockedPanel.Get()) locked->SetActive(!value);
}

void PanelData::SetSelected(bool value) {
    if (auto* mark = selected.Get()) mark->SetActive(value);
}

}  // namespace ZeltaSDK::UI
