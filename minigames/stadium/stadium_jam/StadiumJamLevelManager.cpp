/*
 * Switches between sub-levels: whatever is active is torn down and its decoration returned before
 * the next one is activated, initialised and given its camera view.
 */
#include "minigames/stadium/stadium_jam/StadiumJamLevelManager.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "minigames/stadium/stadium_jam/StadiumJamEnvironmentSet.h"
#include "minigames/stadium/stadium_jam/StadiumJamManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamSubLevel.h"

void StadiumJamLevelManager::DeactiveLevels() {
    for (const auto& ref : levels)
        if (StadiumJamSubLevel* level = ref.Get(); level && level->gameObject().activeSelf()) level->DeInit();
    if (StadiumJamEnvironmentSet* set = envSet.Get()) set->Reset();
}

void StadiumJamLevelManager::InitLevel(int32_t levelNumber) {
    DeactiveLevels();
    // The teardown has already run here, so a refused number leaves the old sub-level closed. With
    // ten entries, 0 to 9 pass if their ref is set, and 10 is refused.
    if (levelNumber < 0 || levelNumber >= GetLevelCount() || !levels[static_cast<size_t>(levelNumber)]) {
        engine::Debug::LogError(fmt::format("StadiumJamLevelManager: no sub-level {} of {}; nothing is built", levelNumber,
                                            GetLevelCount()));
        return;
    }
    StadiumJamSubLevel& level = *levels[static_cast<size_t>(levelNumber)];
    level.gameObject().SetActive(true);
    level.Init();
    // Called on every build, with false for the other sub-levels, so leaving the wide view also
    // switches it off.
    if (StadiumJamManager* root = manager.Get()) root->SetCamera(levelNumber == kWideViewLevel);
}

StadiumJamSubLevel* StadiumJamLevelManager::ActiveLevel() const {
    for (const auto& ref : levels)
        if (StadiumJamSubLevel* level = ref.Get(); level && level->gameObject().activeSelf()) return level;
    return nullptr;
}
