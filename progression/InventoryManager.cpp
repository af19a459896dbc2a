/*
 * Fills the inventory page and carries out what its cells ask for. Showing the page waits a frame,
 * then BuildCells hands the cells their data and two callbacks, and the equipped cell calls
 * straight back into Select. Later clicks use the same callbacks: OnUnlockEvent stores counts and
 * ownership, Select stores the equipped item or notes the preview. A tab change selects that tab's
 * equipped item again one frame later. These paths share each tab's selectedIndex and fakeIndex,
 * the open tab in lastSelectedIndex, and initialized, which is false until the first show has
 * filled the cells.
 */
#include "progression/InventoryManager.h"

#include <string>

#include "core/runtime/DebugUtils.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/device/Screen.h"
#include "engine/tween/Tweens.h"
#include "flow/currency/ResourceManager.h"
#include "persistence/DataModel.h"
#include "progression/InventoryDataManager.h"

using ZeltaSDK::DataModel;
using Zelta::Utils::ZeltaLogger;

namespace {

// Any number other than 0, 1 or 2 reads the gun, so the tab index has to be checked elsewhere;
// Select does that.
int32_t EquippedOf(int32_t tab) {
    switch (tab) {
        case 0: return DataModel::SelectedCharacter().Value();
        case 1: return DataModel::SelectedDog().Value();
        case 2: return DataModel::SelectedCar().Value();
        default: return DataModel::SelectedGun().Value();
    }
}

}  // namespace

// Looks the component up again while the reference is empty. The result can be null, and callers
// test for it.
InventoryDataManager* InventoryManager::Data() {
    if (!inventoryDataManager) inventoryDataManager = engine::Ref<InventoryDataManager>(InventoryDataManager::instance());
    return inventoryDataManager.Get();
}

void InventoryManager::OnShow() {
    Zelta::Game::Utils::DebugUtils::MonitorAction(ZELTA_METHOD(OnInventoryManagerShow), "InventoryManager_");
}

// An earlier routine still waiting for its frame is stopped first, so two quick shows fill the
// page once. An inactive page starts none.
void InventoryManager::OnInventoryManagerShow() {
    if (showRoutine_) StopCoroutine(showRoutine_);
    if (!gameObject().activeInHierarchy()) return;
    showRoutine_ = StartCoroutine(ShowRoutine(engine::Ref<InventoryManager>(this)));
}

// Static with a Ref, because the page may be destroyed during the awaited frame; the routine then
// ends without touching it.
engine::Routine InventoryManager::ShowRoutine(engine::Ref<InventoryManager> self) {
    co_await engine::NextFrame{};
    if (self) self->ShowNow();
}

void InventoryManager::ShowNow() {
    if (InventoryTabManager* tabs = tabManager.Get()) tabs->Init(lastSelectedIndex);
    InventoryDataManager* data = Data();
    if (initialized && data) data->OnShow();
    BuildCells(true);
    if (!initialized)
        for (Inventory2D& tab : inventoryTabs) tab.selectedBorder = tab.selectedIndex;
    // Set last, so that during the first fill SetCamPos still sees false and leaves the camera
    // alone.
    initialized = true;
}

void InventoryManager::SetSkinPrices() {
    // Before the first opening the tabs hold no selection yet; the cells' own equip would
    // otherwise put item 0 of every tab on.
    if (!initialized)
        for (size_t t = 0; t < inventoryTabs.size(); ++t) inventoryTabs[t].selectedIndex = EquippedOf(static_cast<int32_t>(t));
    BuildCells(false);
}

// Fills the cells tab by tab. With writeSelection the selection is read afresh from the data;
// without it the page's own selectedIndex is kept. Either way the equipped cell's Init runs Select
// as a real equip, which also drops a preview in that tab.
void InventoryManager::BuildCells(bool writeSelection) {
    InventoryDataManager* data = Data();
    for (size_t t = 0; t < inventoryTabs.size(); ++t) {
        Inventory2D& tab = inventoryTabs[t];
        const int32_t tabIndex = static_cast<int32_t>(t);
        for (size_t i = 0; i < tab.items.size(); ++i) {
            const int32_t item = static_cast<int32_t>(i);
            if (writeSelection && data) tab.selectedIndex = data->GetSelectedSkin(tabIndex);
            InventoryItem* cell = tab.items[i].item.Get();
            if (!cell) continue;
            float health = 0, damage = 0, magazine = 0, firerate = 0, reload = 0;
            if (data && tabIndex == 0) health = data->GetPoliceHealth(item);
            // A gun without a weapon record keeps zeros for its stats.
            if (data && tabIndex == 3)
                if (auto weapon = data->GetWeaponData(item)) {
                    damage = static_cast<float>(weapon->damage);
                    magazine = static_cast<float>(weapon->maxAmmo);
                    firerate = weapon->reFireDuration;
                    reload = weapon->reloadSpeed;
                }
            engine::Ref<InventoryManager> self(this);
            cell->Init(
                tab.items[i].inventoryType, InventoryDataManager::GetSkinItemState(tabIndex, item),
                InventoryDataManager::GetSkinItemAmount(tabIndex, item), tabIndex, item, tab.selectedIndex,
                SelectSkinByData(tabIndex, item),
                [self](int32_t tb, int32_t it, bool dec, InventoryItem::CompleteAction done, bool sel) {
                    if (self) self->OnUnlockEvent(tb, it, dec, std::move(done), sel);
                },
                [self](int32_t tb, int32_t it, bool fake) {
                    if (self) self->OnSelectEvent(tb, it, fake);
                },
                health, damage, magazine, firerate, reload, tab.healthFeature, tab.gunFeature);
        }
        // The equipped cell's Init went through OnSelectEvent, which turns the tab's effect on;
        // opening the page should not show it.
        if (writeSelection) tab.effectShown = false;
    }
}

