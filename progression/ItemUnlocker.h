#pragma once
// The game items' stock and the popup pair that grants one: a reward popup and an unlock popup whose
// animation ends the grant. A caller that shows the pair waits on `response`, which is answered
// once: true when the unlock animation ends, false when the reward popup is closed. The unlocker
// lives from its creation to the end of the application.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "progression/GameItem.h"
#include "progression/GameItemType.h"

namespace engine {
class GameObject;
class Image;
class UIText;
}  // namespace engine

class ItemUnlocker : public engine::Behaviour {
public:
    static constexpr int32_t kItemCount = 9;

    // The first unlocker created, or null.
    static ItemUnlocker* Instance();

    // Editor-set: the items by GameItemType, and the popups (filled in by the designer).
    std::vector<GameItem> items;
    engine::Ref<engine::UIText> reward;
    engine::Ref<engine::UIText> reward2;
    engine::Ref<engine::UIText> itemName;
    engine::Ref<engine::UIText> itemName2;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> icon2;
    engine::Ref<engine::GameObject> rewardPopup;
    engine::Ref<engine::GameObject> unlockPopup;
    GameItemType gameItem = GameItemType::Moto;  // not read
    // The waiting caller's answer; empty when nobody waits.
    std::function<void(bool)> response;

    // Becomes the instance unless one exists; its object survives scene changes.
    void Awake() override;
    void OnDestroy() override;

    // OwnedGameItems[type] += the item's rewardCount.
    void AddItem(GameItemType type);
    // The analytics name; "" for a value outside the nine.
    static std::string GetItemName(GameItemType type);

    void UnlockItem();
    void OnUnlockItemAnimComplete();
    void OnCloseButtonClick();
    void InvokeResponse(bool value);
    void OnWatchButtonClick() {}
    void SlowTimer(bool) {}
};
