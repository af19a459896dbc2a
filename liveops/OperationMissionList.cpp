/*
 * Runs the mission lists of two operations from one template, where T supplies the saved values
 * and Item is the row type. The stored mission index decides what each row shows: SetMissions
 * picks a state per row, and SetActive, SetPassive or SetComplete fills the row through FillRow
 * before setting its panels and buttons. ButtonCheck separately dresses the entry button as locked
 * or unlocked by the player's level. Rows are redrawn on enable and on opening, since balances may
 * have changed in between.
 */
#include "liveops/OperationMissionList.h"

#include <type_traits>

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/currency/ResourceManager.h"
#include "flow/game/GameManager.h"
#include "liveops/BombMissionUIItem.h"
#include "liveops/BombUIManager.h"
#include "liveops/ShooterMissionUIItem.h"
#include "liveops/ShooterUIManager.h"
#include "persistence/DataModel.h"

namespace {

constexpr int32_t kMissionTitleId = 941;
constexpr int32_t kTextLevelShort = 7402;
constexpr float kGreyed = 1.0f;

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.Get()) go->SetActive(on);
}

// One operation at a time: the twin list goes when this one opens.
template <class T>
void CloseTwinList() {
    using Twin = std::conditional_t<std::is_same_v<T, BombUIManager>, ShooterUIManager, BombUIManager>;
    // Both managers call their panel shooterPanelObj, so the same line serves either twin.
    if (Twin* twin = Twin::instance()) Show(twin->shooterPanelObj, false);
}

}  // namespace

// Called by a row once its mission starts. Either manager may be absent, so each is tested on its
// own.
void CloseOperationMissionLists() {
    if (BombUIManager* bus = BombUIManager::instance()) Show(bus->shooterPanelObj, false);
    if (ShooterUIManager* stadium = ShooterUIManager::instance()) Show(stadium->shooterPanelObj, false);
}

template <class T, class Item>
bool OperationMissionList<T, Item>::State() {
    return ZeltaSDK::DataModel::CurrentLevel().Value() >= T::ShowLevelIndex().Value();
}

template <class T, class Item>
int32_t OperationMissionList<T, Item>::CurrentRankIndex() {
    return ZeltaSDK::DataModel::RankIndex().Value();
}

template <class T, class Item>
int32_t OperationMissionList<T, Item>::CurrentGoldAmount() {
    return ResourceManager::GetGoldCount();
}

template <class T, class Item>
int32_t OperationMissionList<T, Item>::CurrentDiamondAmount() {
    return ResourceManager::GetDiamondCount();
}

template <class T, class Item>
int32_t OperationMissionList<T, Item>::CurrentMissionIndex() {
    return T::MissionIndex().Value();
}

// Stores the index without redrawing; the rows follow at the next SetMissions.
template <class T, class Item>
void OperationMissionList<T, Item>::SetCurrentMissionIndex(int32_t value) {
    T::MissionIndex().SetValue(value);
}

// The free flag is read on each call, so a change takes effect the next time the rows are filled.
// The result refers to a member and lives no longer than the list.
template <class T, class Item>
const std::vector<MissionNeed>& OperationMissionList<T, Item>::MissionNeeds() const {
    return T::IsFree().Value() ? _freeMissionNeeds : _missionNeeds;
}

// Does nothing without a main button. An amount of 0 leaves the icons in colour and 1 greys them
// fully.
template <class T, class Item>
void OperationMissionList<T, Item>::ButtonCheck() {
    if (!mainBtn) return;
    const bool unlocked = State();
    if (unlocked) OnUnlockedButtonCheck();
    for (const auto& object : unlockObjs) Show(object, unlocked);
    for (const auto& icon : iconImgs)
        if (engine::Image* image = icon.Get()) image->material().SetFloat("_GrayscaleAmount", unlocked ? 0.0f : kGreyed);
    Show(lockObj, !unlocked);
    // This pairing is the authored one: the "passive" picture is the unlocked button's.
    if (engine::Image* image = btnImg.Get()) image->sprite = unlocked ? passiveSprite : activeSprite;
    // The stored level counts from 0 and the label from 1, so index 9 reads as level 10.
    if (engine::UIText* label = lvlTxt.Get()) label->SetText(Localizator::Localize(kTextLevelShort, "Lvl.") + " " + std::to_string(T::ShowLevelIndex().Value() + 1));
}

// While locked, a tap is ignored without even the click sound.
template <class T, class Item>
void OperationMissionList<T, Item>::OpenList() {
    if (!State()) return;
    GameManager::PlayButtonClick();
    CloseTwinList<T>();
    Show(shooterPanelObj, true);
    SetMissions();
}