std::string InventoryManager::SelectSkinByData(int32_t tabIndex, int32_t itemIndex) const {
    if (tabIndex < 0 || tabIndex >= static_cast<int32_t>(inventoryTabs.size())) return {};
    const auto& items = inventoryTabs[static_cast<size_t>(tabIndex)].items;
    if (itemIndex < 0 || itemIndex >= static_cast<int32_t>(items.size())) return {};
    const InventoryItemContent& content = items[static_cast<size_t>(itemIndex)];
    // The tab is not part of this test: item 0 or 7 of any tab takes its dark icon when colour 1
    // is chosen and it has one.
    if ((itemIndex == 0 || itemIndex == 7) && DataModel::SelectedCharacterColor().Value() == 1 &&
        !content.iconDarkSprite.empty())
        return content.iconDarkSprite;
    return content.iconSprite;
}

void InventoryManager::OnSelectEvent(int32_t tabIndex, int32_t itemIndex, bool isFakeSelect) {
    Select(tabIndex, itemIndex, isFakeSelect, true);
}

void InventoryManager::OnSelectEvent_NotShowEffect(int32_t tabIndex, int32_t itemIndex, bool isFakeSelect) {
    Select(tabIndex, itemIndex, isFakeSelect, false);
}

void InventoryManager::Select(int32_t tabIndex, int32_t itemIndex, bool isFakeSelect, bool showEffect) {
    // Checked against the stored rows before anything changes, so a bad index cannot leave page
    // and data half updated. The rows, not the page's lists, set the valid range.
    const auto& states = DataModel::InventoryStates().Value();
    if (!states || tabIndex < 0 || tabIndex >= static_cast<int32_t>(states->size()) || itemIndex < 0 ||
        !(*states)[static_cast<size_t>(tabIndex)] ||
        itemIndex >= static_cast<int32_t>((*states)[static_cast<size_t>(tabIndex)]->size())) {
        ZeltaLogger::LogWarning("Inventory: no item " + std::to_string(itemIndex) + " in category " +
                                std::to_string(tabIndex) + "; the selection is kept.");
        return;
    }
    // Without a page (developer panels, login calendar before the page exists) only the data changes.
    if (tabIndex < static_cast<int32_t>(inventoryTabs.size())) {
        Inventory2D& tab = inventoryTabs[static_cast<size_t>(tabIndex)];
        for (size_t i = 0; i < tab.items.size(); ++i) {
            InventoryItemContent& content = tab.items[i];
            if (content.hasObj3D) content.obj3DShown = static_cast<int32_t>(i) == itemIndex;
            if (InventoryItem* cell = content.item.Get()) cell->isSelected = false;
        }
        // A preview leaves selectedIndex alone. With item 2 equipped, previewing 5 gives
        // selectedIndex 2, fakeIndex 5 and the border on 5; equipping 5 then gives 5, -1 and 5.
        if (isFakeSelect) {
            tab.fakeIndex = itemIndex;
        } else {
            tab.selectedIndex = itemIndex;
            tab.fakeIndex = -1;
        }
        tab.selectedBorder = itemIndex;
        // The stored row can be longer than the page's item list, hence this second check.
        if (itemIndex < static_cast<int32_t>(tab.items.size()))
            if (InventoryItem* cell = tab.items[static_cast<size_t>(itemIndex)].item.Get()) cell->isSelected = true;
        if (showEffect && tab.hasEffect) {
            tab.effectShown = true;
            // Grows with each play, even when effectShown was already true.
            ++tab.effectPlays;
        }
    }
    InventoryDataManager* data = Data();
    if (data) {
        data->SetSelectedSkin(tabIndex, itemIndex, isFakeSelect);
    } else if (!isFakeSelect) {
        // No data component in this scene: still equip, the health and weapon id follow the page.
        switch (tabIndex) {
            case 0: DataModel::SelectedCharacter().SetValue(itemIndex); break;
            case 1: DataModel::SelectedDog().SetValue(itemIndex); break;
            case 2: DataModel::SelectedCar().SetValue(itemIndex); break;
            default: DataModel::SelectedGun().SetValue(itemIndex); break;
        }
    }
    // A purchase pays before it equips through here, so the printed balances follow the payment.
    RefreshMoney();
    // Only while the gun tab is open: BuildCells also equips the gun when another tab shows, and
    // the camera must not leave that tab's showcase for the rack.
    if (lastSelectedIndex == 3 && tabIndex == 3 && data) {
        if (itemIndex < static_cast<int32_t>(data->gunCamPositions.size()))
            GotoPos(data->gunCamPositions[static_cast<size_t>(itemIndex)]);
        data->SetGunOutline(itemIndex);
        data->SetGunMat(isFakeSelect ? itemIndex : -1);
    }
    SetPurchaseButton(tabIndex);
}

