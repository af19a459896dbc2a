/*
 * Draws one step of the ladder and carries its claim from the tap to the announcement. Setup
 * stores a copy of the reward and draws it; UpdateClaimState decides which button responds. A
 * claim tap must pass CanClaimNow, then marks the claim as begun on the panel, shows a rewarded
 * video if the step needs one, pays the step and plays the animation. A claim that has begun must
 * end in AnnounceClaim or, if nothing was paid, in EndClaim, or the panel would go on refusing
 * taps.
 */
#include "liveops/AdLadderRewardItem.h"

#include <fmt/format.h>

#include <memory>

#include "core/ui/ClaimedRewardDisplayElement.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UIText.h"
#include "flow/currency/ResourceManager.h"
#include "liveops/AdLadderAmountText.h"
#include "liveops/AdLadderRewardBubble.h"
#include "liveops/AdLadderRewardSpriteRegistry.h"
#include "liveops/AdLadderService.h"
#include "liveops/AdLadderSoundConfig.h"
#include "liveops/AdLadderUIController.h"
#include "services/ads/AdManager.h"

namespace {

// Seconds in the claim sequence: one pause after each chip and a longer one at the end. Two chips
// hold it for 0.15 + 0.15 + 0.8 = 1.1 seconds after the stamp has grown.
constexpr float kChipPause = 0.15f;
constexpr float kAfterChipsPause = 0.8f;

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (auto* g = go.Get()) g->SetActive(shown);
}

// Scale 1 and the button's own animation back on, so a shrunk claim button is whole again.
void RestoreButton(engine::Button& button) {
    button.transform().SetLocalScale(engine::Vector3::one);
    if (auto* animator = button.GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

}  // namespace

engine::RectTransform* AdLadderRewardItem::RectTransform() {
    if (!_rectTransform) _rectTransform = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(gameObject()));
    return _rectTransform.Get();
}

// Counts kinds, not amounts: 500 coins and 1 gem give 2. From 2 upwards the step is drawn as a
// chest without a number, and the info button opens the bubble.
int AdLadderRewardItem::CountNonZeroComponents(const AdLadderRewardDefinition& reward) {
    return (reward.coins > 0 ? 1 : 0) + (reward.gems > 0 ? 1 : 0) + (reward.badge > 0 ? 1 : 0) + (reward.HasItem() ? 1 : 0);
}

std::string AdLadderRewardItem::FormatAmount(int32_t n) { return AdLadderAmountText::Format(n); }

void AdLadderRewardItem::Bind(const engine::Ref<engine::Button>& button, void (AdLadderRewardItem::*handler)()) {
    engine::Button* b = button.Get();
    if (!b) return;
    engine::Ref<AdLadderRewardItem> self(this);
    const auto id = b->onClick.AddListener([self, handler] {
        if (self) ((*self).*handler)();
    });
    // The button is stored with its listener id because OnDestroy needs both to take the listener
    // off again.
    _bindings.push_back({button, id});
}

void AdLadderRewardItem::Awake() {
    Bind(adButton, &AdLadderRewardItem::OnAdButtonClicked);
    Bind(freeButton, &AdLadderRewardItem::OnFreeButtonClicked);
    Bind(infoButton, &AdLadderRewardItem::OnInfoButtonClicked);
    Bind(lockedTapCatcher, &AdLadderRewardItem::OnLockedTapped);
    // Must be read before ApplyAdButtonIcon replaces the picture, as it is the fallback there.
    if (auto* icon = adButtonIcon.Get()) _authoredAdButtonIconSprite = icon->sprite;
}

void AdLadderRewardItem::OnDestroy() {
    for (const Binding& binding : _bindings)
        if (auto* b = binding.button.Get()) b->onClick.RemoveListener(binding.id);
    _bindings.clear();
}

void AdLadderRewardItem::Setup(int32_t displayIndex, const AdLadderRewardDefinition* reward) {
    _displayIndex = displayIndex;
    // A copy is kept, so the row does not depend on how long the caller's reward lives. Null
    // clears it, and UpdateVisuals then switches the row off.
    _currentReward = reward ? std::optional<AdLadderRewardDefinition>(*reward) : std::nullopt;
    UpdateVisuals();
}

