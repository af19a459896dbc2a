/*
 * Flies the hands to their start in the cabin, then lets them be dragged over tagged zones until
 * the cabin manager's answer ends the search. _isActive gates the updates and the triggers: the
 * arrival sets it and the result of OnRayTriggerEnter renews or clears it. A zone is detected on
 * entry, filled while the hands stay, and handed over by FillCompleted; leaving it early empties
 * the bar.
 */
#include "minigames/shared/handsearch/XrayKabinHandSearch.h"

#include "core/sound/SoundManager.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "minigames/checkpoint/XrayKabinCollider.h"
#include "minigames/checkpoint/XrayKabinMenManager.h"
#include "minigames/shared/handsearch/HandSearchUI.h"

namespace HandSearch {

namespace {
const engine::Vector3 kCabinStart{0.222f, 1.38f, -0.028f};
}  // namespace

void XrayKabinHandSearch::Update() {
    if (_isActive) HandSearchBase::Update();
}

void XrayKabinHandSearch::FixedUpdate() {
    if (_isActive) HandSearchBase::FixedUpdate();
}

void XrayKabinHandSearch::Init(engine::Vector3 comingFrom) { StartHand(kCabinStart, comingFrom); }

void XrayKabinHandSearch::StartHand(engine::Vector3 camStartLocalPosition, engine::Vector3 comingFrom) {
    engine::Transform* t = dragMovementData.dragObject.Get();
    if (!t) return;
    t->gameObject().SetActive(true);
    t->SetPosition(comingFrom);
    // The hands may be destroyed before the tween ends, so the callback keeps a Ref and checks it.
    engine::Ref<XrayKabinHandSearch> self(this);
    engine::Tweens::LocalMove(*t, camStartLocalPosition, 0.5f).OnComplete([self, camStartLocalPosition] {
        if (!self) return;
        self->ResetSearchState();
        self->startPos = camStartLocalPosition;
        self->SetHandsActiveness(true);
        self->_isActive = true;
        // Has to wait for the landing: the box is laid around the current local position, which by
        // now is startPos, the centre DragTo measures from.
        self->SetDragSettings();
    });
}

void XrayKabinHandSearch::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TargetTag) || fillCompleted || !FingerDown() || !_isActive) return;
    isDetected = true;
    if (fillBarUI) fillBarUI->SetActive(true);
}

// The finger is asked about only on entry; after that the bar grows while the hands rest on the
// zone.
void XrayKabinHandSearch::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TargetTag) || fillCompleted || !isDetected || !_isActive) return;
    if (FillStep()) FillCompleted(other);
}

void XrayKabinHandSearch::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TargetTag) || fillCompleted || !_isActive) return;
    EmptyBar();
}

// Leaves fillCompleted false, since one full bar is not the end here: the next zone starts from an
// empty timer.
void XrayKabinHandSearch::FillCompleted(engine::Collider& zone) {
    XrayKabinCollider* found = zone.gameObject().GetComponent<XrayKabinCollider>();
    fillTimer = 0.0f;
    // Found once: the zone goes away.
    zone.gameObject().SetActive(false);
    if (fillBarUI) fillBarUI->SetActive(false);
    SetSearch(false);
    if (auto* s = ZeltaSDK::SoundManager::instance()) s->Play(ZeltaSDK::WhichSound::FindItem);
    if (!found || !menManager) {
        engine::Debug::LogError("[XrayKabin] a search zone without its item or cabin", this);
        return;
    }
    const engine::Vector3 at = dragMovementData.dragObject ? dragMovementData.dragObject->position() : engine::Vector3::zero;
    // A false answer stops dragging and triggers until another StartHand lands.
    _isActive = menManager->OnRayTriggerEnter(found->Item, found->ItemPos, at);
}

void XrayKabinHandSearch::Resetter() { ResetSearchState(); }

std::optional<engine::Vector2> XrayKabinHandSearch::DragTo(engine::Vector3 localPoint) const {
    const engine::Transform* t = dragMovementData.dragObject.Get();
    const auto& d = dragMovementData;
    // Read in the cabin's plane: horizontal finger motion drives x, vertical drives y.
    if (!_isActive || !drag || !t || d.moveType != MoreUtils::DragMovement::MovementType::XY) return std::nullopt;
    // The box is laid around where the hands started; the drag target is clamped to it.
    constexpr float kSlack = 1e-4f;
    // The slack keeps points on the very edge inside despite rounding: with startPos.x 0.222 and
    // xMax 0.5, a target x of 0.722 passes.
    if (localPoint.x < startPos.x + d.xMin - kSlack || localPoint.x > startPos.x + d.xMax + kSlack ||
        localPoint.y < startPos.y + d.yMin - kSlack || localPoint.y > startPos.y + d.yMax + kSlack)
        return std::nullopt;
    const engine::Vector3 here = t->localPosition();
    // Multiplying by the divider turns distance into pixels: at 300, moving from x 0.222 to 0.322
    // takes 30 pixels.
    return engine::Vector2{(localPoint.x - here.x) * d.interpolationDivider, (localPoint.y - here.y) * d.interpolationDivider};
}

}  // namespace HandSearch
