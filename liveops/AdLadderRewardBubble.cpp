/*
 * Fills the contents bubble and slides it in and out. Show writes the icon pairs, lays them out,
 * moves the content from its hidden height to 0 and may start a timer that calls Hide. Hide slides
 * the content back and switches the objects off when the slide ends. _isShown turns false as soon
 * as hiding starts, not when the slide is over.
 */
#include "liveops/AdLadderRewardBubble.h"

#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UIText.h"
#include "liveops/AdLadderRewardIcon.h"
#include "liveops/AdLadderRewardIconLayout.h"
#include "liveops/AdLadderRewardSpriteRegistry.h"

void AdLadderRewardBubble::Awake() { CacheHiddenY(); }

void AdLadderRewardBubble::OnDisable() {
    // Its own hide has switched it off already; only the panel around it going needs this.
    if (!gameObject().activeSelf()) return;
    CancelPendingHide();
    _isShown = false;
    if (auto* rect = contentRect.Get()) {
        engine::Tweens::Kill(*rect);
        rect->SetAnchoredPosition({rect->anchoredPosition().x, _hiddenY});
    }
    SetShownObjects(false);
}

// The authored height is read just once, before a slide can move the content; a later reading
// could catch it halfway.
void AdLadderRewardBubble::CacheHiddenY() {
    if (_hiddenYCached) return;
    if (auto* rect = contentRect.Get()) {
        _hiddenY = rect->anchoredPosition().y;
        _hiddenYCached = true;
    }
}

void AdLadderRewardBubble::SetShownObjects(bool shown) {
    gameObject().SetActive(shown);
    if (auto* content = contentParent.Get()) content->SetActive(shown);
}

void AdLadderRewardBubble::CancelPendingHide() {
    if (_pendingHide) StopCoroutine(_pendingHide);
    _pendingHide = engine::Coroutine();
}

engine::Routine AdLadderRewardBubble::HideAfter(engine::Ref<AdLadderRewardBubble> self, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (!self) co_return;
    // The handle is cleared first, since Hide would otherwise stop the very coroutine that is
    // calling it.
    self->_pendingHide = engine::Coroutine();
    self->Hide();
}

void AdLadderRewardBubble::Show(const AdLadderRewardDefinition* reward, float showDuration, const std::string& status) {
    CacheHiddenY();
    if (!reward) return;
    if (auto* text = statusText.Get()) {
        text->gameObject().SetActive(!status.empty());
        if (!status.empty()) text->SetText(status);
    }

    const AdLadderRewardSpriteRegistry* registry = AdLadderRewardSpriteRegistry::Instance();
    struct Content {
        int32_t amount;
        std::string sprite;
    };
    const Content contents[] = {
        {reward->coins, registry ? registry->SpriteOrFallback(&registry->coin) : std::string()},
        {reward->gems, registry ? registry->SpriteOrFallback(&registry->gem) : std::string()},
        {reward->badge, registry ? registry->SpriteOrFallback(&registry->badge) : std::string()},
        {reward->HasItem() ? reward->itemAmount : 0, registry ? registry->GetItemSprite(reward->itemId) : std::string()},
    };
    size_t next = 0;
    for (const Content& content : contents) {
        // Pairs are filled without gaps: 50 coins, no gems and 2 badges take pairs 0 and 1, and
        // the remaining pairs are switched off below. Contents beyond the last pair are left out.
        if (content.amount <= 0 || next >= rewardIcons.size()) continue;
        AdLadderRewardIcon* pair = rewardIcons[next].Get();
        if (!pair) continue;
        pair->SetRewardIcon(content.sprite, content.amount, "");
        pair->gameObject().SetActive(true);
        ++next;
    }
    for (size_t i = next; i < rewardIcons.size(); ++i)
        if (auto* pair = rewardIcons[i].Get()) pair->gameObject().SetActive(false);
    // Runs after the pairs are switched on and off, because the layout counts only active
    // children.
    if (auto* layout = iconLayout.Get()) layout->Apply();

    SetShownObjects(true);
    if (auto* rect = contentRect.Get()) {
        engine::Tweens::Kill(*rect);
        rect->SetAnchoredPosition({rect->anchoredPosition().x, _hiddenY});
        engine::Tweens::AnchorPosY(*rect, 0.0f, slideDuration).SetEase(slideInEase);
    }
    _isShown = true;
    // An earlier timer must go, or it would hide the new contents too soon. With a duration of
    // zero or less no timer starts, and the bubble stays until Hide is called or it is disabled.
    CancelPendingHide();
    if (showDuration > 0.0f) _pendingHide = StartCoroutine(HideAfter(engine::Ref<AdLadderRewardBubble>(this), showDuration));
}

void AdLadderRewardBubble::Hide() {
    CancelPendingHide();
    engine::RectTransform* rect = contentRect.Get();
    // With nothing to slide, or when already hidden or on its way out, the objects go off at once;
    // a second Hide thus cuts the slide short.
    if (!rect || !_isShown) {
        _isShown = false;
        SetShownObjects(false);
        return;
    }
    _isShown = false;
    engine::Tweens::Kill(*rect);
    engine::Ref<AdLadderRewardBubble> self(this);
    engine::Tweens::AnchorPosY(*rect, _hiddenY, slideDuration).SetEase(slideOutEase).OnComplete([self] {
        if (self) self->SetShownObjects(false);
    });
}
