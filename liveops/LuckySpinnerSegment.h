#pragma once
// One segment view of the lucky-spinner wheel: a background, layouts for one, two or three items
// (the spinner shows one reward per segment, so only the one-item layout is used), and an overlay
// that darkens the segment when another one wins.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "liveops/SpinnerReward.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class UIText;
}  // namespace engine
class LuckySpinnerData;

class LuckySpinnerSegment : public engine::Behaviour {
public:
    struct ItemSlot {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::UIText> amountText;
    };
    struct LayoutGroup {
        engine::Ref<engine::GameObject> root;
        std::vector<ItemSlot> slots;
    };
    struct DisplayEntry {
        std::string Icon;  // a sprite name; empty for none
        std::string AmountText;
    };

    // Editor-set.
    engine::Ref<engine::Image> background;
    LayoutGroup oneItemLayout, twoItemLayout, threeItemLayout;
    engine::Ref<engine::CanvasGroup> loseFadeOverlay;  // optional
    float loseFadeDuration = 0.4f;
    float loseFadeTargetAlpha = 0.75f;

    engine::Image* Background() const { return background.Get(); }

    void Setup(const SpinnerReward* reward, const LuckySpinnerData* data);
    void PlayLoseFade();
    void ResetLoseFade();

    // None for a missing reward or an amount of 0 or less.
    static std::vector<DisplayEntry> BuildEntries(const SpinnerReward* reward, const LuckySpinnerData* data);
    static void SetLayoutActive(LayoutGroup& layout, bool active);
    static void FillLayout(LayoutGroup& layout, const std::vector<DisplayEntry>& entries);
    // Currencies as the bare amount ("250"); items as "x1" below 2, else "x" and the amount.
    static std::string FormatAmount(const SpinnerReward& reward);
};