void AdLadderRewardItem::SetStepNumber(int32_t stepNumber) {
    _stepNumber = stepNumber;
    UpdateStepNumberText();
}

void AdLadderRewardItem::UpdateStepNumberText() {
    engine::UIText* text = stepNumberText.Get();
    if (!text) return;
    std::string shown = std::to_string(_stepNumber);
    if (!stepNumberFormat.empty()) {
        shown = stepNumberFormat;
        // Each "{0}" is replaced: "Step {0}" with number 7 becomes "Step 7". An empty format shows
        // the bare number.
        for (size_t at = shown.find("{0}"); at != std::string::npos; at = shown.find("{0}", at + 1))
            shown.replace(at, 3, std::to_string(_stepNumber));
    }
    text->SetText(shown);
}

void AdLadderRewardItem::UpdateVisuals() {
    if (!_currentReward || !_currentReward->HasAnyReward()) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    const AdLadderRewardDefinition& reward = *_currentReward;
    const int contents = CountNonZeroComponents(reward);
    const AdLadderRewardSpriteRegistry* registry = AdLadderRewardSpriteRegistry::Instance();
    std::optional<AdLadderIconStyle> style;
    std::string key;
    int32_t amount = 0;
    // Coins with a badge count as 2 and take "chestTwoWithBadge"; three or four kinds take
    // "chestThreePlus". Below 2 exactly one kind is present, so the branches only find out which,
    // and the last one must be the badge. The key serves only the warning about a missing icon.
    if (contents >= 2) {
        if (registry) style = registry->GetChestStyle(reward, contents);
        key = contents != 2 ? "chestThreePlus" : (reward.badge > 0 ? "chestTwoWithBadge" : "chestTwo");
    } else if (reward.HasItem()) {
        if (registry) style = registry->GetItemStyle(reward.itemId);
        key = "items[\"" + reward.itemId + "\"]";
        amount = reward.itemAmount;
    } else if (reward.gems > 0) {
        if (registry) style = registry->GetGemStyle();
        key = "gem";
        amount = reward.gems;
    } else if (reward.coins > 0) {
        if (registry) style = registry->GetCoinStyle();
        key = "coin";
        amount = reward.coins;
    } else {
        if (registry) style = registry->GetBadgeStyle();
        key = "badge";
        amount = reward.badge;
    }

    const std::string sprite = style ? style->sprite : std::string();
    if (auto* icon = rewardIcon.Get()) {
        icon->sprite = sprite;
        icon->SetEnabled(!sprite.empty());
    }
    // Called even without a style, so that a row used again after an override gets its authored
    // rectangle back.
    ApplyIconRectOverride(style ? &*style : nullptr);
    if (sprite.empty())
        engine::Debug::LogWarning(fmt::format("[AdLadder] Icon missing for reward (coins={}, gems={}, badge={}, types={}). "
                                              "Assign '{}.sprite' on AdLadderRewardSpriteRegistry (or set 'fallbackSprite').",
                                              reward.coins, reward.gems, reward.badge, contents, key),
                                  &gameObject());

    if (auto* text = amountText.Get()) {
        text->gameObject().SetActive(contents < 2);
        if (contents < 2) text->SetText(FormatAmount(amount));
    }
    UpdateStepNumberText();
    SetShown(vaultDecoration, reward.isVault);

    if (auto* button = adButton.Get()) {
        RestoreButton(*button);
        button->gameObject().SetActive(reward.requiresAd);
        ApplyAdButtonIcon();
    }
    if (auto* button = freeButton.Get()) {
        RestoreButton(*button);
        button->gameObject().SetActive(!reward.requiresAd);
    }
    SetShown(claimedImage, false);
}

void AdLadderRewardItem::ApplyAdButtonIcon() {
    engine::Image* icon = adButtonIcon.Get();
    if (!icon) return;
    // A held ticket is spent instead of a video, so the button shows the ticket.
    const bool ticket = ResourceManager::GetSkipAdTicketCount() > 0;
    std::string wanted = ticket ? adButtonSkipAdSprite : adButtonVideoSprite;
    // An unset ticket or video picture falls back to the authored one; if that is empty too, the
    // icon is left alone.
    if (wanted.empty()) wanted = _authoredAdButtonIconSprite;
    if (!wanted.empty() && wanted != icon->sprite) icon->sprite = wanted;
}

