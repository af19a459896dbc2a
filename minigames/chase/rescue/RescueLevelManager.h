#pragma once
// The rescue level's root. The level waits behind the minigun offer; its start resets the HUD,
// builds the path and its waves, resets the officer and shows the bot count. A loss opens the
// operation fail panel; a win shows the scene's completion object and reports nothing (the
// operation close button leaves).
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"
#include "minigames/chase/rescue/LevelData.h"
#include "minigames/chase/rescue/RescueSkinData.h"
#include "minigames/chase/rescue/WeaponData.h"

namespace engine {
class GameObject;
}

class SwatGunPopup;

namespace Rescue {

class ArmHandler;
class ArsenalController;
class PlayerRotator;
class RescueCameraController;
class PathController;
class PlayerVitality;
class RescueBotPool;
class RescuePlayer;
class RescueSkinController;
class RescueTutorial;
class RescueUIManager;
class RescueWeaponHolder;
class WorldTextPool;

class RescueLevelManager : public engine::Behaviour, public ILevel, public ILevelStatus {
public:
    engine::Ref<engine::GameObject> transitionGO;
    std::vector<engine::Ref<engine::GameObject>> EnvGO;
    LevelData currentLevel;
    std::vector<LevelData> levels;
    engine::Ref<SwatGunPopup> swatGunPopup;
    std::vector<int32_t> hardLevelIndexes;
    engine::Ref<RescueBotPool> botPool;
    engine::Ref<WorldTextPool> textPool;
    engine::Ref<RescueUIManager> rescueUI;
    engine::Ref<RescueSkinController> skinController;
    RescueSkinData currentSkinData;
    engine::Ref<ArsenalController> arsenalController;
    engine::Event<> OnReset;
    engine::Event<> OnLevelStart;
    engine::Event<const LevelData&> OnLevelStart_LevelData;
    engine::Event<const RescueSkinData&> OnLevelStartHumanoidData;
    engine::Event<> OnFirstAmmoFired;
    engine::Event<> OnActivateSystems;
    engine::Event<RescueWeaponHolder*> OnFP_EquipWeapon;

    // For the console's line only.
    engine::Ref<PathController> pathController;
    engine::Ref<RescuePlayer> player;
    engine::Ref<PlayerVitality> vitality;
    engine::Ref<ArmHandler> arms;
    engine::Ref<PlayerRotator> rotator;
    engine::Ref<RescueCameraController> cameras;
    engine::Ref<RescueTutorial> tutorial;  // the tutorial level's, else none

    engine::GameObject* levelObj() const override { return &gameObject(); }
    void OnLevelInit() override { ResetGame(); }
    void OnLevelRefresh() override {}
    // Leaving by the close button ends the background loop, which only a win or a loss stops otherwise.
    void OnLevelClose() override;
    // The flow never asks a rescue level for a camera.
    engine::Camera* GetLevelCamera() override;

    void ResetGame();
    void SetPreLevelData(const WeaponData& preLvWeap);
    void LevelStart();
    void ActivateSystems();
    void TransitionToFPSMode();
    void FirstAmmoFired() { OnFirstAmmoFired.Invoke(); }
    void LevelCompleted(bool isSuccess);

    // The weapon the officer starts with: the offer's when it was won for this attempt.
    int32_t StartWeaponID() const;
    bool HasPreLevelWeapon() const { return hasPreLevelWeapon; }
    // The last end of the level: 1 won, -1 lost, 0 none since the start.
    int8_t Ended() const { return ended_; }
    // The bots' shots that reached the officer since the level start, for the console.
    void CountOfficerHit() { ++hitsTaken_; }
    int32_t HitsTaken() const { return hitsTaken_; }
    std::string LevelStatusLine() const override;

private:
    bool hasPreLevelWeapon = false;
    WeaponData preLevelWeaponData;
    bool started_ = false;
    int8_t ended_ = 0;  // 0 playing, 1 won, -1 lost
    int32_t hitsTaken_ = 0;

    void OpenEnvirements();
};

}  // namespace Rescue
