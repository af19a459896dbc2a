/*
 * Presents a won reward in a panel with a fixed set of slots. Show turns the reward into display
 * entries, fills the slots that have an entry and hides the rest; the OK button leads to Close,
 * which hides the panel and raises OnClosed. Editor references are tested before use, so a popup
 * with some of them unset still works with the others.
 */
#include "liveops/LuckySpinnerRewardPopup.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "liveops/LuckySpinnerData.h"

// A Coin reward of 250 gives "+250", a Spray reward of 3 gives "x3".
std::string LuckySpinnerRewardPopup::FormatAmount(const SpinnerReward& reward) {
    const bool currency = reward.type == SpinnerRewardType::Coin || reward.type == SpinnerRewardType::Gem ||
                          reward.type == SpinnerRewardType::Badge;
    return std::string(currency ? "+" : "x").append(std::to_string(reward.amount));
}

std::vector<LuckySpinnerRewardPopup::DisplayEntry> LuckySpinnerRewardPopup::BuildEntries(const SpinnerReward* reward,
                                                                                         const LuckySpinnerData* data) {
    // No entry means that Show opens the panel with all its slots hidden.
    if (!reward || reward->amount <= 0) return {};
    // Without data the entry keeps its amount and only the icon name is empty.
    return {{data ? data->GetIcon(reward->type) : std::string(), FormatAmount(*reward)}};
}

void LuckySpinnerRewardPopup::Awake() {
    if (auto* ok = okButton.Get()) {
        engine::Ref<LuckySpinnerRewardPopup> self(this);
        ok->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
    if (auto* shown = panel.Get()) shown->SetActive(false);
}

void LuckySpinnerRewardPopup::Show(const SpinnerReward* reward, const LuckySpinnerData* data) {
    if (auto* shown = panel.Get()) shown->SetActive(true);
    const std::vector<DisplayEntry> entries = BuildEntries(reward, data);
    // Runs over the slots rather than the entries, so that slots left over from an earlier reward
    // are switched off: one entry and three slots give on, off, off.
    for (size_t i = 0; i < slots.size(); ++i) {
        ItemSlot& slot = slots[i];
        const bool used = i < entries.size();
        if (auto* root = slot.root.Get(); root && root->activeSelf() != used) root->SetActive(used);
        if (!used) continue;
        if (auto* icon = slot.icon.Get()) {
            icon->sprite = entries[i].Icon;
            icon->SetEnabled(!entries[i].Icon.empty());
        }
        if (auto* text = slot.amountText.Get()) text->SetText(entries[i].AmountText);
    }
}

void LuckySpinnerRewardPopup::Close() {
    if (auto* shown = panel.Get()) shown->SetActive(false);
    // Raised after the panel is hidden, so a listener that calls Show again is not undone. It
    // fires on each call, even if the panel was already hidden.
    OnClosed.Invoke();
}
