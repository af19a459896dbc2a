/*
 * Drives a search made by dragging a hand over hidden objects. Entering a target with the finger
 * down selects it, staying on it fills the bar, and leaving early empties the bar. A full bar
 * locks the search, sends the hand back to its start and only then reveals the item and opens the
 * buttons.
 */
#include "minigames/shared/handsearch/HandDragSearch.h"

#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "minigames/shared/handsearch/HandSearchUI.h"
#include "minigames/shared/handsearch/SearchObject.h"
#include "minigames/traffic/pullover/PullOverUIController.h"

namespace HandSearch {

namespace {
ZeltaSDK::SoundManager* Sound() { return ZeltaSDK::SoundManager::instance(); }
}  // namespace

void HandDragSearch::StartHand(engine::Vector3 camStartLocalPosition) {
    Resetter();
    SetHandsActiveness(true);
    // Kept because FillCompleted moves the hand back to this same point before the reveal.
    startPos = camStartLocalPosition;
    if (engine::Transform* t = dragMovementData.dragObject.Get()) {
        t->SetPosition(camStartLocalPosition);
        t->gameObject().SetActive(true);
    }
    SetDragSettings();
}

void HandDragSearch::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TargetTag) || fillCompleted || !FingerDown()) return;
    // Staying on a target fills nothing until an accepted entry has set this, so a hand that
    // entered without the finger down has to leave and enter again.
    isDetected = true;
    searchObject = engine::Ref<SearchObject>(other.gameObject().GetComponent<SearchObject>());
    if (searchObject) searchObject->ActivateOutline();
    if (fillBarUI) fillBarUI->SetActive(true);
}

void HandDragSearch::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TargetTag) || fillCompleted || !isDetected || !searchObject) return;
    if (FillStep()) FillCompleted();
}

void HandDragSearch::OnTriggerExit(engine::Collider& other) {
    // After completion the exit is ignored, so the hand's trip back to its start does not empty
    // the bar or drop the outline.
    if (!other.gameObject().CompareTag(TargetTag) || fillCompleted || !searchObject) return;
    searchObject->DeActivateOutline();
    EmptyBar();
}

void HandDragSearch::FillCompleted() {
    // Set before anything moves, because the trigger handlers test it and would otherwise react to
    // the returning hand.
    fillCompleted = true;
    SetHandsActiveness(false);
    if (fillBarUI) fillBarUI->SetActive(false);
    SetSearch(false);
    if (auto* s = Sound()) s->PlaySeries(ZeltaSDK::WhichSound::BarFill, 0.3f);
    engine::Transform* t = dragMovementData.dragObject.Get();
    engine::Ref<HandDragSearch> self(this);
    // Usually runs when the hand's move ends, by which time this component may be gone, so it goes
    // through the ref.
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
        // The delay equals the length of the item's move, so the buttons open as the item arrives.
        self->StartCoroutine(MHelper::DelayedAction(0.3f, [self] {
            if (self && self->UIController) self->UIController->OpenSearchButtons();
        }));
    };
    // Without a hand there is no move whose end could start the reveal, so it runs at once.
    if (!t) {
        reveal();
        return;
    }
    engine::Tweens::Move(*t, startPos, 0.3f).OnComplete(reveal);
}

void HandDragSearch::Resetter() {
    ResetSearchState();
    // With no object held, stay and exit events are ignored until a new entry picks one.
    searchObject = {};
}

}  // namespace HandSearch
