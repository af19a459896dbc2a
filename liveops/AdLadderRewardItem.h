#pragma once
// One step object of the ad-ladder panel: the reward's icon and amount (or a chest for several
// contents, whose info button opens the contents bubble), the step number, the vault decoration,
// the claim button (a video or a free claim), the locked overlay of every step but the head, and
// the claim animation with its stamp, burst and reward chips.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "liveops/AdLadderIconStyle.h"
#include "liveops/AdLadderRewardDefinition.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
class UIText;
}  // namespace engine
class AdLadderRewardBubble;
class ClaimedRewardDisplayElement;

class AdLadderRewardItem : public engine::Behaviour {
public:
    // Templates: build one chip or one burst under the given parent.
    using ChipTemplate = std::function<ClaimedRewardDisplayElement*(engine::Transform& parent)>;
    using ParticleTemplate = std::function<engine::GameObject*(engine::Transform& parent)>;

    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::UIText> amountText;
    engine::Ref<engine::UIText> stepNumberText;
    std::string stepNumberFormat = "{0}";  // empty: the plain number
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Image> adButtonIcon;
    std::string adButtonVideoSprite;
    std::string adButtonSkipAdSprite;
    engine::Ref<engine::Button> freeButton;
    engine::Ref<engine::Button> infoButton;
    engine::Ref<AdLadderRewardBubble> rewardBubble;
    float bubbleShowDuration = 2.0f;
    std::vector<engine::Ref<engine::GameObject>> lockedOverlays;
    engine::Ref<engine::Button> lockedTapCatcher;
    engine::Ref<engine::GameObject> vaultDecoration;
    engine::Ref<engine::GameObject> claimedImage;
    engine::Ref<engine::Transform> claimedRewardParent;
    ChipTemplate claimedRewardChipTemplate;
    ParticleTemplate claimParticleTemplate;
    engine::Ref<engine::Transform> particleSpawnAnchor;
    float particleAutoDestroySeconds = 3.0f;  // 0 or less keeps the burst
    float claimButtonScaleDuration = 0.4f;
    float claimImageScaleDuration = 0.3f;

    engine::RectTransform* RectTransform();
    int32_t DisplayIndex() const { return _displayIndex; }
    int32_t StepNumber() const { return _stepNumber; }
    bool IsHead() const { return _displayIndex == 0; }
    const AdLadderRewardDefinition* CurrentReward() const { return _currentReward ? &*_currentReward : nullptr; }

    static int CountNonZeroComponents(const AdLadderRewardDefinition& reward);
    static std::string FormatAmount(int32_t n);

    void Setup(int32_t displayIndex, const AdLadderRewardDefinition* reward);
    void SetStepNumber(int32_t stepNumber);
    void UpdateVisuals();
    void UpdateClaimState(bool isClaimable);
    void ResetVisuals();
    // The claim: the button shrinks, the stamp grows, one chip per content; onComplete at the end,
    // or at once when the sequence is killed before its end, exactly once either way.
    void AnimateClaim(std::function<void()> onComplete);
    void ApplyIconRectOverride(const AdLadderIconStyle* style);

    void OnAdButtonClicked();
    void OnFreeButtonClicked();
    void OnInfoButtonClicked();
    void OnLockedTapped();

    void AnimateToPosition(engine::Vector2 target, float duration, engine::Ease ease);
    void AnimateScale(float target, float duration, engine::Ease ease);
    void AnimateFadeIn(float duration);
    void AnimateFadeOut(float duration, std::function<void()> onComplete);

    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateStepNumberText();
    void ApplyAdButtonIcon();
    bool CanClaimNow(bool wantsAd) const;
    // Pays the head step now and animates it; the panel's claim is released when nothing advanced.
    void PayAndAnimate();
    void SpawnClaimParticle();
    void SpawnClaimedRewardChip(const std::string& sprite, int32_t amount, engine::Sequence& sequence);

    struct Binding {
        engine::Ref<engine::Button> button;
        engine::Event<>::ListenerId id = 0;
    };
    void Bind(const engine::Ref<engine::Button>& button, void (AdLadderRewardItem::*handler)());

    engine::Ref<engine::RectTransform> _rectTransform;
    int32_t _displayIndex = 0;
    int32_t _stepNumber = 0;
    std::optional<AdLadderRewardDefinition> _currentReward;
    engine::Ref<engine::RectTransform> _rewardIconRT;
    engine::Vector2 _authoredIconSize;
    engine::Vector2 _authoredIconOffsetMin;
    engine::Vector2 _authoredIconOffsetMax;
    bool _iconRectCached = false;
    std::string _authoredAdButtonIconSprite;
    std::vector<Binding> _bindings;
};