int32_t InventoryManager::FakeIndex(int32_t tabIndex) const {
    if (tabIndex < 0 || tabIndex >= static_cast<int32_t>(inventoryTabs.size())) return -1;
    return inventoryTabs[static_cast<size_t>(tabIndex)].fakeIndex;
}

void InventoryManager::SetPurchaseButton(int32_t tabIndex) {
    // Cleared first, so each early return leaves the button hidden. The button belongs to the open
    // tab, and calls for other tabs stop below. A fake index of 0 or more also proves that
    // tabIndex is valid for the lookup that follows.
    purchase = PurchaseButton{};
    const int32_t fake = FakeIndex(tabIndex);
    const InventoryTabManager* tabs = tabManager.Get();
    const int32_t selectedTab = tabs ? tabs->SelectedTabIndex() : lastSelectedIndex;
    if (fake < 0 || selectedTab != tabIndex) return;
    const Inventory2D& tab = inventoryTabs[static_cast<size_t>(tabIndex)];
    if (fake >= static_cast<int32_t>(tab.items.size())) return;
    const int32_t amount = InventoryDataManager::GetSkinItemAmount(tabIndex, fake);
    purchase.shown = true;
    switch (tab.items[static_cast<size_t>(fake)].inventoryType) {
        case InventoryEnums::InventoryType::Gold: purchase.gold = true; break;
        case InventoryEnums::InventoryType::Diamond: purchase.diamond = true; break;
        case InventoryEnums::InventoryType::Video: purchase.video = true; break;
        default: break;
    }
    // All three texts get the same amount and the flags tell which variant applies; 3 videos left
    // read "3 x".
    purchase.goldText = std::to_string(amount);
    purchase.diamondText = std::to_string(amount);
    purchase.videoText = std::to_string(amount) + " x";
}

void InventoryManager::OnPurchaseBtnClick() {
    const InventoryTabManager* tabs = tabManager.Get();
    const int32_t tabIndex = tabs ? tabs->SelectedTabIndex() : lastSelectedIndex;
    const int32_t fake = FakeIndex(tabIndex);
    // Nothing is previewed or the tab does not exist. Past this line tabIndex is in range.
    if (fake < 0) return;
    const auto& items = inventoryTabs[static_cast<size_t>(tabIndex)].items;
    if (fake < static_cast<int32_t>(items.size()))
        if (InventoryItem* cell = items[static_cast<size_t>(fake)].item.Get()) cell->OnPurchaseBtnClick();
}

void InventoryManager::OnUnlockEvent(int32_t tabIndex, int32_t itemIndex, bool isDecreased,
                                     InventoryItem::CompleteAction onComplete, bool willSelect) {
    if (isDecreased) {
        // One video counted: from 3 the store goes to 2 and the cell hears (false, 2); from 1 it
        // goes to 0, and the item becomes owned and is equipped, whatever willSelect says.
        const int32_t left = InventoryDataManager::GetSkinItemAmount(tabIndex, itemIndex) - 1;
        InventoryDataManager::SetSkinItemAmount(tabIndex, itemIndex, left);
        if (left <= 0) {
            InventoryDataManager::SetSkinItemState(tabIndex, itemIndex, true);
            OnSelectEvent(tabIndex, itemIndex, false);
        }
        if (onComplete)
            onComplete(InventoryDataManager::GetSkinItemState(tabIndex, itemIndex),
                       InventoryDataManager::GetSkinItemAmount(tabIndex, itemIndex));
        return;
    }
    InventoryDataManager::SetSkinItemState(tabIndex, itemIndex, true);
    // No onComplete on this path: the cell has already marked itself owned. The ownership is
    // stored above, before the equip.
    if (willSelect) {
        OnSelectEvent(tabIndex, itemIndex, false);
        return;
    }
    if (onComplete)
        onComplete(InventoryDataManager::GetSkinItemState(tabIndex, itemIndex),
                   InventoryDataManager::GetSkinItemAmount(tabIndex, itemIndex));
}

