/*
 * Draws one wheel segment and its darkening overlay. Setup turns a reward into display entries,
 * picks the layout that matches their number and fills its slots; it can be called again on the
 * same segment for another reward. PlayLoseFade and ResetLoseFade share the overlay, and both
 * first end the tween running on it, so they can follow each other in any order.
 */
#include "liveops/LuckySpinnerSegment.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "liveops/LuckySpinnerData.h"

namespace {

bool IsCurrency(SpinnerRewardType type) {
    return type == SpinnerRewardType::Coin || type == SpinnerRewardType::Gem || type == SpinnerRewardType::Badge;
}

}  // namespace

std::string LuckySpinnerSegment::FormatAmount(const SpinnerReward& reward) {
    if (IsCurrency(reward.type)) return std::to_string(reward.amount);
    return reward.amount < 2 ? "x1" : std::string("x").append(std::to_string(reward.amount));
}

std::vector<LuckySpinnerSegment::DisplayEntry> LuckySpinnerSegment::BuildEntries(const SpinnerReward* reward,
                                                                                 const LuckySpinnerData* data) {
    // An empty result makes Setup leave all layouts hidden, so the segment shows only what lies
    // outside them.
    if (!reward || reward->amount <= 0) return {};
    return {{data ? data->GetIcon(reward->type) : std::string(), FormatAmount(*reward)}};
}

void LuckySpinnerSegment::SetLayoutActive(LayoutGroup& layout, bool active) {
    if (auto* root = layout.root.Get()) root->SetActive(active);
}

void LuckySpinnerSegment::FillLayout(LayoutGroup& layout, const std::vector<DisplayEntry>& entries) {
    // The shorter list decides: surplus entries are not shown, and surplus slots keep what they
    // held before.
    const size_t count = std::min(layout.slots.size(), entries.size());
    for (size_t i = 0; i < count; ++i) {
        ItemSlot& slot = layout.slots[i];
        if (auto* icon = slot.icon.Get()) {
            icon->sprite = entries[i].Icon;
            icon->SetEnabled(!entries[i].Icon.empty());
        }
        if (auto* text = slot.amountText.Get()) text->SetText(entries[i].AmountText);
    }
}

void LuckySpinnerSegment::Setup(const SpinnerReward* reward, const LuckySpinnerData* data) {
    const std::vector<DisplayEntry> entries = BuildEntries(reward, data);
    // All three are switched off before the choice, so that a reused segment does not keep its
    // former layout.
    SetLayoutActive(oneItemLayout, false);
    SetLayoutActive(twoItemLayout, false);
    SetLayoutActive(threeItemLayout, false);
    LayoutGroup* layouts[] = {&oneItemLayout, &twoItemLayout, &threeItemLayout};
    // Protects the index below: with no entries, size() - 1 would wrap to a huge unsigned number,
    // and a fourth entry has no layout.
    if (entries.empty() || entries.size() > 3) return;
    // One entry picks index 0, the one-item layout; three pick index 2.
    LayoutGroup& layout = *layouts[entries.size() - 1];
    SetLayoutActive(layout, true);
    FillLayout(layout, entries);
}

void LuckySpinnerSegment::PlayLoseFade() {
    engine::CanvasGroup* overlay = loseFadeOverlay.Get();
    if (!overlay) return;
    // A fade still running would go on writing alpha over the reset below.
    engine::Tweens::Kill(*overlay);
    if (!overlay->gameObject().activeSelf()) overlay->gameObject().SetActive(true);
    overlay->alpha = 0.0f;
    // The tween can outlive the overlay, so both callbacks hold a Ref and test it.
    engine::Ref<engine::CanvasGroup> ref(overlay);
    // With the default values, alpha goes from 0 to 0.75 in 0.4 seconds. OutQuad starts fast: at
    // 0.2 seconds it has covered 1 - 0.5 * 0.5 = 0.75 of the way, an alpha of about 0.56.
    engine::Tweens::To([ref] { return ref ? ref->alpha : 0.0f; },
                       [ref](float alpha) {
                           if (ref) ref->alpha = alpha;
                       },
                       loseFadeTargetAlpha, loseFadeDuration)
        .SetTarget(*overlay)
        .SetEase(engine::Ease::OutQuad);
}

void LuckySpinnerSegment::ResetLoseFade() {
    engine::CanvasGroup* overlay = loseFadeOverlay.Get();
    if (!overlay) return;
    engine::Tweens::Kill(*overlay);
    overlay->alpha = 0.0f;
    // A deactivated overlay is switched on again by PlayLoseFade.
    if (overlay->gameObject().activeSelf()) overlay->gameObject().SetActive(false);
}
