#include "flow/scenes/InventoryContent.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "core/localization/LocalizatorDataManager.h"
#include "engine/log/Log.h"
#include "engine/resources/JsonResource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "core/scenekit/SceneWidgets.h"
#include "flow/popups/PopupManager.h"
#include "progression/InventoryDataManager.h"
#include "progression/InventoryManager.h"
#include "progression/InventoryTabManager.h"
#include "progression/PanelArrange.h"
#include "progression/SkinChanger.h"
#include "progression/UpgradeManager.h"
#include "progression/VideoSkinPopUpUI.h"
#include "services/telemetry/InventoryItemsBaseMap.h"

namespace MainSceneNew {

using engine::GameObject;
using engine::UIBuilder;
using Type = InventoryEnums::InventoryType;
using namespace Widgets;

namespace {

constexpr int32_t kTextVideoSkinTitle = 6000;
constexpr int32_t kTextVideoSkinWatch = 6001;
constexpr int32_t kTextFreeSkin = 6002;
constexpr int32_t kTextDiamonds = 701;
constexpr int32_t kTextGold = 925;
constexpr int32_t kTextEquipped = 7400;
constexpr int32_t kTextOwned = 7401;
constexpr int32_t kTextLevelShort = 7402;

// The weapon records as the gun tab and the rescue read them.
std::vector<Rescue::WeaponData> WeaponTable(const std::vector<InventoryTables::Weapon>& rows) {
    std::vector<Rescue::WeaponData> table;
    for (const InventoryTables::Weapon& row : rows) {
        Rescue::WeaponData weapon;
        weapon.type = row.type;
        weapon.weaponID = row.weaponID;
        weapon.damage = row.damage;
        weapon.maxAmmo = row.maxAmmo;
        weapon.reFireDuration = row.reFireDuration;
        weapon.reloadSpeed = row.reloadSpeed;
        weapon.isBuckShot = row.isBuckShot;
        weapon.CanRapidFire = row.CanRapidFire;
        table.push_back(weapon);
    }
    return table;
}

std::vector<VideoSkinData> VideoOffers(const std::vector<InventoryTables::Offer>& rows) {
    std::vector<VideoSkinData> offers;
    for (const InventoryTables::Offer& row : rows) offers.push_back({row.type, row.whichIndex, row.sprites});
    return offers;
}

std::vector<UpgradeManager::UpgradeItem> UpgradeItems(const std::vector<InventoryTables::Upgrade>& rows) {
    std::vector<UpgradeManager::UpgradeItem> items;
    for (const InventoryTables::Upgrade& row : rows) {
        UpgradeManager::UpgradeItem item;
        item.itemType = row.itemType;
        for (int32_t price : row.prices) item.upgradeLevels.push_back({price, false});
        items.push_back(std::move(item));
    }
    return items;
}

// The badges every cell carries, one per unlock type.
std::vector<InventoryItem::InventoryBottomLayout> Badges() {
    return {
        {"Gold", Type::Gold, "cell_gold_bg", false, "", "", ""},
        {"Diamond", Type::Diamond, "cell_diamond_bg", false, "", "", ""},
        {"Video", Type::Video, "cell_video_bg", false, "", "", " x"},
        {"Level", Type::Level, "cell_level_bg", false, "", "", ""},
    };
}

// The level badge's word, in the language shown now (the badge's amount is made once).
std::string LevelWord(const InventoryItem& item) {
    for (const auto& layout : item.inventoryBottomLayouts)
        if (layout.shown) return layout.inventoryType == Type::Level ? Localizator::Localize(kTextLevelShort, "Lvl.") + " " : "";
    return {};
}

// Mirrors a cell's state onto its UI: the icon, the badge, the buy-ready marker, owned and equipped.
class InventoryCellView : public engine::Behaviour {
public:
    engine::Ref<InventoryItem> cell;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::UIText> badge;
    engine::Ref<GameObject> marker;
    engine::Ref<engine::UIText> status;
    engine::Ref<GameObject> frame;  // the selection border

