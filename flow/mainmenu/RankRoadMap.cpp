/*
 * Every show reads the saved league, lights the badges up to it, moves the shine and closes any
 * open name. Taps then work on the names alone, with lastOpenedName remembering the open one, or
 * -1 for none.
 */
#include "flow/mainmenu/RankRoadMap.h"

#include <algorithm>
#include <string>

#include "core/runtime/ZeltaLogger.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "persistence/DataModel.h"

void RankRoadMap::OnEnable() { Refresh(); }

void RankRoadMap::Refresh() {
    const int32_t lig = ZeltaSDK::DataModel::WhichLig().Value();
    // Clamped to the last badge: league 7 with 5 badges lights indexes 0 to 4. An empty list gives
    // -1 and the loop does not run. Badges beyond this keep the colour they have.
    const int32_t lit = std::min(lig, static_cast<int32_t>(ranks.size()) - 1);
    for (int32_t i = 0; i <= lit; ++i)
        if (engine::Image* image = ranks[static_cast<size_t>(i)].Get()) image->color = engine::Color(1, 1, 1, 1);
    for (size_t i = 0; i < shines.size(); ++i)
        if (engine::GameObject* shine = shines[i].Get()) shine->SetActive(static_cast<int32_t>(i) == lig);
    HideNames();
}

void RankRoadMap::HideNames() {
    for (const auto& name : rankNames)
        if (engine::GameObject* label = name.Get()) label->SetActive(false);
    lastOpenedName = -1;
}

void RankRoadMap::ShowNameButtonEVENT(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(rankNames.size())) {
        Zelta::Utils::ZeltaLogger::LogWarning("RankRoadMap: no league name " + std::to_string(index) + ".", this);
        return;
    }
    engine::GameObject* label = rankNames[static_cast<size_t>(index)].Get();
    // The label's own state is checked too, so a name hidden by other means opens on the next tap.
    const bool shownNow = label && label->activeSelf();
    if (index == lastOpenedName && shownNow) {
        HideNames();
        return;
    }
    for (size_t i = 0; i < rankNames.size(); ++i)
        if (engine::GameObject* other = rankNames[i].Get()) other->SetActive(static_cast<int32_t>(i) == index);
    lastOpenedName = index;
}
