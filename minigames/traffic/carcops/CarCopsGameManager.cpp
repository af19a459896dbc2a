/*
 * Runs a car-cops level from start to verdict. OnLevelInit picks the level from the saved counter,
 * readies its items and chooses the officer; OnFirstTouch starts officer, car and camera together.
 * OnArrest and OnLetGo compare the player's choice with the level's isCriminal and end in Succeed
 * or Fail, which decide whether the counter moves on. The poses saved during init are what
 * ResetItems and OnLevelClose restore, so init has to come first.
 */
#include "minigames/traffic/carcops/CarCopsGameManager.h"

#include "core/pelko/ILevelItem.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "flow/game/GameManager.h"
#include "minigames/traffic/carcops/CarCopsCameraManager.h"
#include "minigames/traffic/carcops/CarCopsCarController.h"
#include "minigames/traffic/carcops/CarCopsLevelController.h"
#include "persistence/DataModel.h"

namespace CarCops {

namespace {
// The counter grows without wrapping; OnLevelInit folds it into the list's range.
void AdvanceCounter() { ZeltaSDK::DataModel::CarCopsLevelData().SetValue(ZeltaSDK::DataModel::CarCopsLevelData().Value() + 1); }
}  // namespace

void CarCopsGameManager::Awake() {
    idleHash = engine::Animator::StringToHash(kIdleState);
    walkHash = engine::Animator::StringToHash(kWalkState);
    arrestHash = engine::Animator::StringToHash(kArrestState);
}

void CarCopsGameManager::OnLevelInit() {
    const int32_t count = static_cast<int32_t>(carCopsLevels.size());
    if (count == 0) {
        engine::Debug::LogError("[CarCops] no levels", this);
        return;
    }
    const int32_t counter = ZeltaSDK::DataModel::CarCopsLevelData().Value();
    // The second remainder handles negative counters, since C++ keeps the sign: with 5 levels, 7
    // gives 2, and -1 gives -1 + 5 = 4.
    currentLevelIndex = ((counter % count) + count) % count;
    // Must be set before the level items are initialised, because the camera manager copies it in
    // its own OnLevelInit.
    currentLevel = carCopsLevels[static_cast<size_t>(currentLevelIndex)];

    for (auto& item : levelItems)
        if (auto* levelItem = item ? item->GetComponent<PelkoInterfaces::ILevelItem>() : nullptr) levelItem->OnLevelInit();
    // Everything is switched off first, so a level left active from an earlier round cannot stay
    // beside the new one.
    for (auto& level : carCopsLevels)
        if (level) level->gameObject().SetActive(false);
    if (currentLevel) {
        currentLevel->gameObject().SetActive(true);
        currentLevel->OnLevelInit();
    }

    for (auto& police : polices)
        if (police) police->gameObject().SetActive(false);
    const int32_t character = ZeltaSDK::DataModel::SelectedCharacter().Value();
    // A character index outside the list falls back to the first officer. An empty list leaves an
    // empty reference, which the later methods test for.
    policeAnimator = character >= 0 && character < static_cast<int32_t>(polices.size())
                         ? polices[static_cast<size_t>(character)]
                         : (polices.empty() ? engine::Ref<engine::Animator>{} : polices[0]);
    if (engine::Animator* police = policeAnimator.Get()) {
        police->gameObject().SetActive(true);
        police->Play(idleHash);
        policeStartPosRot = MoreUtils::PositionRotationValues(police->transform(), true);
        if (engine::Transform* parent = police->transform().parent())
            policeParentStartPosRot = MoreUtils::PositionRotationValues(*parent, false);
    }
}

// Puts the officer back but not his parent, which OnArrest may have moved; OnLevelClose restores
// that as well.
void CarCopsGameManager::ResetItems() {
    for (auto& item : levelItems)
        if (auto* levelItem = item ? item->GetComponent<PelkoInterfaces::ILevelItem>() : nullptr) levelItem->OnLevelReset();
    if (currentLevel) currentLevel->OnLevelReset();
    if (engine::Animator* police = policeAnimator.Get()) policeStartPosRot.ReSetTransformValues(police->transform(), true);
}

void CarCopsGameManager::OnLevelClose() {
    ResetItems();
    if (engine::Animator* police = policeAnimator.Get())
        if (engine::Transform* parent = police->transform().parent())
            policeParentStartPosRot.ReSetTransformValues(*parent, false);
}

void CarCopsGameManager::OnLevelRefresh() { ResetItems(); }

// All three motions start at once. The officer and the camera take 1 second, the car 1.5 by
// default, so the car's arrival normally comes last.
void CarCopsGameManager::OnFirstTouch() {
    if (engine::Animator* police = policeAnimator.Get()) {
        police->Play(walkHash);
        engine::Tweens::Rotate(police->transform(), engine::Quaternion::identity, 0.5f);
        engine::Tweens::MoveZ(police->transform(), -10.0f, 1.0f);
    }
    if (currentLevel && currentLevel->levelCar) currentLevel->levelCar->MoveToStop();
    if (carCopsCameraManager) carCopsCameraManager->MoveToCar();
}

void CarCopsGameManager::OnArrest() {
    if (currentLevel && currentLevel->levelCar) currentLevel->levelCar->PlayArrest();
    if (engine::Animator* police = policeAnimator.Get()) {
        // Undoes the officer's walk before his parent is moved, so the walked distance is not
        // added to the arrest pose.
        policeStartPosRot.ReSetTransformValues(police->transform(), true);
        if (engine::Transform* parent = police->transform().parent()) policeArrestPosRot.ReSetTransformValues(*parent, false);
        police->Play(arrestHash);
    }
    if (carCopsCameraManager) carCopsCameraManager->OnArrest();
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(ZeltaSDK::WhichSound::MaleNo);
    // The verdict rests on isCriminal alone, not on which checks the player made. With no current
    // level, an arrest fails and letting go succeeds.
    if (currentLevel && currentLevel->isCriminal)
        Succeed();
    else
        Fail();
}

void CarCopsGameManager::OnLetGo() {
    if (currentLevel && currentLevel->isCriminal) {
        if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(ZeltaSDK::WhichSound::BadLaugh);
        Fail();
        return;
    }
    Succeed();
}

void CarCopsGameManager::Succeed() {
    // The counter moves before the delayed panel appears, so the win is kept even if the player
    // leaves during the wait.
    AdvanceCounter();
    if (GameManager* game = GameManager::instance()) game->ShowSuccessPanel(1.0f, kSuccessDelay);
}

void CarCopsGameManager::Fail() {
    GameManager* game = GameManager::instance();
    if (!game) return;
    // A replay leaves the counter alone, so the same level comes up again; declining it moves on
    // to the next.
    game->ShowFailPanel(kFailDelay, true, [](bool replay) {
        if (!replay) AdvanceCounter();
    });
    game->SetNewspaperTitle(FailNewsTitle::Weapon, "");
}

}  // namespace CarCops