template <class T, class Item>
void OperationMissionList<T, Item>::OnCloseBtnClick() {
    GameManager::PlayButtonClick();
    Show(shooterPanelObj, false);
}

// With index 0 the rows show missions 0, 1, 2 and so on, the first playable. With index 3 the top
// row shows mission 2 as complete, the second offers mission 3, and the third shows mission 4
// greyed.
template <class T, class Item>
void OperationMissionList<T, Item>::SetMissions() {
    // Index and balances are read once, so the whole pass works from the same values.
    const int32_t c = CurrentMissionIndex();
    const int32_t rank = CurrentRankIndex();
    const int32_t gold = CurrentGoldAmount();
    const int32_t diamonds = CurrentDiamondAmount();
    for (size_t i = 0; i < missionUIItems.size(); ++i) {
        Item* item = missionUIItems[i].Get();
        // A missing row is skipped but still counts, so the rows after it keep their missions.
        if (!item) continue;
        const int32_t row = static_cast<int32_t>(i);
        if (row == 0) {
            // The first mission plays at once; later the top row is the last one won.
            if (c == 0) SetActive(*item, 0, true, NeedAt(0));
            else SetComplete(*item, c - 1, NeedAt(c - 1));
        } else if (row == 1 && c > 0) {
            // A need that is met gives the play button; one that is not gives the ad button,
            // whether rank, gold or diamonds fall short.
            const MissionNeed need = NeedAt(c);
            if (need.IsMet(rank, gold, diamonds)) SetActive(*item, c, true, need);
            else SetPassive(*item, c, true, need);
        } else {
            // The completed mission takes the top row, which shifts the others by one: row 2 at
            // index 3 gives 3 + 2 - 1 = 4.
            const int32_t k = c > 0 ? c + row - 1 : row;
            SetPassive(*item, k, false, NeedAt(k));
        }
    }
}

// Common to all three states. The title counts from 1, and the backgrounds repeat: with 4 sprites,
// index 6 uses sprite 2. The index must not be negative, as it is cast to an unsigned type.
template <class T, class Item>
void OperationMissionList<T, Item>::FillRow(Item& item, int32_t index, MissionNeed need) {
    if (engine::UIText* title = item.missionTxt.Get())
        title->SetText(Localizator::Localize(kMissionTitleId, "MISSION") + " " + std::to_string(index + 1));
    item.need = need;
    item.index = index;
    if (engine::Image* back = item.backImg.Get(); back && !missionBackSprites.empty())
        back->sprite = missionBackSprites[static_cast<size_t>(index) % missionBackSprites.size()];
    // Comes after need is stored, because the row draws from its own copy.
    item.SetNeedView();
}

template <class T, class Item>
void OperationMissionList<T, Item>::SetActive(Item& item, int32_t index, bool isCurrent, MissionNeed need) {
    FillRow(item, index, need);
    Show(item.passivePanelObj, false);
    Show(item.completePanelObj, false);
    Show(item.playBtnObj, isCurrent);
    Show(item.playVidBtnObj, false);
    if (engine::Image* stripe = item.seritImg.Get()) stripe->color = activeSeritColor;
    item.isActive = isCurrent;
}

// Here isCurrent means the mission is next but its need is not met: the row stays greyed with the
// ad button on it, and isActive remains false.
template <class T, class Item>
void OperationMissionList<T, Item>::SetPassive(Item& item, int32_t index, bool isCurrent, MissionNeed need) {
    FillRow(item, index, need);
    Show(item.passivePanelObj, true);
    Show(item.completePanelObj, false);
    Show(item.playBtnObj, false);
    Show(item.playVidBtnObj, isCurrent);
    if (engine::Image* stripe = item.seritImg.Get()) stripe->color = passiveSeritColor;
    item.isActive = false;
}

// The completed panel is shown together with the grey one, and neither play button is left.
template <class T, class Item>
void OperationMissionList<T, Item>::SetComplete(Item& item, int32_t index, MissionNeed need) {
    FillRow(item, index, need);
    Show(item.passivePanelObj, true);
    Show(item.completePanelObj, true);
    Show(item.playBtnObj, false);
    Show(item.playVidBtnObj, false);
    if (engine::Image* stripe = item.seritImg.Get()) stripe->color = passiveSeritColor;
    item.isActive = false;
}

template <class T, class Item>
void OperationMissionList<T, Item>::OnEnable() {
    SetMissions();
    ButtonCheck();
}

// The member bodies are defined in this .cpp, so other sources can link only to the versions
// instantiated here. A further operation needs its own line, and also a look at CloseTwinList,
// which pairs every type but BombUIManager with BombUIManager.
template class OperationMissionList<BombUIManager, BombMissionUIItem>;
template class OperationMissionList<ShooterUIManager, ShooterMissionUIItem>;