void InventoryManager::OnTabSelectEvent(int32_t index) {
    for (size_t t = 0; t < inventoryTabs.size(); ++t)
        if (engine::GameObject* tabPage = inventoryTabs[t].parentObj.Get()) {
            const bool shown = static_cast<int32_t>(t) == index;
            tabPage->SetActive(shown);
            // The pages sit one screen width apart: the strip brings the shown one to the centre.
            auto* at = dynamic_cast<engine::RectTransform*>(&tabPage->transform());
            // A page at x = 1080 needs the strip at -1080 to stand in the centre; the strip's
            // height is kept.
            if (engine::RectTransform* strip = tabPages.Get(); strip && shown && at)
                strip->SetAnchoredPosition({-at->anchoredPosition().x, strip->anchoredPosition().y});
        }
    lastSelectedIndex = index;
    SetCamPos(index);
    SetPurchaseButton(index);
    // Selecting the equipped item again ends a preview left in this tab and puts its model and
    // border back. On the gun tab this also starts GotoPos, whose move to the gun replaces the one
    // SetCamPos began a frame earlier.
    StartCoroutine(SelectNextFrame(engine::Ref<InventoryManager>(this), index));
}

engine::Routine InventoryManager::SelectNextFrame(engine::Ref<InventoryManager> self, int32_t index) {
    co_await engine::NextFrame{};
    if (self) self->OnSelectEvent_NotShowEffect(index, EquippedOf(index), false);
}

void InventoryManager::SetCamPos(int32_t index) {
    if (!initialized) return;
    if (index < 0 || index >= static_cast<int32_t>(inventoryTabs.size())) return;
    // Both moves would drive the same camera, so the running one ends first. The station's move is
    // not kept in camTwn and runs on its own.
    camTwn.Kill();
    if (engine::Transform* station = policeStation.Get())
        engine::Tweens::Move(*station, engine::Vector3(0.0f, 1.442f, 7.07f), 0.2f);
    if (engine::Transform* cam = camTra.Get())
        camTwn = engine::Tweens::Move(*cam, inventoryTabs[static_cast<size_t>(index)].camPos, 0.5f);
}

void InventoryManager::GotoPos(engine::Vector3 camPos) {
    camTwn.Kill();
    if (engine::Transform* cam = camTra.Get()) camTwn = engine::Tweens::Move(*cam, camPos, 0.25f);
}

void InventoryManager::OnUnShow() {
    camTwn.Kill();
    if (engine::Transform* cam = camTra.Get()) camTwn = engine::Tweens::Move(*cam, camDefaultPos, 0.5f);
    // Previews stay noted here; the next show drops them when the equipped cells are selected
    // again.
    for (Inventory2D& tab : inventoryTabs) tab.effectShown = false;
}

void InventoryManager::RefreshMoney() {
    RefreshGold();
    RefreshDiamond();
}

void InventoryManager::RefreshGold() { goldStoreText = std::to_string(ResourceManager::GetGoldCount()); }

void InventoryManager::RefreshDiamond() { diaStoreText = std::to_string(ResourceManager::GetDiamondCount()); }

void InventoryManager::ArrangeChildren(engine::Transform& parent) {
    if (isArranged || parent.childCount() == 0) return;
    const int height = engine::Screen::height();
    if (height <= 0) {
        ZeltaLogger::LogError("[Inventory] The screen has no height; the pages stay where they are.");
        return;
    }
    // Set only after the checks above, so a call made before there are children or a screen height
    // can be repeated later.
    isArranged = true;
    // The page width scales with the screen's shape: 1080 x 1920 gives 0.5625 * 1080 / 0.5625 =
    // 1080, and a 3:4 screen gives 0.75 * 1080 / 0.5625 = 1440, with pages at 0, 1440, 2880. The
    // casts keep the ratio from being an integer division.
    lastWidth = static_cast<float>(engine::Screen::width()) / static_cast<float>(height) * 1080.0f / 0.5625f;
    for (size_t i = 0; i < parent.childCount(); ++i)
        if (auto* child = dynamic_cast<engine::RectTransform*>(parent.GetChild(i)))
            child->SetAnchoredPosition({lastWidth * static_cast<float>(i), 0.0f});
}
