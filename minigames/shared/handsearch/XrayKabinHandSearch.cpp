#include "minigames/shared/handsearch/XrayKabinHandSearch.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/checkpoint/XrayKabinCollider.h"
#include "minigames/checkpoint/XrayKabinMenManager.h"
#include "minigames/shared/handsearch/HandSearchUI.h"

namespace HandSearch {

namespace {
ZeltaSDK::SoundManager* Sound() { return ZeltaSDK::SoundManager::instance(); }
const engine::Vector3 kCabinStart{0.222f, 1.38f, -0.028f};
}  // namespace

void XrayKabinHandSearch::Awake() {
    _searchAnimatorHash = engine::Animator::StringToHash(kSearchParameter);
    if (!handAnimator) handAnimator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
}

void XrayKabinHandSearch::SetSearch(bool value) {
    if (handAnimator) handAnimator->SetBool(_searchAnimatorHash, value);
}

void XrayKabinHandSearch::Update() {
    if (fillCompleted || !_isActive || !drag) return;
    drag->MyUpdate();
}

void XrayKabinHandSearch::FixedUpdate() {
    if (fillCompleted || !_isActive || !drag) return;
    drag->MyFixedUpdate();
    SetSearch(drag->IsInputDown());
}

void XrayKabinHandSearch::Init(engine::Vector3 comingFrom) { StartHand(kCabinStart, comingFrom); }

void XrayKabinHandSearch::StartHand(engine::Vector3 camStartLocalPosition, engine::Vector3 comingFrom) {
    engine::Transform* t = dragMovementData.dragObject.Get();
    if (!t) return;
    t->gameObject().SetActive(true);
    t->SetPosition(comingFrom);
    engine::Ref<XrayKabinHandSearch> self(this);
    engine::Tweens::LocalMove(*t, camStartLocalPosition, 0.5f).OnComplete([self, camStartLocalPosition] {
        if (!self) return;
        self->isDetected = false;
        self->fillCompleted = false;
        self->fillTimer = 0.0f;
        self->startPos = camStartLocalPosition;
        self->SetHandsActiveness(true);
        self->_isActive = true;
        self->SetDragSettings();
    });
}

void XrayKabinHandSearch::SetHandsActiveness(bool state) {
    for (auto& hand : hands)
        if (hand) hand->SetActive(state);
}

void XrayKabinHandSearch::SetDragSettings() {
    engine::Transform* t = dragMovementData.dragObject.Get();
    if (!t) return;
    const engine::Vector3 local = t->localPosition();
    const auto& d = dragMovementData;
    drag = std::make_unique<MoreUtils::DragMovement>(t, local.x + d.xMin, local.x + d.xMax, local.y + d.yMin, local.y + d.yMax,
                                                     d.interpolationDivider, d.interpolationSpeed, d.moveType);
    drag->isNegatedX = false;
    drag->isInputLocked = false;
}

void XrayKabinHandSearch::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TargetTag) || fillCompleted || !FingerDown() || !_isActive) return;
    isDetected = true;
    if (fillBarUI) fillBarUI->SetActive(true);
}

void XrayKabinHandSearch::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TargetTag) || fillCompleted || !isDetected || !_isActive) return;
    ZeltaSDK::Helper::VibrateSeries(*this, VibrationType::Medium, 0.3f);
    if (auto* s = Sound()) s->PlaySeries(ZeltaSDK::WhichSound::BarFill, 0.15f);
    if (fillBarUI) fillBarUI->FillImage(fillTimer);
    fillTimer = std::clamp(fillTimer + engine::Time::fixedDeltaTime() * fillSpeed, 0.0f, 1.0f);
    if (fillTimer >= 1.0f) FillCompleted(other);
}

void XrayKabinHandSearch::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TargetTag) || fillCompleted || !_isActive) return;
    if (fillBarUI) fillBarUI->SetActive(false);
    fillTimer = 0.0f;
    if (auto* s = Sound()) s->Stop(ZeltaSDK::WhichSound::BarFill);
}

void XrayKabinHandSearch::FillCompleted(engine::Collider& zone) {
    XrayKabinCollider* found = zone.gameObject().GetComponent<XrayKabinCollider>();
    fillTimer = 0.0f;
    // Found once: the zone goes away.
    zone.gameObject().SetActive(false);
    if (fillBarUI) fillBarUI->SetActive(false);
    SetSearch(false);
    if (auto* s = Sound()) s->Play(ZeltaSDK::WhichSound::FindItem);
    if (!found || !menManager) {
        engine::Debug::LogError("[XrayKabin] a search zone without its item or cabin", this);
        return;
    }
    const engine::Vector3 at = dragMovementData.dragObject ? dragMovementData.dragObject->position() : engine::Vector3::zero;
    _isActive = menManager->OnRayTriggerEnter(found->_item, found->_itemPos, at);
}

void XrayKabinHandSearch::Resetter() {
    isDetected = false;
    fillCompleted = false;
    fillTimer = 0.0f;
}

}  // namespace HandSearch
