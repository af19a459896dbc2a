/*
 * Decides from the stored level whether the tribune button is unlocked, and paints the button and
 * the mission rows to match. Enabling refreshes both, and a click on the unlocked button opens the
 * panel and lays the rows out again from the current mission index. SetMissions picks each row's
 * state and number, and the three row setters write the same set of parts, so a row can go from
 * one state to another with nothing left over. Progress lives in the data models, not here.
 */
#include "minigames/stadium/TribuneUIManager.h"

#include <string>

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "minigames/stadium/tribune/TribuneMissionUIItem.h"
#include "minigames/stadium/tribune/TribuneLevelData.h"
#include "persistence/DataModel.h"
#include "persistence/TribuneUIDataModel.h"
#include "services/analytics/AmplitudeManager.h"

using ZeltaSDK::TribuneUIDataModel;

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.Get()) go->SetActive(on);
}
}  // namespace

bool TribuneUIManager::State() const {
    return ZeltaSDK::DataModel::CurrentLevel().Value() >= TribuneUIDataModel::TribuneMissionShowLevelIndex().Value();
}

int32_t TribuneUIManager::CurrentMissionIndex() { return TribuneUIDataModel::TribuneCurrentMissionIndex().Value(); }

void TribuneUIManager::SetCurrentMissionIndex(int32_t value) {
    TribuneUIDataModel::TribuneCurrentMissionIndex().SetValue(value);
}

void TribuneUIManager::OnEnable() {
    SetMissions();
    ButtonCheck();
}

// Writes both the locked and the unlocked look outright, so calling it again corrects the button
// whichever way the state has changed.
void TribuneUIManager::ButtonCheck() {
    const bool unlocked = State();
    for (const auto& object : unlockObjs) Show(object, unlocked);
    for (const auto& icon : iconImgs)
        if (engine::Image* image = icon.Get()) image->material().SetFloat("_GrayscaleAmount", unlocked ? 0.0f : 1.0f);
    Show(lockObj, !unlocked);
    // The authored pairing: the unlocked button wears the "passive" face.
    if (engine::Image* image = btnImg.Get()) image->sprite = unlocked ? passiveSprite : activeSprite;
    // In 64 bits: the level shown is one more than the stored one.
    const int64_t shown = static_cast<int64_t>(TribuneUIDataModel::TribuneMissionShowLevelIndex().Value()) + 1;
    // A stored 9 reads "Lvl. 10", while State compares the stored values without the added one.
    if (auto* text = lvlTxt.Get()) text->SetText("Lvl. " + std::to_string(shown));
}

void TribuneUIManager::OnTribuneBtnClick() {
    if (!State()) return;
    GameManager::PlayButtonClick();
    AmplitudeManager::SendSessionEvent("ButtonPressed",
                                       AmplitudeManager::Params{{"button_name", "tribune"}, {"context", "main_menu"}});
    // OnCloseBtnClick clears this flag again; opening and closing must stay paired, or the flag no
    // longer tells whether the panel is up.
    HomeLayoutManager::PopupIsOpen = true;
    Show(tribunePanelObj, true);
    SetMissions();
}

void TribuneUIManager::OnCloseBtnClick() {
    GameManager::PlayButtonClick();
    Show(tribunePanelObj, false);
    HomeLayoutManager::PopupIsOpen = false;
}

// The rows are a window of consecutive missions. At index 0 they show 0 active, then 1 and 2
// locked; at index 5 they show 4 complete, 5 active, then 6 and 7 locked.
void TribuneUIManager::SetMissions() {
    if (missionUIItems.empty()) return;
    const int32_t a = CurrentMissionIndex();
    const bool secondIsCurrent = a > 0;
    for (size_t i = 0; i < missionUIItems.size(); ++i) {
        TribuneMissionUIItem* item = missionUIItems[i].Get();
        // An empty slot still counts as a row, so the rows after it keep their numbers.
        if (!item) continue;
        const int32_t row = static_cast<int32_t>(i);
        if (row == 0) {
            if (a <= 0) SetActive(*item, a);
            else SetComplete(*item, a - 1);
        } else if (row == 1) {
            if (secondIsCurrent) SetActive(*item, a);
            else SetLocked(*item, 1);
        } else {
            // Once a finished mission takes row 0, the numbers sit one lower than row + a: row 2
            // shows 2 at index 0, still 2 at index 1, and 3 at index 2.
            SetLocked(*item, secondIsCurrent ? row + a - 1 : row + a);
        }
    }
}

namespace {
// The title counts from one while item.index stays zero-based; the sum is made in 64 bits so that
// the largest index cannot overflow.
void Fill(TribuneMissionUIItem& item, int32_t index) {
    if (engine::UIText* title = item.missionTxt.Get())
        title->SetText(Localizator::Localize(TribuneUIManager::kMissionTextId, "MISSION") + " " +
                       std::to_string(static_cast<int64_t>(index) + 1));
    item.index = index;
}
void Stripe(TribuneMissionUIItem& item, engine::Color colour) {
    if (engine::Image* stripe = item.seritImg.Get()) stripe->color = colour;
}
}  // namespace

// A finished row keeps the passive panel on as well, so it differs from a locked one only by the
// complete panel and its number.
void TribuneUIManager::SetComplete(TribuneMissionUIItem& item, int32_t index) {
    Fill(item, index);
    Show(item.passivePanelObj, true);
    Show(item.completePanelObj, true);
    Show(item.playBtnObj, false);
    Stripe(item, passiveSeritColor);
    item.isActive = false;
    ApplyBackSprite(item, index);
}

void TribuneUIManager::SetActive(TribuneMissionUIItem& item, int32_t index) {
    Fill(item, index);
    Show(item.passivePanelObj, false);
    Show(item.completePanelObj, false);
    Show(item.playBtnObj, true);
    Stripe(item, activeSeritColor);
    item.isActive = true;
    ApplyBackSprite(item, index);
}

void TribuneUIManager::SetLocked(TribuneMissionUIItem& item, int32_t index) {
    Fill(item, index);
    Show(item.passivePanelObj, true);
    Show(item.completePanelObj, false);
    Show(item.playBtnObj, false);
    Stripe(item, passiveSeritColor);
    item.isActive = false;
    ApplyBackSprite(item, index);
}

// The empty check must come before TribuneWrap, because a list of size zero has no position to
// give; the row then keeps the sprite it had.
void TribuneUIManager::ApplyBackSprite(TribuneMissionUIItem& item, int32_t index) {
    engine::Image* back = item.backImg.Get();
    if (!back || missionBackSprites.empty()) return;
    back->sprite = missionBackSprites[static_cast<size_t>(TribuneWrap(index, static_cast<int32_t>(missionBackSprites.size())))];
}
