/*
 * Runs one attempt at the level, from reset to its single end. LevelStart chooses the weapon,
 * clears the attempt's state and raises the start events in a fixed order; ActivateSystems hands
 * over to first person; LevelCompleted records a win or loss and shows its result. They share
 * ended_: ResetGame and LevelStart set it to 0, and LevelCompleted acts only while it is 0.
 */
#include "minigames/chase/rescue/RescueLevelManager.h"

#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Errors.h"
#include "flow/game/GameManager.h"
#include "minigames/chase/rescue/ArsenalController.h"
#include "minigames/chase/rescue/RescueBotPool.h"
#include "minigames/chase/rescue/RescueLevelStatus.h"
#include "minigames/chase/rescue/RescueSkinController.h"
#include "minigames/chase/rescue/RescueUIManager.h"
#include "minigames/chase/rescue/WorldTextPool.h"
#include "persistence/DataModel.h"

namespace Rescue {

using ZeltaSDK::SoundManager;
using ZeltaSDK::WhichSound;

engine::Camera* RescueLevelManager::GetLevelCamera() {
    throw engine::NotSupported("RescueLevelManager.GetLevelCamera is not implemented.");
}

void RescueLevelManager::OnLevelClose() {
    if (SoundManager* sound = SoundManager::instance()) sound->Stop(WhichSound::ShooterBackground);
}

void RescueLevelManager::ResetGame() {
    // Hides the object that an earlier win switched on.
    if (engine::GameObject* done = transitionGO.Get()) done->SetActive(false);
    OpenEnvirements();
    started_ = false;
    ended_ = 0;
}

void RescueLevelManager::OpenEnvirements() {
    for (const auto& env : EnvGO)
        if (engine::GameObject* go = env.Get()) go->SetActive(false);
}

void RescueLevelManager::SetPreLevelData(const WeaponData& preLvWeap) {
    preLevelWeaponData = preLvWeap;
    hasPreLevelWeapon = true;
}

// The pre-level weapon counts only while hasPreLevelWeapon is set; LevelCompleted clears that
// flag, so the next attempt falls back to the selected weapon.
int32_t RescueLevelManager::StartWeaponID() const {
    return hasPreLevelWeapon ? preLevelWeaponData.weaponID : ZeltaSDK::DataModel::SelectedWeaponID().Value();
}

void RescueLevelManager::LevelStart() {
    if (SoundManager* sound = SoundManager::instance()) sound->Play(WhichSound::ShooterBackground);
    const int32_t id = StartWeaponID();
    if (RescueSkinController* skin = skinController.Get()) skin->SetStartWeapon(id);
    if (WorldTextPool* texts = textPool.Get())
        texts->SetSelectedWeaponType(id == 41 || id == 42 || id == 4 ? WeaponType::Shotgun : WeaponType::Pistol);
    // The attempt's state is cleared before OnReset, so listeners that read it already see the new
    // attempt.
    started_ = true;
    ended_ = 0;
    hitsTaken_ = 0;
    OnReset.Invoke();
    // The path before the level-start receivers: the intro camera reads point 1's duration from it.
    OnLevelStart_LevelData.Invoke(currentLevel);
    OnLevelStart.Invoke();
    OnLevelStartHumanoidData.Invoke(currentSkinData);
    if (RescueUIManager* ui = rescueUI.Get()) ui->SetEnemyCount(std::to_string(currentLevel.botProfiles.size()));
}

// Listeners of OnActivateSystems run before the weapon is equipped.
void RescueLevelManager::ActivateSystems() {
    OnActivateSystems.Invoke();
    TransitionToFPSMode();
}

void RescueLevelManager::TransitionToFPSMode() {
    ArsenalController* arsenal = arsenalController.Get();
    RescueWeaponHolder* holder = arsenal ? arsenal->GetWeaponHolder(StartWeaponID()) : nullptr;
    // With no arsenal, or no holder for the start weapon's id, the event is not raised.
    if (holder) OnFP_EquipWeapon.Invoke(holder);
}

void RescueLevelManager::LevelCompleted(bool isSuccess) {
    // One end an attempt: a death after the last bot, or a last bot after the death, changes nothing.
    if (ended_ != 0) return;
    // The bot pool is reset on a win and a loss alike.
    if (RescueBotPool* pool = botPool.Get()) pool->OnReset();
    hasPreLevelWeapon = false;
    ended_ = isSuccess ? 1 : -1;
    SoundManager* sound = SoundManager::instance();
    if (isSuccess) {
        if (sound) sound->Play(WhichSound::ShooterSuccess);
        // The callback runs 0.8 seconds later, when this manager may be gone, so it captures a Ref
        // and tests it first. The background loop plays on until then; a loss stops it at once.
        engine::Ref<RescueLevelManager> self(this);
        StartCoroutine(MHelper::DelayedAction(0.8f, [self] {
            if (!self) return;
            if (engine::GameObject* done = self->transitionGO.Get()) done->SetActive(true);
            if (SoundManager* s = SoundManager::instance()) s->Stop(WhichSound::ShooterBackground);
        }));
        return;
    }
    const int32_t character = ZeltaSDK::DataModel::SelectedCharacter().Value();
    if (sound) {
        // Characters 7, 8 and 9 play FemaleHit; 6 or 10, for example, plays MaleHit.
        sound->Play(character >= 7 && character <= 9 ? WhichSound::FemaleHit : WhichSound::MaleHit);
        sound->Stop(WhichSound::ShooterBackground);
    }
    if (GameManager* game = GameManager::instance()) game->ShowOperationFailPanel(true, 1.4f, nullptr);
}

std::string RescueLevelManager::LevelStatusLine() const { return RescueLevelStatus::Line(*this, started_, ended_); }

}  // namespace Rescue