    void LateUpdate() override {
        InventoryItem* item = cell.Get();
        if (!item) return;
        if (GameObject* border = frame.Get()) border->SetActive(item->isSelected);
        if (engine::Image* image = icon.Get()) image->sprite = item->iconImg;
        if (engine::UIText* text = badge.Get()) text->SetText(LevelWord(*item) + item->BadgeText());
        if (GameObject* mark = marker.Get()) mark->SetActive(item->isUnlocked);
        if (engine::UIText* text = status.Get())
            text->SetText(item->isSelected ? Localizator::Localize(kTextEquipped, "EQUIPPED")
                                           : (item->state ? Localizator::Localize(kTextOwned, "OWNED") : ""));
    }
};

// Mirrors the screen's balances, purchase button and previewed item onto the page.
class InventoryPageView : public engine::Behaviour {
public:
    engine::Ref<InventoryManager> screen;
    engine::Ref<engine::UIText> gold, diamonds, preview, purchaseLabel;
    engine::Ref<GameObject> purchase;
    struct TabView {
        engine::Ref<engine::UIText> label;
        engine::Ref<GameObject> lock, underline;
    };
    std::vector<TabView> tabViews;

    void LateUpdate() override {
        InventoryManager* inventory = screen.Get();
        if (!inventory) return;
        if (InventoryTabManager* tabs = inventory->tabManager.Get())
            for (size_t t = 0; t < tabViews.size() && t < tabs->tabButtons.size(); ++t) {
                const auto& record = tabs->tabButtons[t];
                if (auto* text = tabViews[t].label.Get()) text->SetText(record.nameTxt);
                if (GameObject* lock = tabViews[t].lock.Get()) lock->SetActive(record.lockShown);
                if (GameObject* line = tabViews[t].underline.Get())
                    line->SetActive(tabs->SelectedTabIndex() == static_cast<int32_t>(t));
            }
        if (auto* text = gold.Get()) text->SetText(inventory->goldStoreText);
        if (auto* text = diamonds.Get()) text->SetText(inventory->diaStoreText);
        const auto& button = inventory->purchase;
        if (GameObject* object = purchase.Get()) object->SetActive(button.shown);
        if (auto* text = purchaseLabel.Get())
            text->SetText(button.gold ? button.goldText + " " + Localizator::Localize(kTextGold, "GOLD")
                          : button.diamond ? button.diamondText + " " + Localizator::Localize(kTextDiamonds, "DIAMONDS")
                          : button.video   ? button.videoText
                                           : "");
        // The previewed model is 3D; its tab's name and its place in the tab stand in on the page
        // (the item ids are the analytics' names, not the player's).
        const int32_t tab = inventory->lastSelectedIndex;
        if (auto* text = preview.Get()) {
            const int32_t fake = inventory->FakeIndex(tab);
            const int32_t shown = fake >= 0 ? fake
                                  : tab >= 0 && tab < static_cast<int32_t>(inventory->inventoryTabs.size())
                                      ? inventory->inventoryTabs[static_cast<size_t>(tab)].selectedIndex
                                      : -1;
            const auto& names = InventoryItemsBaseMap::MapValue();
            InventoryTabManager* tabs = inventory->tabManager.Get();
            const bool known = tabs && tab >= 0 && tab < 4 && static_cast<size_t>(tab) < tabs->tabButtons.size() &&
                               shown >= 0 && shown < static_cast<int32_t>(names[static_cast<size_t>(tab)].size());
            text->SetText(known ? tabs->tabButtons[static_cast<size_t>(tab)].nameTxt + " " + std::to_string(shown + 1) : "");
        }
    }
};

// A root object of the managers' scene by name; made there when missing.
GameObject& SceneRoot(GameObject& managers, const std::string& name) {
    if (engine::Scene* scene = managers.scene())
        for (GameObject* root : scene->GetRootGameObjects())
            if (root->name == name) return *root;
    return managers.scene() ? managers.scene()->CreateGameObject(name) : managers.CreateChild(name);
}

// The video-skin offer: a popup of the main page's queue, on its own canvas above the menu. Its
// lists leave out the premium items, which are owned whatever the store says.
void BuildVideoSkinOffer(GameObject& managers, GameObject& page, const InventoryTables& tables, InventoryTabManager& tabs) {
    engine::Canvas& canvas = UIBuilder::CreateCanvas("VideoSkinCanvas", 35, managers.scene());
    GameObject& root = canvas.gameObject();
    auto& offer = root.AddComponent<VideoSkinPopUpUI>();
    offer.data = VideoOffers(tables.videoOffers);
    offer.inventoryTabManager = tabs;
    GameObject& panel = UIBuilder::CreateStretched(root, "VideoSkinPopup");
    panel.AddComponent<engine::Image>().sprite = "panel_background";
    ShowTextId(AddText(panel, "Title", {900, 100}, {0, 520}), kTextVideoSkinTitle, "A NEW LOOK FOR FREE!");
    offer.popupSpriteRenderer = AddImage(panel, "Picture", "", {520, 520}, {0, 120});
    engine::Ref<VideoSkinPopUpUI> self(offer);
    auto& watch = AddButton(panel, "WatchButton", {520, 150}, {0, -320});
    ShowTextId(LabelOf(watch), kTextVideoSkinWatch, "WATCH AND GET IT");
    watch.onClick.AddPersistentListener([self] {
        if (self) self->OnWatchEvent();
    });
    AddButton(panel, "CloseButton", {120, 120}, {420, 700}).onClick.AddPersistentListener([self] {
        if (self) self->OnCloseButtonEvent();
    });
    panel.SetActive(false);
    offer.mainPopup = panel;
    // The main page's free-skin button, beside the inventory page in the home layout.
    GameObject* home = page.parent();
    if (GameObject* mainPage = home ? home->Find("MainPage") : nullptr) {
        auto& button = AddButton(*mainPage, "FreeSkinButton", {150, 150}, {-430, -420});
        ShowTextId(LabelOf(button), kTextFreeSkin, "FREE SKIN");
        button.onClick.AddPersistentListener([self] {
            if (self) self->RequestOffer();
        });
        button.gameObject().SetActive(false);
        offer.offerButton = button.gameObject();
    }
    if (auto* popups = managers.GetComponent<PopupManager>())
        popups->popups.push_back({engine::Ref<GameObject>(root), PopupType::UnlockNewCharacter, {}});
    else
        engine::Debug::LogWarning("[Inventory] No popup registry on the managers; the video-skin offer is never asked for.");
}

}  // namespace

InventoryTables InventoryTables::Load() {
    return engine::LoadJsonResource<InventoryTables>(kResource, "Inventory").value_or(InventoryTables{});
}

std::vector<VideoSkinData> VideoOfferTable() { return VideoOffers(InventoryTables::Load().videoOffers); }

std::vector<UpgradeManager::UpgradeItem> UpgradeTable() { return UpgradeItems(InventoryTables::Load().upgrades); }

InventoryManager& BuildInventory(GameObject& managers, GameObject& page, GameManager& game) {
    auto* data = managers.GetComponent<InventoryDataManager>();
    if (!data) data = &managers.AddComponent<InventoryDataManager>();
    const InventoryTables tables = InventoryTables::Load();
    data->weaponData = WeaponTable(tables.weapons);
    data->pistolSprt.assign(3, {});
    data->semigunSprt.assign(3, {});
    data->akmSprt.assign(3, {});
    data->shotgunSprt.assign(3, {});
    data->gun3DSelectedOutlines.assign(12, false);
    for (const InventoryTables::Position& at : tables.gunCamPositions)
        data->gunCamPositions.push_back(engine::Vector3(at.x, at.y, at.z));
    data->yDifference = 0.25f;

    auto& inventory = managers.AddComponent<InventoryManager>();
    inventory.inventoryDataManager = *data;
    inventory.camDefaultPos = engine::Vector3(0.0f, 2.0f, -6.0f);
    // The menu camera and the station scene of the main scene; made here when a scene has none.
    GameObject& camera = SceneRoot(managers, "MainCamera");
    camera.transform().SetPosition(inventory.camDefaultPos);
    inventory.camTra = camera.transform();
    GameObject& station = SceneRoot(managers, "PoliceStation");
    inventory.policeStation = station.transform();
    // The showcase stands that float up when the page opens again.
    for (const char* stand : {"OfficerStand", "DogStand", "CarStand", "GunRack"}) {
        GameObject& object = station.CreateChild(stand);
        data->objsToLevitate.emplace_back(object.transform());
        data->objToYs.push_back(0.0f);
    }

    GameObject& bar = Panel(page, "InventoryTabs", {960, 110}, {0, 480}, true);
    auto& tabs = bar.AddComponent<InventoryTabManager>();
    inventory.tabManager = tabs;
    // The tab names' text ids, with their English as the fallback.
    const std::array<const char*, 4> tabNames{"OFFICERS", "DOGS", "CARS", "GUNS"};
    constexpr int32_t kTabNameIds = 2460;
    std::vector<InventoryPageView::TabView> tabViews;
    engine::Ref<InventoryTabManager> tabsRef(tabs);
    for (int32_t t = 0; t < 4; ++t) {
        auto& button = AddButton(bar, "TabButton" + std::to_string(t), {230, 100}, {-360.0f + 240.0f * t, 0});
        button.onClick.AddPersistentListener([tabsRef, t] {
            if (tabsRef) tabsRef->OnButtonClick(t);
        });
        auto& lock = AddImage(button.gameObject(), "Lock", "tab_lock", {50, 50}, {90, 30});
        lock.gameObject().SetActive(false);
        auto& underline = AddImage(button.gameObject(), "Underline", "tab_select_underline", {200, 8}, {0, -46});
        underline.gameObject().SetActive(false);
        tabViews.push_back({LabelOf(button), lock.gameObject(), underline.gameObject()});
        // Something of this tab is affordable now.
        auto& mark = AddImage(button.gameObject(), "Mark", "tab_mark", {30, 30}, {-95, 35});
        mark.gameObject().SetActive(false);
        game.availableSkinTabMark.emplace_back(mark.gameObject());
        InventoryTabManager::TabButton record;
        record.name = tabNames[static_cast<size_t>(t)];
        record.localID = kTabNameIds + t;
        record.hasLock = true;
        tabs.tabButtons.push_back(record);
    }
    engine::Ref<InventoryManager> screen(inventory);
    tabs.onTabClickEvent = [screen](int32_t index) {
        if (screen) screen->OnTabSelectEvent(index);
    };
    // The tab names follow a language change.
    if (auto* localization = managers.GetComponent<LocalizatorDataManager>())
        localization->relocalizeHolders.emplace_back(bar);

    // The tab pages side by side, one screen width apart; the shown one is brought to the centre.
    GameObject& pages = UIBuilder::CreateElement(page, "TabPages", {960, 900}, {0, -40});
    pages.AddComponent<PanelArrange>();
    inventory.tabPages = UIBuilder::Rect(pages);
    for (int32_t t = 0; t < 4; ++t) {
        InventoryManager::Inventory2D tab;
        tab.name = tabNames[static_cast<size_t>(t)];
        tab.healthFeature = t == 0;
        tab.gunFeature = t == 3;
        tab.hasEffect = true;
        tab.camPos = engine::Vector3(-3.0f + 2.0f * static_cast<float>(t), 1.6f, 2.5f);
        GameObject& grid = Panel(pages, "InventoryTab" + std::to_string(t), {960, 900}, {0, 0}, t == 0);
        tab.parentObj = grid;
        const std::vector<InventoryTables::Cell> noCells;
        const auto& cells = static_cast<size_t>(t) < tables.tabs.size() ? tables.tabs[static_cast<size_t>(t)].cells : noCells;
        // The saved rows hold as many items as a tab has: a cell past them could never be owned.
        const int32_t count = std::min(static_cast<int32_t>(cells.size()), kInventoryRowLengths[static_cast<size_t>(t)]);
        if (static_cast<int32_t>(cells.size()) != kInventoryRowLengths[static_cast<size_t>(t)])
            engine::Debug::LogError(fmt::format("[Inventory] {} lists {} cells for tab {} instead of {}", InventoryTables::kResource,
                                                cells.size(), t, kInventoryRowLengths[static_cast<size_t>(t)]));
        for (int32_t i = 0; i < count; ++i) {
            const InventoryTables::Cell& cellRecord = cells[static_cast<size_t>(i)];
            const float x = -320.0f + 320.0f * static_cast<float>(i % 3);
            const float y = 360.0f - 220.0f * static_cast<float>(i / 3);
            auto& button = AddButton(grid, "Cell" + std::to_string(i), {300, 200}, {x, y});
            GameObject& cellObject = button.gameObject();
            auto& cell = cellObject.AddComponent<InventoryItem>();
            cell.inventoryBottomLayouts = Badges();
            engine::Ref<InventoryItem> cellRef(cell);
            button.onClick.AddPersistentListener([cellRef] {
                if (cellRef) cellRef->OnButtonClick();
            });
            auto& view = cellObject.AddComponent<InventoryCellView>();
            view.cell = cell;
            const std::string& icon = cellRecord.icon;
            view.icon = AddImage(cellObject, "Icon", icon, {140, 140}, {0, 20});
            view.badge = AddText(cellObject, "Badge", {280, 50}, {0, -70});
            view.status = AddText(cellObject, "Status", {280, 40}, {0, 75});
            auto& marker = AddImage(cellObject, "Marker", "cell_buy_ready", {40, 40}, {120, 70});
            marker.gameObject().SetActive(false);
            view.marker = marker.gameObject();
            auto& frame = AddImage(cellObject, "SelectedBorder", "cell_select_frame", {300, 200}, {0, 0});
            frame.gameObject().SetActive(false);
            view.frame = frame.gameObject();
            InventoryManager::InventoryItemContent content;
            content.item = cell;
            content.inventoryType = cellRecord.type;
            content.iconSprite = icon;
            content.iconDarkSprite = cellRecord.darkIcon;
            content.hasObj3D = t != 3;
            tab.items.push_back(content);
            game.availableInventoryItems.emplace_back(cell);
        }
        inventory.inventoryTabs.push_back(std::move(tab));
    }

    auto& view = page.AddComponent<InventoryPageView>();
    view.screen = inventory;
    view.tabViews = std::move(tabViews);
    view.preview = AddText(page, "PreviewName", {900, 60}, {0, 400});
    auto& purchase = AddButton(page, "PurchaseButton", {420, 110}, {0, -560});
    purchase.onClick.AddPersistentListener([screen] {
        if (screen) screen->OnPurchaseBtnClick();
    });
    view.purchase = purchase.gameObject();
    view.purchaseLabel = LabelOf(purchase);
    purchase.gameObject().SetActive(false);

    BuildVideoSkinOffer(managers, page, tables, tabs);

    // The upgrade shop ships switched off: nothing in the menu opens it yet.
    GameObject& shopObject = managers.CreateChild("UpgradeShop");
    shopObject.SetActive(false);
    auto& shop = shopObject.AddComponent<UpgradeManager>();
    shop.upgradeItems = UpgradeItems(tables.upgrades);

    // Premium items: three per tab, at 3t, 3t+1 and 3t+2.
    game.vipPremiumSkinItems = {3, 6, 8, 1, 3, 6, 3, 7, 11, 4, 8, 10};
    // The main page's officer takes the skin colour of the first-run selection (0 light, 1 dark).
    auto& skins = managers.AddComponent<SkinChanger>();
    skins.skins.push_back({"MainPageOfficer", "officer_body", "officer_head", {"officer_body_light", "officer_body_dark"},
                           {"officer_head_light", "officer_head_dark"}, "", ""});
    game.changeableSkins.emplace_back(skins);
    return inventory;
}

}  // namespace MainSceneNew
