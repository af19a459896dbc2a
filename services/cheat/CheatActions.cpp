/*
 * Carries out the developer panels' actions on the game, mostly by writing persisted values and
 * then telling the scene objects that show them. Scene managers are looked up on each call and may
 * be absent, in which case the action does less or reports through Toast. The bool results tell
 * the panel whether the action took place, so it can decide whether to close.
 */
#include "services/cheat/CheatActions.h"

#include <algorithm>

#include "core/runtime/ZeltaLogger.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Application.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/levels/LevelManager.h"
#include "persistence/DataManipulation.h"
#include "persistence/DataModel.h"
#include "progression/InventoryManager.h"
#include "progression/Rank3DHelper.h"

namespace Zelta::Game::Component::Cheat {

namespace {

using Zelta::Utils::ZeltaLogger;
using ZeltaSDK::DataModel;

// Needs the manager, its playing flag and a current level object together; ShowSuccess and
// ShowFail both rely on this test.
bool LevelPlaying() {
    const LevelManager* levels = LevelManager::instance();
    return levels && levels->IsLevelPlaying() && levels->_currentILevel;
}

}  // namespace

bool CheatActions::SetCurrentLevel(int32_t level) {
    if (level < 0) {
        ZeltaLogger::LogWarning("Developer panel: level " + std::to_string(level) + " is not a level; kept.");
        return false;
    }
    DataModel::CurrentLevel().SetValue(level);
    return true;
}

// Three keys hold this number and are written together so that they agree. Unlike SetCurrentLevel,
// no range check is made.
void CheatActions::SetCrimeLevel(int32_t level) {
    DataModel::CurrentCaseLevel().SetValue(level);
    DataModel::CurrentCaseUILevel().SetValue(level);
    DataModel::CurrentCrimeLevel().SetValue(level);
}

bool CheatActions::SetRank(int32_t rank, const std::vector<engine::Ref<Rank3DHelper>>& helpers) {
    if (rank < 0) {
        ZeltaLogger::LogWarning("Developer panel: rank " + std::to_string(rank) + " is not a rank; kept.");
        return false;
    }
    // Too high a rank is lowered rather than refused: 20 is stored as 12. The value is stored
    // before the helpers are asked to apply it.
    DataModel::RankIndex().SetValue(std::min(rank, kMaxRankIndex));
    for (const auto& helper : helpers)
        if (Rank3DHelper* h = helper.Get()) h->ApplyValue();
    return true;
}

bool CheatActions::SelectItem(int32_t category, int32_t index) {
    const auto states = DataModel::InventoryStates().Value();
    // The tests run in this order so that the row is looked up only for a category inside the
    // list, and its size is read only when the row is not null. With three items in a row, index 2
    // passes and index 3 is refused.
    const bool known = states && category >= 0 && category < static_cast<int32_t>(states->size()) &&
                       (*states)[static_cast<size_t>(category)];
    if (!known || index < 0 || index >= static_cast<int32_t>((*states)[static_cast<size_t>(category)]->size())) {
        ZeltaLogger::LogWarning("Developer panel: no item " + std::to_string(index) + " in inventory row " +
                                std::to_string(category) + "; the selection is kept.");
        return false;
    }
    switch (category) {
        case 0: DataModel::SelectedCharacter().SetValue(index); break;
        case 1: DataModel::SelectedDog().SetValue(index); break;
        case 2: DataModel::SelectedCar().SetValue(index); break;
        default: DataModel::SelectedGun().SetValue(index); break;
    }
    // Comes after the key is written, so the inventory is told about a selection that is already
    // stored. Without an inventory manager the stored key is the only change.
    if (InventoryManager* inventory = InventoryManager::instance()) inventory->OnSelectEvent(category, index, false);
    return true;
}

bool CheatActions::ShowSuccess() {
    GameManager* game = GameManager::instance();
    if (!game || !LevelPlaying()) {
        Toast(kNoLevelMessage);
        return false;
    }
    game->ShowSuccessPanel(1.0f, 1.0f);
    return true;
}

bool CheatActions::ShowFail() {
    GameManager* game = GameManager::instance();
    if (!game || !LevelPlaying()) {
        Toast(kNoLevelMessage);
        return false;
    }
    game->ShowFailPanel(0.0f, true, nullptr);
    return true;
}

// The order is saved only while hardLevelOrder is empty, because a second loop would otherwise
// save the one-entry list left by the first. From {3, 1, 2}, looping 5 saves {3, 1, 2} and sets
// {5}; looping 7 then sets {7} and leaves the saved order alone.
void CheatActions::LoopLevel(int32_t levelType, std::vector<int32_t>& hardLevelOrder) {
    LevelManager* levels = LevelManager::instance();
    if (!levels) return;
    if (hardLevelOrder.empty()) hardLevelOrder = levels->levelOrder;
    levels->SetLevelOrder({levelType});
}

void CheatActions::ShowTexts(const std::vector<engine::Ref<engine::UIText>>& texts, int32_t value) {
    for (const auto& text : texts)
        if (engine::UIText* t = text.Get()) t->SetText(std::to_string(value));
}

void CheatActions::Toast(const std::string& message) {
    if (InGameNotiManager* toasts = InGameNotiManager::instance()) {
        toasts->ShowMessage(message);
        return;
    }
    // No toast manager in the scene: the developer canvas's own toast line.
    for (engine::Canvas* canvas : engine::Canvas::RootCanvasesInDrawOrder()) {
        // Canvases are tried in draw order and the first one holding an object of this name is
        // used; if none has it, the message is dropped.
        engine::GameObject* toast = canvas->gameObject().Find(kToastName);
        if (!toast) continue;
        toast->SetActive(true);
        if (auto* text = toast->GetComponentInChildren<engine::UIText>(true)) text->SetText(message);
        // It hides after its time, as the game's toasts do; a newer message keeps it up for its own.
        static uint64_t shown = 0;
        // Each message takes its own number, and a timer hides the line only if its number is
        // still the latest. A message at 0 s gets 1 and one at 1.5 s gets 2; the first timer finds
        // 2 at 2 s and does nothing, and the second hides the line at 3.5 s.
        const uint64_t mine = ++shown;
        // The toast may be destroyed during the delay, so the timer holds a reference it can test
        // instead of the raw pointer.
        engine::Ref<engine::GameObject> ref(toast);
        engine::Task::Delay(kToastSeconds, engine::DelayType::UnscaledDeltaTime).ContinueWith([ref, mine](const engine::Task&) {
            if (ref && mine == shown) ref->SetActive(false);
        });
        return;
    }
}

void CheatActions::ResetData() {
    ZeltaSDK::DataManipulation::ClearAll();
    // Has to be registered before Quit is called, or the second clearing could miss the shutdown.
    engine::Application::AddQuittingListener([] { ZeltaSDK::DataManipulation::ClearAll(); });
    engine::Application::Quit();
}

}  // namespace Zelta::Game::Component::Cheat