void AdLadderRewardItem::ApplyIconRectOverride(const AdLadderIconStyle* style) {
    if (!_rewardIconRT)
        if (auto* icon = rewardIcon.Get()) _rewardIconRT = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(icon->gameObject()));
    engine::RectTransform* rect = _rewardIconRT.Get();
    if (!rect) return;
    // The authored rectangle is taken once, before the first override. Read again later it would
    // include the last margins, and they would add up with each redraw.
    if (!_iconRectCached) {
        _authoredIconSize = rect->sizeDelta();
        _authoredIconOffsetMin = rect->offsetMin();
        _authoredIconOffsetMax = rect->offsetMax();
        _iconRectCached = true;
    }
    // The offsets first: they fix the size too, so a size override set before them would be undone.
    if (style && style->overrideOffset) {
        // With left 10 and right 15 the icon becomes 25 narrower and its centre moves 2.5 to the
        // left.
        rect->SetOffsetMin(_authoredIconOffsetMin + engine::Vector2(style->left, style->bottom));
        rect->SetOffsetMax(_authoredIconOffsetMax - engine::Vector2(style->right, style->top));
    } else {
        rect->SetOffsetMin(_authoredIconOffsetMin);
        rect->SetOffsetMax(_authoredIconOffsetMax);
    }
    if (style && style->overrideSize) rect->SetSizeDelta(style->size);
}

// The caller says whether this row may be claimed, and the service must agree before a button
// responds. The lock overlays follow the caller alone, so a row the service refuses shows no lock
// but has dead buttons.
void AdLadderRewardItem::UpdateClaimState(bool isClaimable) {
    const AdLadderService* service = AdLadderService::Instance();
    const bool canClaim = isClaimable && service && service->CanClaimHead();
    const bool needsAd = _currentReward && _currentReward->requiresAd;
    for (const auto& overlay : lockedOverlays) SetShown(overlay, !isClaimable);
    if (auto* button = adButton.Get()) button->interactable = canClaim && needsAd;
    if (auto* button = freeButton.Get()) button->interactable = canClaim && !needsAd;
    if (!isClaimable) SetShown(claimedImage, false);
}

// Puts the scales back but leaves the buttons' animators as they are; those come back on in
// UpdateVisuals. The stamp goes to scale 0, where AnimateClaim starts it.
void AdLadderRewardItem::ResetVisuals() {
    transform().SetLocalScale(engine::Vector3::one);
    if (auto* stamp = claimedImage.Get()) {
        stamp->SetActive(false);
        stamp->transform().SetLocalScale(engine::Vector3::zero);
    }
    if (auto* button = adButton.Get()) button->transform().SetLocalScale(engine::Vector3::one);
    if (auto* button = freeButton.Get()) button->transform().SetLocalScale(engine::Vector3::one);
}

void AdLadderRewardItem::OnLockedTapped() { ZeltaSDK::Helper::Vibrate(VibrationType::Light); }

void AdLadderRewardItem::OnInfoButtonClicked() {
    if (!_currentReward) return;
    // A single content already stands on the row with its amount, so the tap gets only a light
    // vibration.
    if (CountNonZeroComponents(*_currentReward) < 2) {
        ZeltaSDK::Helper::Vibrate(VibrationType::Light);
        return;
    }
    AdLadderRewardBubble* bubble = rewardBubble.Get();
    if (!bubble) return;
    // A second tap closes the bubble. While it slides away IsShown is already false, so a tap then
    // brings it back.
    if (bubble->IsShown()) bubble->Hide();
    else bubble->Show(&*_currentReward, bubbleShowDuration, "");
}

bool AdLadderRewardItem::CanClaimNow(bool wantsAd) const {
    // The kind of tap must match the step, so the free button cannot claim a step that needs a
    // video. This is checked again at the tap because the buttons' state dates from the last
    // UpdateClaimState.
    if (!IsHead() || !_currentReward || _currentReward->requiresAd != wantsAd) return false;
    const AdLadderService* service = AdLadderService::Instance();
    if (!service || !service->CanClaimHead()) return false;
    // A tap while a claim runs (the button still shrinking, a video still showing) does nothing.
    const AdLadderUIController* panel = AdLadderUIController::Instance();
    return !panel || !panel->IsClaimInProgress();
}

