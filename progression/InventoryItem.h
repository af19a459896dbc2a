#pragma once
// One inventory cell: its badge (price, videos left or level), its buy-ready marker, its stat bars,
// and the click that unlocks or equips the item through the screen's callbacks.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "progression/InventoryEnums.h"

class InventoryItem : public engine::Behaviour {
public:
    using Type = InventoryEnums::InventoryType;
    using CompleteAction = std::function<void(bool state, int32_t amount)>;
    using UnlockAction =
        std::function<void(int32_t tab, int32_t item, bool isDecreased, CompleteAction onComplete, bool willSelect)>;
    using SelectAction = std::function<void(int32_t tab, int32_t item, bool isFakeSelect)>;

    // One bottom badge per unlock type.
    struct InventoryBottomLayout {
        std::string name;
        Type inventoryType = Type::Gold;
        std::string backSprite;
        bool shown = false;     // the badge object
        std::string amountTxt;  // what the badge reads
        std::string prefix;
        std::string suffix;
    };

    std::vector<InventoryBottomLayout> inventoryBottomLayouts;
    std::string backImg;  // the background sprite in use
    std::string iconImg;
    bool isUnlocked = false;  // the buy-ready marker
    bool healthObj = false;
    bool gunObj = false;
    float healthSlider = 0, damageSlider = 0, firerateSlider = 0, reloadSlider = 0, magazineSlider = 0;
    float maxHealthAmount = 340, maxDamageAmount = 35, maxMagazineAmount = 55, maxFirerateAmount = 0.5f,
          maxReloadAmount = 1.6f;
    float healthAmount = 0, damageAmount = 0, magazineAmount = 0, firerateAmount = 0, reloadAmount = 0;
    int32_t tabIndex = 0;
    int32_t itemIndex = 0;
    int32_t amount = 10;
    bool state = false;  // owned
    int32_t selectedLayout = -1;  // the badge in use, by position
    bool isSelected = false;
    UnlockAction onUnlockAction;
    SelectAction onSelectAction;
    Type inventoryType = Type::Gold;

    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value) { isSelected = value; }

    void Init(Type type, bool state, int32_t amount, int32_t tabIndex, int32_t itemIndex, int32_t selectedIndex,
              const std::string& iconSprite, UnlockAction unlockAction, SelectAction selectAction, float healthAmount,
              float damageAmount, float magazineAmount, float firerateAmount, float reloadAmount, bool healthBar,
              bool gunBar);
    // The cell's button: nothing while the cell is equipped.
    void OnButtonClick();
    // Unlock or equip; also the screen's purchase button.
    void OnPurchaseBtnClick();
    // Shows the buy-ready marker when the balance covers a gold or diamond price.
    void CheckIsUnlocked();
    void SetButtonLayout();
    void CheckLevel();
    void CloseBottomBadges();
    // The badge in use, or the first of the cell's type; null when the cell has none.
    InventoryBottomLayout* GetLayout();
    InventoryBottomLayout* GetLayout(Type type);
    void AfterClickButtonCheck(bool isOpened, bool isDecreased, bool willSelect);
    void OnCheckComplete(bool state, int32_t amount);
    // The inventory analytics with this cell's item in its tab.
    void OnSelectionChanged();

    // The shown badge's text, empty when none shows (what the page prints).
    std::string BadgeText() const;

private:
    void OnRewardedAnswer(bool completed);
};
