#pragma once
// The inventory page: fills every cell from the inventory data, equips or previews items (their 3D
// models, the selection border, the gun rack), moves the menu camera to each tab's showcase and
// offers the purchase button for a previewed item.
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "progression/InventoryEnums.h"
#include "progression/InventoryItem.h"
#include "progression/InventoryTabManager.h"

#include "progression/InventoryDataManager.h"

class InventoryManager : public Singleton<InventoryManager> {
public:
    struct InventoryItemContent {
        engine::Ref<InventoryItem> item;
        InventoryEnums::InventoryType inventoryType = InventoryEnums::InventoryType::Gold;
        std::string iconSprite;
        std::string iconDarkSprite;  // for the dark skin colour; empty when none
        bool hasObj3D = false;       // the item has a model in the showcase
        bool obj3DShown = false;
    };

    struct Inventory2D {
        std::string name;
        engine::Ref<engine::GameObject> parentObj;  // the tab's page
        bool healthFeature = false;
        bool gunFeature = false;
        std::vector<InventoryItemContent> items;
        int32_t selectedBorder = -1;  // the cell the selection frame sits on; -1 hidden
        engine::Vector3 camPos{};
        int32_t selectedIndex = 0;
        int32_t fakeIndex = -1;  // the previewed item; -1 when none
        bool hasEffect = false;
        bool effectShown = false;
        int32_t effectPlays = 0;
    };

    // The purchase button and its variants by unlock type.
    struct PurchaseButton {
        bool shown = false;
        bool gold = false, diamond = false, video = false;
        std::string goldText, diamondText, videoText;
    };

    std::vector<Inventory2D> inventoryTabs;
    engine::Ref<InventoryTabManager> tabManager;
    engine::Vector3 camDefaultPos{};
    engine::Ref<engine::Transform> camTra;         // the menu camera
    engine::Ref<engine::Transform> policeStation;  // the station scene behind the page
    engine::Tween camTwn;                          // the camera's one move; a new move kills it
    // The strip holding the tab pages side by side; a tab change brings its page to the centre.
    engine::Ref<engine::RectTransform> tabPages;
    std::string goldStoreText, diaStoreText;
    PurchaseButton purchase;
    float lastWidth = 0.0f;
    bool isArranged = false;
    bool initialized = false;
    int32_t lastSelectedIndex = 0;
    engine::Ref<InventoryDataManager> inventoryDataManager;

    // The page's show and hide events; the show runs OnInventoryManagerShow under the hang watchdog.
    void OnShow();
    void OnInventoryManagerShow();
    void OnUnShow();
    // Rebuilds every cell from the data (after remote prices or a video offer).
    void SetSkinPrices();
    // Equip (isFakeSelect false) or preview an item. An index outside the tab's row logs and changes nothing.
    void OnSelectEvent(int32_t tabIndex, int32_t itemIndex, bool isFakeSelect);
    void OnSelectEvent_NotShowEffect(int32_t tabIndex, int32_t itemIndex, bool isFakeSelect);
    void OnTabSelectEvent(int32_t index);
    void OnPurchaseBtnClick();
    void OnUnlockEvent(int32_t tabIndex, int32_t itemIndex, bool isDecreased, InventoryItem::CompleteAction onComplete,
                       bool willSelect);
    void SetPurchaseButton(int32_t tabIndex);
    void SetCamPos(int32_t index);
    void GotoPos(engine::Vector3 camPos);
    void RefreshMoney();
    void RefreshGold();
    void RefreshDiamond();
    std::string SelectSkinByData(int32_t tabIndex, int32_t itemIndex) const;
    // Spreads the parent's children one screen width apart (by the screen's shape); once, and only
    // when there are children.
    void ArrangeChildren(engine::Transform& parent);

    // The previewed item of a tab; -1 when none or no such tab.
    int32_t FakeIndex(int32_t tabIndex) const;

    // The show routine's body, one frame after OnShow.
    void ShowNow();

private:
    static engine::Routine ShowRoutine(engine::Ref<InventoryManager> self);
    static engine::Routine SelectNextFrame(engine::Ref<InventoryManager> self, int32_t index);
    InventoryDataManager* Data();
    void BuildCells(bool writeSelection);
    void Select(int32_t tabIndex, int32_t itemIndex, bool isFakeSelect, bool showEffect);
    engine::Coroutine showRoutine_;
};
