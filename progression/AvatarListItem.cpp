/*
 * Fills one cell with its picture, index and click handler, and shows the lock unless the stored
 * ownership list, avatars or frames as isAvatar says, marks that index as owned.
 */
#include "progression/AvatarListItem.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "persistence/DataModel.h"

using ZeltaSDK::DataModel;

void AvatarListItem::Init(const std::string& sprite, std::function<void(int32_t)> callback, int32_t cellIndex,
                          bool isAvatar) {
    if (engine::Image* icon = iconImg.Get()) icon->sprite = sprite;
    onButtonClick = std::move(callback);
    index = cellIndex;
    const auto& unlocked = isAvatar ? DataModel::UnlockedAvatars() : DataModel::UnlockedFrames();
    const auto& states = unlocked.Value();
    // A cell past the stored list has no owner record: it stays locked.
    const bool owned = states && cellIndex >= 0 && cellIndex < static_cast<int32_t>(states->size()) &&
                       (*states)[static_cast<size_t>(cellIndex)];
    if (engine::GameObject* lock = locked.Get()) lock->SetActive(!owned);
}

void AvatarListItem::OnButtonClick() {
    // Without a handler, as before Init, a click does nothing.
    if (onButtonClick) onButtonClick(index);
}
