#pragma once
// The lucky spinner's "you won" popup: the reward's icon and amount, and an OK button that closes
// it and tells the spinner through OnClosed.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "liveops/SpinnerReward.h"

namespace engine {
class Button;
class GameObject;
class Image;
class UIText;
}  // namespace engine
class LuckySpinnerData;

class LuckySpinnerRewardPopup : public engine::Behaviour {
public:
    struct ItemSlot {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::UIText> amountText;
    };
    struct DisplayEntry {
        std::string Icon;
        std::string AmountText;
    };

    // Editor-set.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Button> okButton;
    std::vector<ItemSlot> slots = std::vector<ItemSlot>(3);
    engine::Event<> OnClosed;

    void Awake() override;

    void Show(const SpinnerReward* reward, const LuckySpinnerData* data);
    void Close();

    static std::vector<DisplayEntry> BuildEntries(const SpinnerReward* reward, const LuckySpinnerData* data);
    // "+" and the amount for currencies, "x" and the amount for items.
    static std::string FormatAmount(const SpinnerReward& reward);
};
