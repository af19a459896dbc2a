/*
 * Eases the camera toward a followed transform in two steps: Update works out the next local
 * position and LateUpdate applies it while setCarPosition is true. The cut to a car and the shake
 * clear that flag so the follow does not overwrite them. The shake sets it again when it
 * completes, while after a cut it stays off until a caller turns it on through SetSetActiveUpdate.
 */
#include "minigames/traffic/carplate/CarPlateCamController.h"

#include "core/sound/SoundManager.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

CarPlateCamController* CarPlateCamController::Instance() { return instance_.Get(); }

void CarPlateCamController::OnDestroy() {
    if (instance_.Get() == this) instance_ = {};
}

void CarPlateCamController::OnLevelInit() {
    // The first live instance keeps the slot, and OnDestroy empties it just for that same
    // instance, so a duplicate going away does no harm.
    if (!instance_) instance_ = engine::Ref<CarPlateCamController>(this);
    startPosRot = MoreUtils::PositionRotationValues(transform(), true);
    newPosition = transform().localPosition();
    carFollowOffset = minSpeedOffset;
    setCarPosition = true;
}

void CarPlateCamController::OnLevelReset() { startPosRot.ReSetTransformValues(transform(), true); }

void CarPlateCamController::Update() {
    if (!carTransform) return;
    // With followSpeed 5 and a 0.02 s frame the blend factor is 0.1. Both ends are local
    // positions, so camera and car need the same parent space for the offset to hold.
    newPosition = engine::Vector3::Slerp(transform().localPosition(), carTransform->localPosition() + carFollowOffset,
                                         followSpeed * engine::Time::deltaTime());
}

void CarPlateCamController::LateUpdate() {
    if (setCarPosition) transform().SetLocalPosition(newPosition);
}

void CarPlateCamController::GetCameraToCar(engine::Transform& carRef) {
    setCarPosition = false;
    // Only z comes from the car: one at z 100 puts the camera at (4, 1.05, 102.1).
    transform().SetPosition({4.0f, 1.05f, carRef.position().z + 2.1f});
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->StopRandom(ZeltaSDK::WhichSound::Punches);
}

void CarPlateCamController::OnNpcHandCuffs() {
    // Relative to the current pose, so after GetCameraToCar it ends at x -1.25, y 1.3.
    engine::Tweens::Move(transform(), transform().position() + engine::Vector3{-5.25f, 0.25f, 0.0f}, 1.0f);
}

void CarPlateCamController::CameraShake() {
    setCarPosition = false;
    const engine::Vector3 from = transform().localPosition();
    // The callback runs after this call has returned, so it holds a Ref and checks that the camera
    // still exists.
    engine::Ref<CarPlateCamController> self(this);
    engine::Tweens::ShakePosition(transform(), 0.15f, 0.25f, 10, 90.0f, false, true).OnComplete([self, from] {
        if (!self) return;
        self->transform().SetLocalPosition(from);
        self->setCarPosition = true;
    });
}
