/*
 * Shows the panel on which the player picks how to go after a fleeing suspect, and turns the
 * pressed button into a chase. SetEndGame opens the panel and stores isRunning, which decides what
 * button 0 says and does: continue on foot inside the level already open, or load chase 0. The
 * chase buttons leave their index with LevelManager and then start a Catch transition; the on-foot
 * choice shows no transition from here. A handled press closes the panel.
 */
#include "flow/levels/EndGameSelection.h"

#include "core/localization/Localizator.h"
#include "engine/log/Expect.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/Transition.h"
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"
#include "persistence/DataModel.h"
#include "progression/QuestSystem.h"

namespace {

using ZeltaSDK::DataModel;

void LogQuest(ZeltaSDK::QuestEnum quest) {
    if (auto* quests = ZeltaSDK::QuestSystem::Instance()) quests->LogQuest(quest);
}

// Loads chase `index` at the centre of a Catch transition, unloading the current level first.
void StartChase(int32_t index) {
    // The index has to be stored before the transition starts, because
    // LevelManager::LoadCatchLevel takes catchIndex and incremaent from these fields when it is
    // called.
    if (auto* levels = engine::Expect(LevelManager::instance(), "LevelManager")) levels->SetCatchLevelData(index, true);
    if (auto* transition = engine::Expect(Transition::instance(), "Transition")) transition->Show(Transition::LoadType::Catch, nullptr);
}

}  // namespace

void EndGameSelection::SetEndGame(bool isRun) {
    if (auto* p = panel.Get()) p->SetActive(true);
    isRunning = isRun;
    // Runs to the longer of the two lists, so each access checks its own bound. With 3 captions
    // and 2 images, i = 2 still sets a caption and skips the image.
    for (size_t i = 0; i < buttonTextMesh.size() || i < buttonImages.size(); ++i) {
        const bool runButton = isRunning && i == 0;
        if (i < buttonTextMesh.size())
            if (auto* text = buttonTextMesh[i].Get()) {
                if (runButton)
                    text->SetText(Localizator::Localize(runLocalID, ""));
                else if (i < buttonLocalID.size())
                    text->SetText(Localizator::Localize(buttonLocalID[i], ""));
            }
        if (i < buttonImages.size())
            if (auto* image = buttonImages[i].Get()) {
                if (runButton)
                    image->sprite = runSprite;
                else if (i < buttonSprites.size())
                    image->sprite = buttonSprites[i];
            }
    }
}

void EndGameSelection::GetEndGameButtonEVENT(int32_t index) {
    switch (index) {
        case 0:
            if (isRunning) {
                DataModel::ChaseLevelIndex().SetValue(-1);
                if (auto* levels = engine::Expect(LevelManager::instance(), "LevelManager", this)) {
                    if (auto* root = levels->GetCurrentLevel())
                        if (auto* street = root->GetComponent<StreetCop_GameManager>()) street->OnLevelContinue();
                    // False keeps the street level's scene loaded: LoadCatchLevelRoutine unloads
                    // the normal level only when the flag is true.
                    levels->SetCatchLevelData(0, false);
                }
            } else {
                LogQuest(ZeltaSDK::QuestEnum::QuestID_14);
                StartChase(0);
            }
            break;
        case 1:
            DataModel::EnteredChaseLevel().SetValue(true);
            LogQuest(ZeltaSDK::QuestEnum::QuestID_1);
            StartChase(1);
            break;
        case 2:
            StartChase(2);
            break;
        default:
            // An unknown index leaves the panel open and changes nothing.
            return;
    }
    CloseEndGameSelectionPanel();
    if (index == 1)
        if (auto* game = GameManager::instance()) game->SetButtonState(DailyReward::RewardType::Tank, false);
}

void EndGameSelection::CloseEndGameSelectionPanel() {
    if (auto* p = panel.Get()) p->SetActive(false);
}