void AdLadderRewardItem::PayAndAnimate() {
    // The step is stored the moment its price is paid (the tap, the video, the ticket): a quit or
    // crash during the animation then loses nothing. The panel hears of it when the animation ends.
    AdLadderService* service = AdLadderService::Instance();
    const bool paid = service && service->PayHeadReward();
    // The callback captures only the result and looks the service and panel up again, so it does
    // not need this row to be alive when the animation ends.
    AnimateClaim([paid] {
        if (paid) {
            if (AdLadderService* now = AdLadderService::Instance()) now->AnnounceClaim();
        } else if (AdLadderUIController* panel = AdLadderUIController::Instance()) {
            // No advance, no chain advance to release the claim: release it here.
            panel->EndClaim();
        }
    });
}

void AdLadderRewardItem::OnFreeButtonClicked() {
    if (!CanClaimNow(false)) return;
    // Comes before the payment, so that a second tap during the animation is turned away by
    // CanClaimNow.
    if (AdLadderUIController* panel = AdLadderUIController::Instance()) panel->BeginClaim();
    AdLadderSoundConfig::Active().PlayFreeClaim();
    PayAndAnimate();
}

void AdLadderRewardItem::OnAdButtonClicked() {
    if (!CanClaimNow(true)) return;
    if (AdLadderUIController* panel = AdLadderUIController::Instance()) panel->BeginClaim();
    engine::Ref<AdLadderRewardItem> self(this);
    // There are three ways out: an unfinished video releases the claim, a finished one whose row
    // is gone pays and announces without animation, and otherwise the row pays and animates. The
    // claim is begun before the video, so taps are refused while it plays.
    ZeltaSDK::AdManager::ShowRewarded(
        [self](ZeltaSDK::RewardedResponse response) {
            if (!response.isRewardedCompleted) {
                // No video, no claim, no message; the step stays claimable.
                if (AdLadderUIController* panel = AdLadderUIController::Instance()) panel->EndClaim();
                return;
            }
            if (!self) {
                // The video was watched (or a ticket spent) for a step whose row is gone: still paid.
                AdLadderService* service = AdLadderService::Instance();
                if (service && service->PayHeadReward()) service->AnnounceClaim();
                else if (AdLadderUIController* panel = AdLadderUIController::Instance()) panel->EndClaim();
                return;
            }
            AdLadderSoundConfig::Active().PlayAdClaim();
            self->PayAndAnimate();
        },
        1);
}

void AdLadderRewardItem::SpawnClaimParticle() {
    if (!claimParticleTemplate) return;
    // The first one set is used: the spawn anchor, the chips' parent, then the row itself.
    engine::Transform* parent = particleSpawnAnchor.Get();
    if (!parent) parent = claimedRewardParent.Get();
    if (!parent) parent = &transform();
    engine::GameObject* burst = claimParticleTemplate(*parent);
    if (!burst) return;
    burst->transform().SetLocalPosition(engine::Vector3::zero);
    burst->transform().SetLocalRotation(engine::Quaternion::identity);
    burst->SetActive(true);
    // With a time of zero or less no removal is scheduled here.
    if (particleAutoDestroySeconds > 0.0f) engine::Object::Destroy(burst, particleAutoDestroySeconds);
}

void AdLadderRewardItem::SpawnClaimedRewardChip(const std::string& sprite, int32_t amount, engine::Sequence& sequence) {
    // An absent content adds neither a chip nor its pause, so the sequence does not wait for it.
    if (amount <= 0 || sprite.empty() || !claimedRewardChipTemplate || !claimedRewardParent) return;
    engine::Ref<AdLadderRewardItem> self(this);
    sequence.AppendCallback([self, sprite, amount] {
        // Tested again because this runs later in the sequence, when the row or the chips' parent
        // may be gone.
        if (!self || !self->claimedRewardChipTemplate) return;
        engine::Transform* parent = self->claimedRewardParent.Get();
        if (!parent) return;
        ClaimedRewardDisplayElement* chip = self->claimedRewardChipTemplate(*parent);
        if (!chip) return;
        chip->Setup(sprite, amount);
        chip->gameObject().SetActive(true);
        AdLadderSoundConfig::Active().PlayChipPickup();
    });
    sequence.AppendInterval(kChipPause);
}

