#pragma once
// The ad-ladder panel: a window of the ladder's upcoming steps on a path of slots. Only the head
// can be claimed; a claim plays on the step, has the service grant and advance, then the chain
// moves on: the head shrinks away, the others slide one slot forward and the head's object comes
// back, refilled with the new last step, at the last slot. Opened by the main page's button through
// LevelManager::CallAdLadderPopup; not part of the main page's queue.
//
// One claim at a time: from the tap (or the video request) to the end of the chain advance further
// claim taps do nothing and the close buttons are locked.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine
class AdLadderRewardItem;
class AdLadderService;

class AdLadderUIController : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> container;
    std::vector<engine::Ref<AdLadderRewardItem>> sceneRewardItems;  // display order
    std::vector<engine::Ref<engine::RectTransform>> pathSlots;      // slot 0 is the head's place; siblings of the steps
    float moveAnimationDuration = 0.5f;
    engine::Ease moveEase = engine::Ease::OutQuad;
    float claimScalePunch = 1.2f;
    float claimAnimationDuration = 0.3f;
    std::vector<engine::Ref<engine::Button>> closeButtons;

    static AdLadderUIController* Instance();
    static bool HasInstance() { return Instance() != nullptr; }

    void Show();
    void Hide();
    void RefreshUI();
    void SetCloseButtonsInteractable(bool value);
    void OnRewardClaimed();

    // The claim guard the steps ask before acting on a tap.
    bool IsClaimInProgress() const { return _claimInProgress; }
    void BeginClaim() { _claimInProgress = true; }
    // The claim ended without advancing (the video was not completed, nothing was granted).
    void EndClaim();

    const std::vector<engine::Ref<AdLadderRewardItem>>& ActiveItems() const { return _activeItems; }
    bool IsChainAdvancing() const { return _chainAdvanceRoutine.IsRunning(); }
    // The tag of the panel's tweens (the claim sequences too), so that closing the panel ends them.
    int64_t TweenTag() const;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AnimateOpen();
    void AnimateClose(std::function<void()> onComplete);
    void CacheSlotPositions();
    void InitializeSceneItems();
    void UpdateClaimButtons();
    void MoveToSlot(AdLadderRewardItem& item, size_t slot) const;
    engine::Tween SlideToSlot(AdLadderRewardItem& item, size_t slot) const;
    void FinishChainAdvance();
    void Unsubscribe();
    static engine::Routine AnimateChainAdvance(engine::Ref<AdLadderUIController> self);

    std::vector<engine::Ref<AdLadderRewardItem>> _activeItems;
    std::vector<engine::Vector3> _slotLocalPositions;
    engine::Coroutine _chainAdvanceRoutine;
    bool _claimInProgress = false;
    engine::Ref<AdLadderService> _subscribedService;
    engine::Event<>::ListenerId _claimedListener = 0;
    engine::Event<>::ListenerId _configListener = 0;
};
