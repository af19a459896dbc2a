/*
 * Takes one bag through its round: closed to taps after init, opened by SetTappable, thrown by
 * OnMouseDown and then reported to the car controller. The collider's enabled state is the gate
 * for taps, and isItemChecked keeps a bag from counting twice.
 */
#include "minigames/traffic/carcops/CarCopsBaggageItem.h"

#include "core/utils/HelperHaptics.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/tween/Tweens.h"
#include "minigames/traffic/carcops/CarCopsCarController.h"

namespace CarCops {

void CarCopsBaggageItem::OnLevelInit() {
    startPosRot = MoreUtils::PositionRotationValues(transform(), true);
    isItemChecked = false;
    if (!myCollider) myCollider = engine::Ref<engine::Collider>(gameObject().GetComponent<engine::Collider>());
    if (myCollider) myCollider->SetEnabled(false);
    SetOutlines(false);
    gameObject().SetActive(true);
}

void CarCopsBaggageItem::OnLevelReset() {
    ReturnToStart();
    isItemChecked = false;
    if (myCollider) myCollider->SetEnabled(false);
    SetOutlines(false);
    gameObject().SetActive(true);
}

void CarCopsBaggageItem::SetOutlines(bool on) {
    for (auto& outline : myOutlines)
        if (outline) outline->SetEnabled(on);
}

void CarCopsBaggageItem::SetTappable(bool tappable) {
    if (myCollider) myCollider->SetEnabled(tappable);
    SetOutlines(tappable);
}

bool CarCopsBaggageItem::IsTappable() const {
    return !isItemChecked && myCollider && myCollider->enabled() && gameObject().activeInHierarchy();
}

// Restores the pose only. The checked flag and the active state stay, so a counted bag does not
// become tappable again.
void CarCopsBaggageItem::ReturnToStart() { startPosRot.ReSetTransformValues(transform(), true); }

void CarCopsBaggageItem::OnMouseDown() {
    if (isItemChecked || !myCollider || !myCollider->enabled()) return;
    // Set before the jump starts: the collider stays enabled in flight, and this flag is what
    // turns a second tap away.
    isItemChecked = true;
    ZeltaSDK::Helper::Vibrate(VibrationType::Light);
    SetOutlines(false);
    const engine::Vector3 to = engine::Random::Range(0, 2) == 0 ? movePosLeft : movePosRight;
    engine::Ref<CarCopsBaggageItem> self(this);
    engine::Tweens::Jump(transform(), to, jumpPower, 1, jumpDuration).OnComplete([self] {
        if (!self) return;
        // Report first, hide second: the last bag's report sends all bags back to their start
        // poses, and this one is then hidden there.
        if (self->carController) self->carController->OnBaggageItemCounted();
        self->gameObject().SetActive(false);
    });
}

}  // namespace CarCops
