#pragma once
// The contents bubble of a multi-content ladder step: slides up above the step listing its
// contents as icon-and-number pairs (coins, gems, badges, then the item), and slides away again on
// Hide or by itself after the time Show is given.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "liveops/AdLadderRewardDefinition.h"

namespace engine {
class GameObject;
class RectTransform;
class UIText;
}  // namespace engine
class AdLadderRewardIcon;
class AdLadderRewardIconLayout;

class AdLadderRewardBubble : public engine::Behaviour {
public:
    std::vector<engine::Ref<AdLadderRewardIcon>> rewardIcons;
    engine::Ref<AdLadderRewardIconLayout> iconLayout;
    engine::Ref<engine::UIText> statusText;
    engine::Ref<engine::GameObject> contentParent;
    engine::Ref<engine::RectTransform> contentRect;
    float slideDuration = 0.3f;
    engine::Ease slideInEase = engine::Ease::OutCubic;
    engine::Ease slideOutEase = engine::Ease::InCubic;

    // Null does nothing. A positive showDuration hides the bubble again after that many seconds.
    void Show(const AdLadderRewardDefinition* reward, float showDuration, const std::string& status);
    void Hide();
    bool IsShown() const { return _isShown; }

    void Awake() override;
    // Closing the panel while the bubble shows (or slides away) takes it down at once: its delayed
    // hide would die with the panel and leave it up at the next opening.
    void OnDisable() override;

private:
    void CacheHiddenY();
    void SetShownObjects(bool shown);
    void CancelPendingHide();
    static engine::Routine HideAfter(engine::Ref<AdLadderRewardBubble> self, float seconds);

    float _hiddenY = 0.0f;
    bool _hiddenYCached = false;
    bool _isShown = false;
    engine::Coroutine _pendingHide;
};
