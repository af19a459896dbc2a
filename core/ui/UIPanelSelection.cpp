/*
 * Resolves the looks of the entries from their parents' children on waking, then lets callers
 * unlock or mark entries by index. Awake comes first, since it fills the references that opening
 * and marking work on.
 */
#include "core/ui/UIPanelSelection.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"

namespace ZeltaSDK::UI {

void UIPanelSelection::Awake() {
    for (size_t i = 0; i < contentData.size(); ++i) {
        PanelData& data = contentData[i];
        engine::GameObject* parent = data.parent.Get();
        // An entry that fails here keeps its references as they were, and the later entries are
        // still filled.
        if (!parent || parent->childCount() < 3) {
            engine::Debug::LogError("UIPanelSelection: entry " + std::to_string(i) + " needs three children.", this);
            continue;
        }
        data.unlockedPanel = parent->GetChild(0);
        data.lockedPanel = parent->GetChild(1);
        data.selected = parent->GetChild(2);
    }
    if (!contentData.empty()) contentData.front().SetSelected(true);
}

bool UIPanelSelection::ValidEntry(int32_t value) const {
    if (value >= 0 && static_cast<size_t>(value) < contentData.size()) return true;
    engine::Debug::LogWarning("UIPanelSelection: there is no entry " + std::to_string(value) + ".", this);
    return false;
}

void UIPanelSelection::OpenObject(int32_t value) {
    if (ValidEntry(value)) contentData[value].OpenPanel(true);
}

void UIPanelSelection::ChangeSelection(int32_t value) {
    // A bad index leaves before the loop, so the present mark survives; the loop would otherwise
    // clear them all.
    if (!ValidEntry(value)) return;
    for (size_t i = 0; i < contentData.size(); ++i) contentData[i].SetSelected(static_cast<int32_t>(i) == value);
}

}  // namespace ZeltaSDK::UI