void AdLadderRewardItem::AnimateClaim(std::function<void()> onComplete) {
    AdLadderUIController* panel = AdLadderUIController::Instance();
    if (panel) panel->SetCloseButtonsInteractable(false);
    SpawnClaimParticle();

    engine::Sequence sequence = engine::Sequence::Create();
    // The panel's tag lets it find this sequence and end it early.
    if (panel) sequence.SetId(panel->TweenTag());
    const bool needsAd = _currentReward && _currentReward->requiresAd;
    if (engine::Button* button = (needsAd ? adButton : freeButton).Get()) {
        // A running animator could write the button's scale itself and fight the tween.
        // RestoreButton switches it on again when the row is next drawn.
        if (auto* animator = button->GetComponent<engine::Animator>()) animator->SetEnabled(false);
        sequence.Append(engine::Tweens::Scale(button->transform(), 0.0f, claimButtonScaleDuration).SetEase(engine::Ease::InQuad));
    }
    // The appended steps play one after another: button, stamp, chips, pause. Without a stamp the
    // chips and the last pause are left out too, and the sequence ends once the button has shrunk.
    if (engine::GameObject* stamp = claimedImage.Get()) {
        stamp->SetActive(true);
        stamp->transform().SetLocalScale(engine::Vector3::zero);
        sequence.Append(engine::Tweens::Scale(stamp->transform(), 1.0f, claimImageScaleDuration).SetEase(engine::Ease::OutBack));
        const AdLadderRewardSpriteRegistry* registry = AdLadderRewardSpriteRegistry::Instance();
        if (registry && _currentReward) {
            const AdLadderRewardDefinition& reward = *_currentReward;
            SpawnClaimedRewardChip(registry->GetCoinSprite(), reward.coins, sequence);
            SpawnClaimedRewardChip(registry->GetGemSprite(), reward.gems, sequence);
            SpawnClaimedRewardChip(registry->GetBadgeSprite(), reward.badge, sequence);
            if (reward.HasItem()) SpawnClaimedRewardChip(registry->GetItemSprite(reward.itemId), reward.itemAmount, sequence);
        }
        sequence.AppendInterval(kAfterChipsPause);
    }
    // The grant is what the player paid for: it runs at the end, or when the panel ends the
    // sequence early, but never twice.
    auto pending = std::make_shared<std::function<void()>>(std::move(onComplete));
    // Both callbacks share one pending function, so the first to run empties it for the other.
    auto finish = [pending] {
        if (!*pending) return;
        // Moved out and cleared before the call, so that if the grant itself ends the sequence,
        // the nested finish finds nothing left to run.
        const std::function<void()> grant = std::move(*pending);
        *pending = nullptr;
        grant();
    };
    sequence.OnComplete(finish);
    sequence.OnKill(finish);
}

void AdLadderRewardItem::AnimateToPosition(engine::Vector2 target, float duration, engine::Ease ease) {
    if (engine::RectTransform* rect = RectTransform()) engine::Tweens::AnchorPos(*rect, target, duration).SetEase(ease);
}

void AdLadderRewardItem::AnimateScale(float target, float duration, engine::Ease ease) {
    engine::Tweens::Scale(transform(), target, duration).SetEase(ease);
}

// The fade is a change of scale, not of transparency. The row is set to 0 first so that it does
// not appear at full size before the tween starts.
void AdLadderRewardItem::AnimateFadeIn(float duration) {
    transform().SetLocalScale(engine::Vector3::zero);
    engine::Tweens::Scale(transform(), 1.0f, duration);
}

void AdLadderRewardItem::AnimateFadeOut(float duration, std::function<void()> onComplete) {
    engine::Ref<AdLadderRewardItem> self(this);
    engine::Tweens::Scale(transform(), 0.0f, duration).OnComplete([self, onComplete] {
        // The callback runs even if the row is already gone, and before the row is destroyed. The
        // reference is tested after it because the callback may have removed the row itself.
        // Callers must not use the row once the fade has ended, since its whole object is
        // destroyed.
        if (onComplete) onComplete();
        if (self) engine::Object::Destroy(&self->gameObject());
    });
}
