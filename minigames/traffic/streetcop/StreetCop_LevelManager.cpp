/*
 * Starts and closes one street layout. OnLevelInit switches the layout object on, resolves the
 * items' level-item components, counts the NPCs, starts the items in editor order and then builds
 * levelNpcs in walking order. Texts or car infos are handed out last, after the items' own start.
 * The count comes before the items start because StreetCop_UIManager, itself a level item, sizes
 * its slot record from getCharCount in its OnLevelInit. OnLevelReset works on the same resolved
 * components.
 */
#include "minigames/traffic/streetcop/StreetCop_LevelManager.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "minigames/traffic/carticket/CarDefinition.h"
#include "minigames/traffic/streetcop/CamController.h"
#include "minigames/traffic/streetcop/CharController.h"
#include "minigames/traffic/streetcop/NpcController.h"

namespace CopPatrol {

namespace {
NpcControllerBase* NpcOf(const engine::Ref<engine::GameObject>& item) {
    auto* object = item.Get();
    return object ? object->GetComponent<NpcControllerBase>() : nullptr;
}
PelkoInterfaces::ILevelItem* LevelItemOf(const engine::Ref<engine::Component>& component) {
    return dynamic_cast<PelkoInterfaces::ILevelItem*>(component.Get());
}
}  // namespace

int32_t StreetCop_LevelManager::NpcBlockStart() const {
    const auto count = static_cast<int32_t>(levelItems.size());
    // The size is tested before the index, so a layout with fewer than four items is not read past
    // its end.
    if (count > kNpcBlockStart && NpcOf(levelItems[kNpcBlockStart])) return kNpcBlockStart;
    if (count > kNpcBlockStart + 1 && NpcOf(levelItems[kNpcBlockStart + 1])) return kNpcBlockStart + 1;
    return -1;
}

void StreetCop_LevelManager::OnLevelInit() {
    instance_ = this;
    if (auto* level = myLevel.Get()) level->SetActive(true);
    // The components are looked up on the first start only; a replay of the layout reuses the
    // list.
    if (ilevelItems.empty())
        for (const auto& item : levelItems) {
            auto* object = item.Get();
            auto* levelItem = object ? object->GetComponent<PelkoInterfaces::ILevelItem>() : nullptr;
            if (!levelItem)
                engine::Debug::LogError("StreetCop_LevelManager: item '" + (object ? object->name : std::string("<none>")) +
                                        "' of layout '" + gameObject().name + "' carries no level item; it is skipped.");
            // An item without the component still adds an empty entry, which keeps ilevelItems[i]
            // matched to levelItems[i] in the loop below.
            ilevelItems.emplace_back(dynamic_cast<engine::Component*>(levelItem));
        }

    const int32_t blockStart = NpcBlockStart();
    NpcControllerBase* lastNpc = blockStart >= 0 ? NpcOf(levelItems[static_cast<size_t>(blockStart)]) : nullptr;
    if (!lastNpc)
        engine::Debug::LogError("StreetCop_LevelManager: layout '" + gameObject().name + "' has no NPC at item 3 or 4.");
    // The shared items are taken off the total: 8 items give 5 NPCs when the block starts at 3,
    // and 4 when it starts at 4.
    getCharCount = std::max(0, static_cast<int32_t>(levelItems.size()) - (blockStart == kNpcBlockStart + 1 ? 4 : 3));

    levelNpcs.clear();
    for (size_t i = 0; i < levelItems.size(); ++i) {
        if (auto* levelItem = i < ilevelItems.size() ? LevelItemOf(ilevelItems[i]) : nullptr) levelItem->OnLevelInit();
        if (auto* npc = NpcOf(levelItems[i])) levelNpcs.emplace_back(npc);
    }
    // The editor lists the last NPC first, so items C, B, A become A, B, C and id 0 in
    // GetNpcPosition is the first NPC on the walk.
    std::reverse(levelNpcs.begin(), levelNpcs.end());

    if (lastNpc) {
        lastNpc->isLastNPC = true;
        if (auto* officer = CharController::Instance()) officer->AssignLastNpcPos(lastNpc->myLastPosition);
    }
    if (roadID == -1)
        SetCarInfos();
    else
        SetItemIDS();
}

void StreetCop_LevelManager::SetCarInfos() {
    // Cars are paired from item 4 on, whatever NpcBlockStart returns: item 4 takes entry 0, item 6
    // entry 2. The shorter list ends the loop.
    for (size_t i = 4, k = 0; i < levelItems.size() && k < carInfoDatas.size(); ++i, ++k)
        if (auto* car = dynamic_cast<CarTicket::CarDefinition*>(NpcOf(levelItems[i])))
            car->SetCarInfos(carInfoDatas[k].info_1, carInfoDatas[k].info_2, carInfoDatas[k].info_3);
}

void StreetCop_LevelManager::SetItemIDS() {
    // The text index is the item index minus 3 and moves on even for an item without an NPC, so
    // item 5 takes entry 2. Entry 0 therefore belongs to the end of the walk.
    for (size_t i = kNpcBlockStart, k = 0; i < levelItems.size(); ++i, ++k) {
        auto* npc = dynamic_cast<NpcController*>(NpcOf(levelItems[i]));
        if (!npc) continue;
        if (k >= talkingCharDatas.size()) {
            engine::Debug::LogError("StreetCop_LevelManager: NPC '" + npc->gameObject().name + "' has no texts in layout '" +
                                    gameObject().name + "'; it keeps its own.");
            continue;
        }
        const TalkingCharData& data = talkingCharDatas[k];
        npc->SetItemIDs(data.crimeID_1, data.crimeID_2, data.talkingCharDialogDatas);
    }
}

void StreetCop_LevelManager::OnLevelReset() {
    // Only the current layout clears the pointer; one that has since been replaced must not wipe
    // its successor.
    if (instance_.Get() == this) instance_ = nullptr;
    if (auto* level = myLevel.Get()) level->SetActive(false);
    for (const auto& item : ilevelItems)
        if (auto* levelItem = LevelItemOf(item)) levelItem->OnLevelReset();
}

void StreetCop_LevelManager::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

engine::Vector3 StreetCop_LevelManager::GetNpcPosition(int32_t id) const {
    // An id outside the walk, such as one past the last NPC, gives the parking point instead of
    // failing.
    if (id < 0 || id >= static_cast<int32_t>(levelNpcs.size())) return kParking;
    auto* npc = levelNpcs[static_cast<size_t>(id)].Get();
    return npc ? npc->transform().position() : kParking;
}

void StreetCop_LevelManager::OnFillBarFilled() {
    if (auto* officer = CharController::Instance()) officer->SetActive(false);
    if (auto* cam = CamController::Instance()) cam->SetActive(false);
}

}  // namespace CopPatrol
