/*
 * Switches every entry of the two insignia lists on or off by comparing its position with the
 * stored rank. The index is read only when ApplyValue runs, so a rank change on an already enabled
 * model needs another ApplyValue call to show.
 */
#include "progression/Rank3DHelper.h"

#include <cstddef>

#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "persistence/DataModel.h"

namespace {

// Only the entry at `index` shows (none outside the list); a missing entry is skipped.
void OpenOne(const std::vector<engine::Ref<engine::GameObject>>& set, int index) {
    for (size_t i = 0; i < set.size(); ++i)
        if (engine::GameObject* object = set[i].Get()) object->SetActive(static_cast<int>(i) == index);
}

}  // namespace

void Rank3DHelper::OnEnable() {
    ApplyValue();
    // The scale is set outright, not multiplied, so enabling the model again leaves 1.25 rather
    // than 1.5625.
    for (auto* side : {&parentL, &parentR})
        for (const auto& holder : *side)
            if (engine::GameObject* object = holder.Get()) object->transform().SetLocalScale(engine::Vector3(1.25f, 1.25f, 1.25f));
}

void Rank3DHelper::ApplyValue() {
    const int rank = ZeltaSDK::DataModel::RankIndex().Value();
    OpenOne(itemsL, rank);
    OpenOne(itemsR, rank);
}

// The insignia stay hidden only until the next ApplyValue, which enabling the model also runs.
void Rank3DHelper::CloseSelected(bool left, bool right) {
    if (left)
        for (const auto& item : itemsL)
            if (engine::GameObject* object = item.Get()) object->SetActive(false);
    if (right)
        for (const auto& item : itemsR)
            if (engine::GameObject* object = item.Get()) object->SetActive(false);
}

engine::Transform* Rank3DHelper::GetItemR(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= itemsR.size()) return nullptr;
    // An entry whose object is not set or is gone gives null too, so callers must check even for a
    // valid rank.
    engine::GameObject* object = itemsR[static_cast<size_t>(index)].Get();
    return object ? &object->transform() : nullptr;
}
