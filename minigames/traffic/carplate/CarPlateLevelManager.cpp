/*
 * Chooses one variant controller from the saved level counter and forwards calls about the level
 * to it. OnLevelInit must run first, as it sets both the instance and currentLevel. Each
 * forwarding method goes through Current and has a neutral answer when there is no controller: an
 * empty card, a null figure, a score of 0.
 */
#include "minigames/traffic/carplate/CarPlateLevelManager.h"

#include "engine/log/Log.h"
#include "minigames/traffic/carplate/CarPlateLevelController.h"
#include "persistence/DataModel.h"

CarPlateLevelManager* CarPlateLevelManager::Instance() { return instance_.Get(); }

void CarPlateLevelManager::OnDestroy() {
    if (instance_.Get() == this) instance_ = {};
}

void CarPlateLevelManager::OnLevelInit() {
    if (!instance_) instance_ = engine::Ref<CarPlateLevelManager>(this);
    const int32_t count = static_cast<int32_t>(carPlateLevelControllers.size());
    if (count == 0) {
        engine::Debug::LogError("[CarPlate] no level variants", this);
        return;
    }
    const int32_t counter = ZeltaSDK::DataModel::CarPlateSearchLevelData().Value();
    // Variants repeat in a cycle: with 4 of them, counter 6 picks index 2, and -1 picks 3.
    currentLevel = ((counter % count) + count) % count;
    // The chosen variant alone is initialised here, which resets its driver cursor and localises
    // its texts.
    if (CarPlateLevelController* controller = Current()) controller->OnLevelInit();
}

CarPlateLevelController* CarPlateLevelManager::Current() const {
    // Covers the empty list too, where currentLevel keeps its default of 0 but has nothing to
    // point at.
    if (currentLevel < 0 || currentLevel >= static_cast<int32_t>(carPlateLevelControllers.size())) return nullptr;
    return carPlateLevelControllers[static_cast<size_t>(currentLevel)].Get();
}

CarPlaceCharData CarPlateLevelManager::GetLevelChar() const {
    CarPlateLevelController* c = Current();
    return c ? c->GetCarPlaceCharData() : CarPlaceCharData{};
}

engine::Transform* CarPlateLevelManager::GetLevelNPC() const {
    CarPlateLevelController* c = Current();
    return c ? c->GetCurrentCharTransform() : nullptr;
}

void CarPlateLevelManager::SetLevelSuccessAmount(float amount) {
    if (CarPlateLevelController* c = Current()) c->SetLevelSuccessValue(amount);
}

void CarPlateLevelManager::OnCharPass() {
    if (CarPlateLevelController* c = Current()) c->OnPassNPCCar();
}

bool CarPlateLevelManager::IsLevelEnd() const {
    CarPlateLevelController* c = Current();
    // A missing variant counts as finished, so a caller ends the level instead of waiting for
    // drivers.
    return !c || c->GetIsLevelEnd();
}

float CarPlateLevelManager::GetLevelSuccess() const {
    CarPlateLevelController* c = Current();
    return c ? c->levelSuccessAmount : 0.0f;
}
