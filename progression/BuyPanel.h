#pragma once
// The avatar screen's buy panel: the price of the locked avatar or frame the player tapped, the gold
// balance, the part offering a 250-gold video while the balance is short, and the unlock button.
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

class AvatarManager;
class InventoryTabManager;
class MainPageManager;

class BuyPanel : public engine::Behaviour {
public:
    static constexpr int32_t kVideoGold = 250;
    static constexpr int32_t kTextNotEnoughGold = 737;
    static constexpr int32_t kTextVideoNotReady = 738;

    // Editor-set.
    engine::Ref<engine::GameObject> avatarPanel;
    engine::Ref<engine::UIText> mainpageGold;
    engine::Ref<engine::UIText> costText;
    std::vector<engine::Ref<engine::UIText>> currentMoney;
    engine::Ref<engine::GameObject> adPanel;
    engine::Ref<engine::GameObject> buyPanel;  // shown while the balance is below the cost
    engine::Ref<InventoryTabManager> tabManager;
    engine::Ref<MainPageManager> mainPageManager;
    engine::Ref<AvatarManager> avatarManager;

    int32_t index = 0;
    int32_t cost = 0;
    bool isAvatar = true;

    void SetBuyPanel(int32_t index, bool isAvatar);
    void SetCostText();
    void DecidePanel();
    void UpdateMoney();
    void OpenOne(bool isAd);
    void OnUnlockButtonEVENT();
    void OnBuyButtonEVENT();
    void OnWatchAdButtonEVENT();

private:
    void OnVideoAnswer(bool completed);
};
