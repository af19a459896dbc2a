#include "minigames/shared/handsearch/HandDragSearch.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/shared/handsearch/HandSearchUI.h"
#include "minigames/shared/handsearch/SearchObject.h"
#include "minigames/traffic/pullover/PullOverUIController.h"

namespace HandSearch {

namespace {
ZeltaSDK::SoundManager* Sound() { return ZeltaSDK::SoundManager::instance(); }
}  // namespace

void HandDragSearch::Awake() {
    _searchAnimatorHash = engine::Animator::StringToHash(kSearchParameter);
    if (!handAnimator) handAnimator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
}

void HandDragSearch::SetSearch(bool value) {
    if (handAnimator) handAnimator->SetBool(_searchAnimatorHash, value);
}

void HandDragSearch::Update() {
    if (fillCompleted || !drag) return;
    drag->MyUpdate();
}

void HandDragSearch::FixedUpdate() {
    if (fillCompleted || !drag) return;
    drag->MyFixedUpdate();
    SetSearch(drag->IsInputDown());
}

void HandDragSearch::StartHand(engine::Vector3 camStartLocalPosition) {
    isDetected = false;
    fillCompleted = false;
    fillTimer = 0.0f;
    searchObject = {};
    SetHandsActiveness(true);
    startPos = camStartLocalPosition;
    if (engine::Transform* t = dragMovementData.dragObject.Get()) {
        t->SetPosition(camStartLocalPosition);
        t->gameObject().SetActive(true);
    }
    SetDragSettings();
}

void HandDragSearch::SetHandsActiveness(bool state) {
    for (auto& hand : hands)
        if (hand) hand->SetActive(state);
}

void HandDragSearch::SetDragSettings() {
    engine::Transform* t = dragMovementData.dragObject.Get();
    if (!t) return;
    const engine::Vector3 local = t->localPosition();
    const auto& d = dragMovementData;
    drag = std::make_unique<MoreUtils::DragMovement>(t, local.x + d.xMin, local.x + d.xMax, local.y + d.yMin, local.y + d.yMax,
                                                     d.interpolationDivider, d.interpolationSpeed, d.moveType);
    drag->isNegatedX = false;
    drag->isInputLocked = false;
}

void HandDragSearch::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TargetTag) || fillCompleted || !FingerDown()) return;
    isDetected = true;
    searchObject = engine::Ref<SearchObject>(other.gameObject().GetComponent<SearchObject>());
    if (searchObject) searchObject->ActivateOutline();
    if (fillBarUI) fillBarUI->SetActive(true);
}

void HandDragSearch::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TargetTag) || fillCompleted || !isDetected || !searchObject) return;
    ZeltaSDK::Helper::VibrateSeries(*this, VibrationType::Medium, 0.3f);
    if (auto* s = Sound()) s->PlaySeries(ZeltaSDK::WhichSound::BarFill, 0.15f);
    // The bar shows the value before this step's growth.
    if (fillBarUI) fillBarUI->FillImage(fillTimer);
    fillTimer = std::clamp(fillTimer + engine::Time::fixedDeltaTime() * fillSpeed, 0.0f, 1.0f);
    if (fillTimer >= 1.0f) FillCompleted();
}

void HandDragSearch::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TargetTag) || fillCompleted || !searchObject) return;
    searchObject->DeActivateOutline();
    if (fillBarUI) fillBarUI->SetActive(false);
    fillTimer = 0.0f;
    if (auto* s = Sound()) s->Stop(ZeltaSDK::WhichSound::BarFill);
}

void HandDragSearch::FillCompleted() {
    fillCompleted = true;
    SetHandsActiveness(false);
    if (fillBarUI) fillBarUI->SetActive(false);
    SetSearch(false);
    if (auto* s = Sound()) s->PlaySeries(ZeltaSDK::WhichSound::BarFill, 0.3f);
    engine::Transform* t = dragMovementData.dragObject.Get();
    engine::Ref<HandDragSearch> self(this);
    auto reveal = [self] {
        if (!self) return;
        self->SetSearch(false);
        SearchObject* item = self->searchObject.Get();
        if (!item) return;
        item->ShowItem();
        if (self->UIController) self->UIController->ItemFoundText(item->GetItemName(), item->GetIsDangerous());
        if (self->foundItemTransform)
            engine::Tweens::Move(item->transform(), self->foundItemTransform->position(), 0.3f);
        if (auto* s = Sound()) s->Play(ZeltaSDK::WhichSound::FindItem);
        self->StartCoroutine(MHelper::DelayedAction(0.3f, [self] {
            if (self && self->UIController) self->UIController->OpenSearchButtons();
        }));
    };
    if (!t) {
        reveal();
        return;
    }
    engine::Tweens::Move(*t, startPos, 0.3f).OnComplete(reveal);
}

void HandDragSearch::Resetter() {
    isDetected = false;
    fillCompleted = false;
    fillTimer = 0.0f;
    searchObject = {};
}

}  // namespace HandSearch
