/*
 * Keeps the plate marker placed over a targeted car and fills its reading bar. SetCarPlate shows
 * or hides the marker, Update moves it while shown, and the beam code calls UpCarFillBar for as
 * long as it stays on the car. The instance is registered by level init, so Instance returns null
 * before that.
 */
#include "minigames/traffic/carplate/CarPlateUIShower.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

CarPlateUIShower* CarPlateUIShower::Instance() { return instance_.Get(); }

void CarPlateUIShower::OnDestroy() {
    // Only the registered instance clears the reference, so destroying a second one leaves the
    // first reachable.
    if (instance_.Get() == this) instance_ = {};
}

void CarPlateUIShower::OnLevelInit() {
    if (!instance_) instance_ = engine::Ref<CarPlateUIShower>(this);
    SetCarPlate(false, "", &transform());
}

void CarPlateUIShower::OnLevelReset() { SetCarPlate(false, "", &transform()); }

void CarPlateUIShower::Update() {
    if (isShowPlate) RePositionRadarUI();
}

void CarPlateUIShower::SetCarPlate(bool isActive, const std::string& carPlate, engine::Transform* selectedCar) {
    isShowPlate = isActive;
    if (!isActive) {
        // The bar is emptied on hiding only; showing another car's plate straight away keeps the
        // progress.
        carPlateFillAmount = 0.0f;
        if (carPlateFront) carPlateFront->SetFillAmount(0.0f);
        if (markerRtra) markerRtra->gameObject().SetActive(false);
        return;
    }
    if (markerRtra) markerRtra->gameObject().SetActive(true);
    if (plateText) plateText->SetText(carPlate);
    selectedCarTransform = engine::Ref<engine::Transform>(selectedCar);
}

bool CarPlateUIShower::UpCarFillBar() {
    // At the default 0.8 per second, an empty bar is full after 1 / 0.8 = 1.25 seconds.
    carPlateFillAmount += carPlateFillMul * engine::Time::deltaTime();
    if (carPlateFront) carPlateFront->SetFillAmount(carPlateFillAmount);
    RePositionRadarUI();
    return carPlateFillAmount >= 1.0f;
}

void CarPlateUIShower::RePositionRadarUI() {
    if (!mCamera || !selectedCarTransform || !canvasRect || !markerRtra) return;
    // The point above the car goes from world to screen to canvas coordinates, since the marker is
    // placed in canvas space.
    const engine::Vector3 screen =
        mCamera->WorldToScreenPoint(selectedCarTransform->position() + engine::Vector3{0.0f, upPositioner, 0.0f});
    const engine::Vector2 local = canvasRect->ScreenPointToLocalPoint({screen.x, screen.y});
    markerRtra->SetLocalPosition({local.x, local.y, 0.0f});
}
