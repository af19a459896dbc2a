/*
 * Starts an attempt from one record. LoadLevel runs from OnLevelInit, and from Start in test mode;
 * it launches the rope build, hands the countdown to the game manager and then resets the gathered
 * components.
 */
#include "minigames/stadium/bomb_defuse/RopeLevelManager.h"

#include <algorithm>

#include "core/tolvi/Helper.h"
#include "engine/log/Expect.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "minigames/stadium/bomb_defuse/RopeGameManager.h"
#include "minigames/stadium/bomb_defuse/RopeLevelEditor.h"

namespace BombDefuseLevel {

engine::GameObject* RopeLevelManager::levelObj() const { return &gameObject(); }

void RopeLevelManager::CollectResetables() {
    resetables = gameObject().GetComponentsInChildren<TolviHelper::IResetable>(true);
}

void RopeLevelManager::Start() {
    CollectResetables();
    if (isTest) LoadLevel();
}

bool RopeLevelManager::LoadLevel() {
    if (levels.empty()) {
        engine::Debug::LogError("[BombDefuse] the level has no records; nothing to play", this);
        return false;
    }
    // The empty list is ruled out above, since clamp needs an upper bound no lower than 0. With 3
    // records, a value of 7 plays record 2.
    fakeLevelValue = std::clamp(fakeLevelValue, 0, static_cast<int>(levels.size()) - 1);
    const RopeData& record = levels[static_cast<size_t>(fakeLevelValue)];
    // The build carries on over later frames, so returning true means started, not finished.
    if (auto* build = engine::Expect(editor, "RopeLevelManager.editor", this)) build->ShowRopeLevel(record);
    if (auto* game = engine::Expect(gameManager, "RopeLevelManager.gameManager", this)) game->SetupGame(record.defuseTime);
    // LoadLevel may run before Start has gathered the list.
    if (resetables.empty()) CollectResetables();
    for (auto* r : resetables) r->Reseting();
    if (!levelHolderPrefabs.empty())
        TolviHelper::Helper::OpenOne(levelHolderPrefabs,
                                     std::clamp(fakeLevelValue, 0, static_cast<int>(levelHolderPrefabs.size()) - 1));
    if (auto* panel = rankupPanel.Get(); panel && panel->activeSelf()) panel->SetActive(false);
    return true;
}

void RopeLevelManager::CloseRopes() {
    if (auto* build = editor.Get()) build->CloseRopes();
}

}  // namespace BombDefuseLevel
