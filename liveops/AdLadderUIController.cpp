/*
 * Drives the ladder panel: it fills a window of step items from the service, places them on cached
 * slot positions and animates the move to the next step after a claim. The service's events lead
 * in: a config change rebuilds the window, and a granted claim starts the advance coroutine. That
 * coroutine runs one timed sequence, then reorders the items and sets them up again from the
 * service. The claim flag and the close buttons stay locked until the advance finishes, the claim
 * ends without one, or the panel is disabled.
 */
#include "liveops/AdLadderUIController.h"

#include <algorithm>
#include <limits>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "liveops/AdLadderRewardItem.h"
#include "liveops/AdLadderService.h"
#include "liveops/AdLadderSoundConfig.h"

namespace {

engine::Ref<AdLadderUIController> g_instance;

constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kNewHeadPunch = 0.15f;
constexpr float kNewHeadPunchSeconds = 0.3f;

// The number shown for absolute index + offset: one more than the index, held at the largest int
// rather than wrapping for a damaged stored position near it.
int32_t StepNumberOf(int64_t index, int64_t offset) {
    // The sum is made in 64 bits and clamped before it is narrowed. Index 4 with offset 2 shows
    // step 7.
    return static_cast<int32_t>(std::min<int64_t>(index + offset + 1, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The panel registers itself when it first wakes, at its first opening; until then the lookup
// finds it in the loaded scenes, hidden as it is.
AdLadderUIController* AdLadderUIController::Instance() {
    if (AdLadderUIController* registered = g_instance.Get()) return registered;
    return engine::FindObjectOfType<AdLadderUIController>(true);
}

int64_t AdLadderUIController::TweenTag() const {
    // The slot fills the high 32 bits and the generation the low ones: slot 3 with generation 2
    // gives 12884901890. Panels that differ in either number therefore get different tags, and
    // KillById does not reach the other's tweens.
    return (static_cast<int64_t>(InstanceSlot()) << 32) | static_cast<int64_t>(InstanceGeneration());
}

// The slots must be cached before any window is built, because MoveToSlot does nothing while the
// cache is empty.
void AdLadderUIController::Awake() {
    g_instance = engine::Ref<AdLadderUIController>(this);
    CacheSlotPositions();
}

void AdLadderUIController::Start() {
    if (AdLadderService* service = AdLadderService::Instance()) {
        // The listeners hold a Ref instead of a bare this, so an event that arrives after the
        // panel is destroyed does nothing.
        engine::Ref<AdLadderUIController> self(this);
        _claimedListener = service->OnRewardClaimed.AddListener([self] {
            if (self) self->OnRewardClaimed();
        });
        _configListener = service->OnConfigUpdated.AddListener([self] {
            if (self) self->RefreshUI();
        });
        // The listener ids belong to this service. Unsubscribe goes back to it even if Instance()
        // returns another one by then.
        _subscribedService = engine::Ref<AdLadderService>(service);
    }
    RefreshUI();
}

void AdLadderUIController::OnDisable() {
    // The routine is stopped before its tweens are killed, so it does not wake up and reorder the
    // items of a closed panel. The next Show rebuilds the window from the service's index.
    if (_chainAdvanceRoutine) StopCoroutine(_chainAdvanceRoutine);
    _chainAdvanceRoutine = engine::Coroutine();
    // A claim cut short by closing: nothing is left locked. A claim sequence killed here still
    // grants (AdLadderRewardItem::AnimateClaim).
    _claimInProgress = false;
    SetCloseButtonsInteractable(true);
    engine::Tweens::KillById(TweenTag());
}

void AdLadderUIController::OnDestroy() {
    // Only the registered panel clears the registration; destroying a second one must not drop the
    // first.
    if (g_instance.Get() == this) g_instance = engine::Ref<AdLadderUIController>();
    Unsubscribe();
    engine::Tweens::KillById(TweenTag());
}

void AdLadderUIController::Unsubscribe() {
    if (AdLadderService* service = _subscribedService.Get()) {
        service->OnRewardClaimed.RemoveListener(_claimedListener);
        service->OnConfigUpdated.RemoveListener(_configListener);
    }
    // With the reference emptied, a second call finds no service and removes nothing.
    _subscribedService = engine::Ref<AdLadderService>();
}

void AdLadderUIController::CacheSlotPositions() {
    _slotLocalPositions.clear();
    if (pathSlots.empty()) {
        engine::Debug::LogWarning("[AdLadderUIController] pathSlots is empty — items will stay at their authored positions.", this);
        return;
    }
    // A UI element's place is its anchored position (the layout derives the rest from it), so the
    // slots and the steps sharing their parent are placed by that.
    for (const auto& slot : pathSlots) {
        const engine::RectTransform* rect = slot.Get();
        // An unassigned slot still gets an entry, at zero. Skipping it would shift the later
        // positions away from their indexes in pathSlots.
        _slotLocalPositions.push_back(rect ? engine::Vector3(rect->anchoredPosition().x, rect->anchoredPosition().y, 0.0f)
                                           : engine::Vector3::zero);
    }
}

void AdLadderUIController::Show() {
    // Activation comes first: on the first opening it wakes the panel, and Awake has to cache the
    // slots before RefreshUI places the steps.
    gameObject().SetActive(true);
    RefreshUI();
    SetCloseButtonsInteractable(true);
    AnimateOpen();
}

void AdLadderUIController::Hide() { AnimateClose(nullptr); }

void AdLadderUIController::AnimateOpen() {
    engine::RectTransform* body = container.Get();
    if (!body) return;
    // A close that is still shrinking the body is ended here; otherwise two tweens would write the
    // same scale.
    engine::Tweens::Kill(*body);
    body->SetLocalScale(engine::Vector3::zero);
    engine::Tweens::Scale(*body, 1.0f, kOpenSeconds).SetEase(engine::Ease::OutBack).SetId(TweenTag());
}

void AdLadderUIController::AnimateClose(std::function<void()> onComplete) {
    engine::RectTransform* body = container.Get();
    // Without a container there is nothing to shrink, so the panel is hidden at once and the
    // callback still runs.
    if (!body) {
        gameObject().SetActive(false);
        if (onComplete) onComplete();
        return;
    }
    engine::Tweens::Kill(*body);
    engine::Ref<AdLadderUIController> self(this);
    engine::Tweens::Scale(*body, 0.0f, kCloseSeconds)
        .SetEase(engine::Ease::InBack)
        .SetId(TweenTag())
        .OnComplete([self, onComplete] {
            // The panel is hidden before the callback runs, and the callback runs even if the
            // panel was destroyed in the meantime.
            if (self) self->gameObject().SetActive(false);
            if (onComplete) onComplete();
        });
}

void AdLadderUIController::RefreshUI() {
    const AdLadderService* service = AdLadderService::Instance();
    // Until the service is initialized the scene items are left as they stand; the config event or
    // the next Show fills them.
    if (!service || !service->IsInitialized()) return;
    InitializeSceneItems();
}

void AdLadderUIController::SetCloseButtonsInteractable(bool value) {
    for (const auto& button : closeButtons)
        if (auto* b = button.Get()) b->interactable = value;
}

void AdLadderUIController::EndClaim() {
    _claimInProgress = false;
    // While the chain advances the buttons stay locked, and FinishChainAdvance unlocks them at its
    // end.
    if (!IsChainAdvancing()) SetCloseButtonsInteractable(true);
}

void AdLadderUIController::MoveToSlot(AdLadderRewardItem& item, size_t slot) const {
    // An item beyond the cached slots keeps its place, which also covers a panel without any
    // slots.
    if (slot >= _slotLocalPositions.size()) return;
    const engine::Vector3 at = _slotLocalPositions[slot];
    if (engine::RectTransform* rect = item.RectTransform()) rect->SetAnchoredPosition({at.x, at.y});
    else item.transform().SetLocalPosition(at);
}

engine::Tween AdLadderUIController::SlideToSlot(AdLadderRewardItem& item, size_t slot) const {
    // There is no range check here, unlike in MoveToSlot: the caller must make sure that the slot
    // is below the cache size.
    const engine::Vector3 at = _slotLocalPositions[slot];
    if (engine::RectTransform* rect = item.RectTransform()) return engine::Tweens::AnchorPos(*rect, {at.x, at.y}, moveAnimationDuration);
    return engine::Tweens::LocalMove(item.transform(), at, moveAnimationDuration);
}

void AdLadderUIController::InitializeSceneItems() {
    if (sceneRewardItems.empty()) {
        engine::Debug::LogError("AdLadderUIController: Scene reward items not assigned!", this);
        return;
    }
    const AdLadderService* service = AdLadderService::Instance();
    _activeItems.clear();
    const int64_t items = static_cast<int64_t>(sceneRewardItems.size());
    // Without slots the items keep their authored places, so slots do not limit the window then.
    const int64_t slots = pathSlots.empty() ? items : static_cast<int64_t>(pathSlots.size());
    // A missing service or config counts as zero steps, so the second loop below hides the whole
    // row.
    const int64_t displayCount = service && service->Config() ? service->Config()->displayCount : 0;
    // The smallest limit wins: a displayCount of 5 with 4 items and 6 slots shows 4. The floor of
    // 0 matters for a negative displayCount, which would otherwise start the hiding loop at a
    // negative index.
    const int64_t window = std::max<int64_t>(0, std::min({displayCount, items, slots}));
    for (int64_t d = 0; d < window; ++d) {
        AdLadderRewardItem* item = sceneRewardItems[static_cast<size_t>(d)].Get();
        if (!item) continue;
        const auto display = static_cast<int32_t>(d);
        // The loop is entered only with a window above 0, which requires a service with a config,
        // so service is not null here.
        item->Setup(display, service->GetRewardAtDisplayIndex(display));
        item->SetStepNumber(StepNumberOf(service->CurrentIndex(), display));
        item->ResetVisuals();
        MoveToSlot(*item, static_cast<size_t>(d));
        _activeItems.push_back(engine::Ref<AdLadderRewardItem>(item));
    }
    for (int64_t d = window; d < items; ++d)
        if (AdLadderRewardItem* item = sceneRewardItems[static_cast<size_t>(d)].Get()) item->gameObject().SetActive(false);
    UpdateClaimButtons();
}

void AdLadderUIController::UpdateClaimButtons() {
    // The head is recognised by the display index its last Setup gave it, not by its place in
    // _activeItems. Items must therefore be set up before this is called.
    for (const auto& item : _activeItems)
        if (AdLadderRewardItem* i = item.Get()) i->UpdateClaimState(i->DisplayIndex() == 0);
}

void AdLadderUIController::OnRewardClaimed() {
    if (_chainAdvanceRoutine) StopCoroutine(_chainAdvanceRoutine);
    _chainAdvanceRoutine = engine::Coroutine();
    // Locks the buttons for the advance; both the short path below and the coroutine release them
    // through FinishChainAdvance.
    SetCloseButtonsInteractable(false);
    // Inactive (closed while the claim ran): nothing to animate; the next Show rebuilds the window.
    if (_activeItems.empty() || !gameObject().activeInHierarchy()) {
        UpdateClaimButtons();
        FinishChainAdvance();
        return;
    }
    _chainAdvanceRoutine = StartCoroutine(AnimateChainAdvance(engine::Ref<AdLadderUIController>(this)));
}

void AdLadderUIController::FinishChainAdvance() {
    // Releases the locks of a claim together: the buttons work again, the routine handle is
    // emptied and the next tap is accepted.
    SetCloseButtonsInteractable(true);
    _chainAdvanceRoutine = engine::Coroutine();
    _claimInProgress = false;
}

// Runs one advance from the head's shrinking to the reordered window. It is static and takes a Ref
// because the panel can be destroyed while the coroutine is suspended.
engine::Routine AdLadderUIController::AnimateChainAdvance(engine::Ref<AdLadderUIController> self) {
    const engine::Ref<AdLadderRewardItem> head = self->_activeItems.front();
    if (!head) {
        self->FinishChainAdvance();
        co_return;
    }
    const AdLadderService* service = AdLadderService::Instance();
    const size_t last = self->_activeItems.size() - 1;
    const float claim = self->claimAnimationDuration;
    const float move = self->moveAnimationDuration;

    engine::Sequence sequence = engine::Sequence::Create();
    sequence.SetId(self->TweenTag());
    engine::Transform& h = head->transform();
    // The head grows in the first half of the claim time and shrinks to nothing in the second.
    // With the default 0.3 seconds it reaches 1.2 at 0.15 and 0 at 0.3.
    sequence.Insert(0.0f, engine::Tweens::Scale(h, self->claimScalePunch, claim / 2.0f).SetEase(engine::Ease::OutQuad));
    sequence.Insert(claim / 2.0f, engine::Tweens::Scale(h, 0.0f, claim / 2.0f).SetEase(engine::Ease::InBack));

    if (last == 0) {
        // A window of one: no step to move up, so the head comes back in place with the next step.
        sequence.InsertCallback(claim, [head] {
            const AdLadderService* s = AdLadderService::Instance();
            // The callback runs later than it was made, so both the item and the service are
            // looked up and checked again.
            if (!head || !s) return;
            head->Setup(0, s->GetRewardAtDisplayIndex(0));
            head->SetStepNumber(StepNumberOf(s->CurrentIndex(), 0));
            head->UpdateClaimState(true);
        });
        sequence.Insert(claim, engine::Tweens::Scale(h, 1.0f, move).SetEase(engine::Ease::OutBack));
    } else {
        // The tail's number, read before the sequence runs; the service's index has already moved on.
        const AdLadderRewardItem* tail = self->_activeItems[last].Get();
        // The fallback gives the same number as the label. With last = 3 and an old index of 4 the
        // tail showed 8; the service now stands at 5, and 5 + 3 is 8 again. The recycled head then
        // gets 9.
        const int64_t tailNumber =
            tail ? tail->StepNumber() : static_cast<int64_t>(service ? service->CurrentIndex() : 0) + static_cast<int64_t>(last);
        engine::Ref<AdLadderUIController> panel = self;
        sequence.InsertCallback(claim, [panel, head, last, tailNumber] {
            const AdLadderService* s = AdLadderService::Instance();
            if (!panel || !head) return;
            head->Setup(static_cast<int32_t>(last), s ? s->GetRewardAtDisplayIndex(static_cast<int32_t>(last)) : nullptr);
            head->SetStepNumber(StepNumberOf(tailNumber, 0));
            head->UpdateClaimState(false);
            // The jump to the last slot happens while the head is scaled to zero, so it is not
            // seen.
            panel->MoveToSlot(*head, last);
        });
        for (size_t k = 1; k <= last; ++k) {
            AdLadderRewardItem* item = self->_activeItems[k].Get();
            if (!item) continue;
            // Each step starts half a move after the one before it. With the default times, steps
            // 1, 2 and 3 start at 0.3, 0.55 and 0.8 seconds, and each slides for 0.5, so
            // neighbours overlap.
            const float at = claim + static_cast<float>(k - 1) * move / 2.0f;
            // SlideToSlot indexes the cache unchecked, so a step without a target slot gets no
            // slide; its sound still plays.
            if (k - 1 < self->_slotLocalPositions.size())
                sequence.Insert(at, self->SlideToSlot(*item, k - 1).SetEase(self->moveEase));
            sequence.InsertCallback(at, [] { AdLadderSoundConfig::Active().PlayItemSlide(); });
        }
        if (AdLadderRewardItem* next = self->_activeItems[1].Get()) {
            const engine::Ref<AdLadderRewardItem> newHead(next);
            // The new head becomes claimable when its own slide ends, at 0.8 seconds with the
            // defaults, even if later steps are still sliding.
            sequence.InsertCallback(claim + move, [newHead] {
                if (newHead) newHead->UpdateClaimState(true);
            });
            sequence.Insert(claim + move, engine::Tweens::PunchScale(next->transform(), {kNewHeadPunch, kNewHeadPunch, kNewHeadPunch},
                                                                     kNewHeadPunchSeconds, 8, 0.5f));
        }
        // The recycled head grows back while the last step is halfway through its slide. With last
        // = 3 and the default times that is at 1.05 seconds, as step 3 slides from 0.8 to 1.3.
        sequence.Insert(claim + static_cast<float>(last) * move / 2.0f,
                        engine::Tweens::Scale(h, 1.0f, move).SetEase(engine::Ease::OutBack));
    }

    co_await engine::WaitWhile{[sequence] { return sequence.IsActive(); }};
    // The panel may have been destroyed during the wait, so self is checked before anything is
    // read through it.
    if (!self) co_return;

    if (self->gameObject().activeInHierarchy()) {
        auto& items = self->_activeItems;
        // The old head moves to the back, matching the slots: A, B, C becomes B, C, A.
        std::rotate(items.begin(), items.begin() + 1, items.end());
        const AdLadderService* s = AdLadderService::Instance();
        for (size_t i = 0; i < items.size(); ++i) {
            AdLadderRewardItem* item = items[i].Get();
            if (!item) continue;
            // The steps that slid still carry their old display indexes. Setup renumbers them, and
            // UpdateClaimButtons below relies on that to find the head.
            item->Setup(static_cast<int32_t>(i), s ? s->GetRewardAtDisplayIndex(static_cast<int32_t>(i)) : nullptr);
            self->MoveToSlot(*item, i);
        }
        self->UpdateClaimButtons();
    }
    self->FinishChainAdvance();
}
