/*
 * Takes a ticketed car from its parked start through the talk, the tow view or the drive away.
 * OnLevelInit records the parent and pose, starts the shake and hides the driver; OnLevelReset
 * stops the car's tweens and puts it back. SetToTalkPosition leads to MoveCamToCarPosition, at
 * once or through the UI's callback for a video car, and the end of that camera move opens the ID
 * card and the choices. Shared managers are looked up at each use, and the step that needs one is
 * skipped when it is absent.
 */
#include "minigames/traffic/carticket/CarDefinition.h"

#include <algorithm>

#include "core/localization/Localizator.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/tween/Tweens.h"
#include "minigames/traffic/carticket/CarUIIDCard.h"
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"
#include "minigames/traffic/streetcop/StreetCop_LevelManager.h"
#include "minigames/traffic/streetcop/StreetCop_UIManager.h"

namespace CarTicket {

namespace {
void ShowDriver(const engine::Ref<engine::Animator>& driver, bool value) {
    if (auto* d = driver.Get()) d->gameObject().SetActive(value);
}
}  // namespace

void CarDefinition::OnLevelInit() {
    isContainChar = static_cast<bool>(carCharAnimator);
    if (isVIDEO)
        if (auto* root = StreetCop_GameManager::Instance())
            if (auto* icon = root->GetVidIcon()) {
                icon->SetPosition(transform().position() + engine::Vector3::up * videoIconUpAmount);
                if (auto* cam = root->camTransformCarTicket.Get()) {
                    const engine::Vector3 toCam = cam->position() - icon->position();
                    if (toCam.magnitude() > 1e-5f) icon->SetRotation(engine::Quaternion::LookRotation(toCam, engine::Vector3::up));
                }
                // Only the yaw, turned round so the icon's face is toward the camera.
                icon->SetEulerAngles({0.0f, icon->eulerAngles().y + 180.0f, 0.0f});
            }
    startParent = transform().parent();
    // Parent and pose are taken as they are now, so a car that has been moved needs OnLevelReset
    // before it is initialised again.
    startPosRot = MoreUtils::PositionRotationValues(transform(), true);
    if (!carShakeAnimator) carShakeAnimator = GetComponent<engine::Animator>();
    if (auto* shake = carShakeAnimator.Get()) shake->Play("Shake");
    if (!mCollider) mCollider = GetComponent<engine::Collider>();
    // SetToIdle and MoveCamToCarPosition switch the collider off and OnLevelReset does not restore
    // it, so this is where the car gets it back.
    if (auto* c = mCollider.Get()) c->SetEnabled(true);
    SetOutline(false);
    isCar = true;
    if (isContainChar) ShowDriver(carCharAnimator, false);
}

void CarDefinition::OnLevelReset() {
    // A drive-away tween still running would overwrite the restored pose, so it is killed first.
    engine::Tweens::Kill(transform());
    if (isContainChar) ShowDriver(carCharAnimator, false);
    // The parent goes back before the pose, so that the pose is applied under the parent it was
    // recorded with.
    transform().SetParent(startParent.Get(), true);
    startPosRot.ReSetTransformValues(transform(), true);
}

void CarDefinition::SetOutline(bool isActive) {
    for (const auto& outline : myOutlines)
        if (auto* o = outline.Get()) o->SetEnabled(isActive);
}

void CarDefinition::SetToTalkPosition(engine::Transform& camTransform) {
    if (!isVIDEO) {
        MoveCamToCarPosition(camTransform);
        return;
    }
    // The callback may run much later, so it holds Refs and checks that both the car and the
    // camera still exist.
    engine::Ref<CarDefinition> self(this);
    engine::Ref<engine::Transform> cam(&camTransform);
    if (auto* ui = CopPatrol::StreetCop_UIManager::Instance())
        ui->SetVipUI([self, cam] {
            if (self && cam) self->MoveCamToCarPosition(*cam);
        });
    // The icon leaves the car right away, without waiting for the callback.
    if (auto* root = StreetCop_GameManager::Instance())
        if (auto* icon = root->GetVidIcon()) icon->SetPosition(StreetCop_GameManager::kParking);
}

void CarDefinition::SetToIdle() {
    if (auto* c = mCollider.Get()) c->SetEnabled(false);
}

void CarDefinition::MoveOutsideOfView() {
    auto* layout = StreetCop_GameManager::Instance() ? StreetCop_GameManager::Instance()->GetCurrentLevelManager() : nullptr;
    auto* exit = layout ? layout->carExitPoint.Get() : nullptr;
    if (!exit) {
        engine::Debug::LogWarning("CarDefinition: the layout has no car exit point; " + gameObject().name + " stays parked.");
        return;
    }
    const engine::Vector3 here = transform().position();
    const engine::Vector3 toExit = exit->position() - here;
    if (toExit.magnitude() > 1e-5f) {
        // The turn is measured between world directions, so it multiplies the current rotation
        // from the left. A car facing +z with the exit level with it toward +x turns by 90 degrees
        // of yaw.
        const engine::Quaternion turn = engine::Quaternion::FromToRotation(transform().forward(), toExit.normalized());
        engine::Tweens::Rotate(transform(), turn * transform().rotation(), kTurnAwayTime);
    }
    // Keeps the car's own height and takes only x and z from the exit point. The move starts
    // together with the turn, so the car swings round while already driving.
    engine::Tweens::Move(transform(), {exit->position().x, here.y, exit->position().z}, kDriveAwayTime);
}

// The position lies to the car's left, against its right axis, and is raised along world up. The
// look angles are relative to the car: they tilt the forward vector, which TransformDirection then
// carries into the world, so the view follows however the car is parked.
MoreUtils::PositionRotationValues CarDefinition::DriverSidePose(const engine::Transform& car) {
    const engine::Vector3 position =
        car.position() - car.right() * kDriverSideDistance + engine::Vector3::up * kDriverSideHeight;
    const engine::Vector3 look = car.TransformDirection(engine::Quaternion::Euler(kDriverSideLook) * engine::Vector3::forward);
    return {position, engine::Quaternion::LookRotation(look, car.up()).eulerAngles()};
}

void CarDefinition::MoveCamToCarPosition(engine::Transform& camTransform) {
    // An earlier camera tween is finished first, so that two tweens don't pull on the same
    // transform.
    engine::Tweens::Complete(camTransform);
    if (auto* shake = carShakeAnimator.Get()) shake->Play("Idle");
    // The card is filled before the move and shown only when it ends, so it never opens here with
    // another car's data.
    if (auto* card = CarUIIDCard::Instance()) card->SetIDCardData(carCardData);
    if (auto* c = mCollider.Get()) c->SetEnabled(false);
    // With a driver the camera goes to the side of the car; an empty car is viewed from its
    // configured front point.
    const MoreUtils::PositionRotationValues target =
        isContainChar ? DriverSidePose(transform()) : MoreUtils::PositionRotationValues(camFrontPoint, camFrontRot);
    engine::Tweens::Move(camTransform, target.Position, camMovementTime);
    // Completion hangs on the rotation alone, which lasts as long as the move. The callback
    // captures nothing, so it does not depend on the car still existing.
    engine::Tweens::Rotate(camTransform, target.Rotation, camMovementTime).OnComplete([] {
        if (auto* card = CarUIIDCard::Instance()) card->SetIDCardHolder(true);
        if (auto* ui = CopPatrol::StreetCop_UIManager::Instance()) ui->SetSelections(true, false);
    });
}

void CarDefinition::OnTowCarCamera(engine::Transform& camTransform) {
    if (auto* shake = carShakeAnimator.Get()) shake->Play("Idle");
    // Killing, unlike completing, leaves the camera where it stands, so the tow view starts from
    // there without a jump.
    engine::Tweens::Kill(camTransform);
    engine::Tweens::Move(camTransform, camFrontPoint, kTowCameraTime);
    engine::Tweens::Rotate(camTransform, camFrontRot, kTowCameraTime);
}

// Stores the localized text and not the ids, so the card holds the language in use at the time of
// the call.
void CarDefinition::SetCarInfos(int32_t info_1, int32_t info_2, int32_t info_3) {
    carCardData.carInfo_1.itemText = Localizator::Localize(info_1, "");
    carCardData.carInfo_2.itemText = Localizator::Localize(info_2, "");
    carCardData.carInfo_3.itemText = Localizator::Localize(info_3, "");
}

// Finds the keys again by searching for the stored text. Two keys with the same text can't be told
// apart, and the lookup depends on the language still being the one SetCarInfos used.
CopPatrol::CarInfoData CarDefinition::GetCarInfos() const {
    return {Localizator::GetKeyByValue(carCardData.carInfo_1.itemText), Localizator::GetKeyByValue(carCardData.carInfo_2.itemText),
            Localizator::GetKeyByValue(carCardData.carInfo_3.itemText)};
}

std::string CarDefinition::Look() const {
    std::string look = carCardData.carPhoto;
    // Searching from position 0 matches the prefix only at the very start: "car_red_van" becomes
    // "red van", while "old_car_1" becomes "old car 1". A bare "car_" leaves nothing and falls
    // back to "a car".
    if (look.rfind("car_", 0) == 0) look.erase(0, 4);
    std::replace(look.begin(), look.end(), '_', ' ');
    return look.empty() ? std::string("a car") : look;
}

}  // namespace CarTicket
