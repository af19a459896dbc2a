/*
 * Runs what the frisks have in common: each frame feeds the drag, each physics step moves it and
 * sets the search pose, and both stop once fillCompleted is set. There is no drag until
 * SetDragSettings builds one, so nothing moves before that. FillStep and EmptyBar are meant for a
 * derived frisk's trigger callbacks and work together through fillTimer.
 */
#include "minigames/shared/handsearch/HandSearchBase.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "minigames/shared/handsearch/HandSearchUI.h"

namespace HandSearch {

namespace {
ZeltaSDK::SoundManager* Sound() { return ZeltaSDK::SoundManager::instance(); }
}  // namespace

void HandSearchBase::Awake() {
    _searchAnimatorHash = engine::Animator::StringToHash(kSearchParameter);
    if (!handAnimator) handAnimator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
}

void HandSearchBase::SetSearch(bool value) {
    if (handAnimator) handAnimator->SetBool(_searchAnimatorHash, value);
}

void HandSearchBase::Update() {
    if (fillCompleted || !drag) return;
    drag->MyUpdate();
}

void HandSearchBase::FixedUpdate() {
    if (fillCompleted || !drag) return;
    drag->MyFixedUpdate();
    SetSearch(drag->IsInputDown());
}

void HandSearchBase::SetHandsActiveness(bool state) {
    for (auto& hand : hands)
        if (hand) hand->SetActive(state);
}

void HandSearchBase::SetDragSettings() {
    engine::Transform* t = dragMovementData.dragObject.Get();
    if (!t) return;
    const engine::Vector3 local = t->localPosition();
    const auto& d = dragMovementData;
    drag = std::make_unique<MoreUtils::DragMovement>(t, local.x + d.xMin, local.x + d.xMax, local.y + d.yMin, local.y + d.yMax,
                                                     d.interpolationDivider, d.interpolationSpeed, d.moveType);
    drag->isNegatedX = false;
    drag->isInputLocked = false;
}

void HandSearchBase::ResetSearchState() {
    isDetected = false;
    fillCompleted = false;
    fillTimer = 0.0f;
}

bool HandSearchBase::FillStep() {
    ZeltaSDK::Helper::VibrateSeries(*this, VibrationType::Medium, 0.3f);
    if (auto* s = Sound()) s->PlaySeries(ZeltaSDK::WhichSound::BarFill, 0.15f);
    if (fillBarUI) fillBarUI->FillImage(fillTimer);
    // With fillSpeed 1.25 and a physics step of 0.02 s the bar grows by 0.025, so about 40 steps
    // fill it.
    fillTimer = std::clamp(fillTimer + engine::Time::fixedDeltaTime() * fillSpeed, 0.0f, 1.0f);
    return fillTimer >= 1.0f;
}

void HandSearchBase::EmptyBar() {
    if (fillBarUI) fillBarUI->SetActive(false);
    fillTimer = 0.0f;
    if (auto* s = Sound()) s->Stop(ZeltaSDK::WhichSound::BarFill);
}

}  // namespace HandSearch
