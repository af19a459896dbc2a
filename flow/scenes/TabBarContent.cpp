/*
 * Builds the home layout: a page for each tab, the bottom bar with its buttons, and the two scene
 * objects the layout manager refers to. The kTabs table drives both halves, and its row number is
 * the tab index used for pages, buttons and click events. A press goes from the engine button to
 * its LayoutButtonItem, whose event carries an index to HomeLayoutManager. BuildTabBar makes the
 * pages first, then the bar, then registers the layout for language changes and hides it.
 */
#include "flow/scenes/TabBarContent.h"

#include <string>

#include "core/localization/LocalizatorDataManager.h"
#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/mainmenu/LayoutButtonItem.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/currency/ResourceChangeListener.h"
#include "core/scenekit/SceneWidgets.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/mainmenu/LayoutButtonItem.h"
#include "flow/mainmenu/MainPageManager.h"
#include "core/scenekit/SceneWidgets.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using Widgets::AddAnimator;
using Widgets::AddImage;
using Widgets::AddText;
using Widgets::ShowTextId;

// Also sizes kTabs. Raising it without adding a row still compiles, but leaves null text pointers
// in the last entry, which the builders below would turn into strings.
constexpr int kTabCount = 5;
constexpr float kBarWidth = 1080.0f;  // the reference canvas's width
constexpr float kBarHeight = 220.0f;
// 1080 / 5 = 216 units per button; a different tab count changes the width without further edits.
constexpr float kSlotWidth = kBarWidth / kTabCount;
constexpr const char* kButtonAnimator = "TabButton.json";

// Per tab, in bar order: the page's object name, the label (also the page's title), the icon, and
// the page's own line of text.
struct TabDef {
    const char* page;
    int32_t labelId;
    const char* labelFallback;
    const char* icon;
    int32_t lineId;
    const char* lineFallback;
};
// The row order has to agree with HomeLayoutManager's tab constants, which BuildTabBar compares
// with the row number. The home row has no line of text because AddPage is not called for it.
const TabDef kTabs[kTabCount] = {
    {"ShopPage", 2450, "SHOP", "tab_shop", 2455, "New offers are on their way!"},
    {"InventoryPage", 2451, "INVENTORY", "tab_inventory", 2456, "Your gear and outfits"},
    {"MainPage", 2452, "HOME", "tab_home", 0, ""},
    {"IslandPage", 2453, "ISLAND", "tab_island", 2457, "Loading the island..."},
    {"LeaderboardPage", 2454, "RANKING", "tab_leaderboard", 2458, "Top officers this week"},
};

// A page of its own (every tab but home): background, title and one line.
GameObject& AddPage(GameObject& home, const TabDef& tab) {
    // The background's sprite name is derived from the icon's: "tab_shop" gives "tab_shop_bg", so
    // a new tab needs a sprite under that name too. The child names "Title" and "Line" are looked
    // up again by BuildTabBar for the island page.
    GameObject& page = UIBuilder::CreateStretched(home, tab.page);
    page.AddComponent<engine::Image>().sprite = std::string(tab.icon) + "_bg";
    ShowTextId(AddText(page, "Title", {900, 140}, {0, 820}), tab.labelId, tab.labelFallback);
    ShowTextId(AddText(page, "Line", {900, 100}, {0, 700}), tab.lineId, tab.lineFallback);
    return page;
}

// The inventory page's balances (gold, diamonds, skip-ad tickets), kept current by the change
// messages while the page shows.
void AddBalances(GameObject& page) {
    // One listener on the strip serves the three counters. Each counter adds an entry that ties a
    // resource type to the list of texts showing it, here a single text.
    GameObject& strip = UIBuilder::CreateElement(page, "Balances", {900, 90}, {0, 600});
    auto& listener = strip.AddComponent<ResourceChangeListener>();
    struct Balance {
        const char* name;
        const char* icon;
        ResourceType type;
        float x;
    };
    for (const Balance& b : {Balance{"GoldCounter", "icon_gold", ResourceType::Gold, -300},
                             Balance{"DiamondCounter", "icon_diamond", ResourceType::Diamond, 0},
                             Balance{"TicketCounter", "skip_ticket", ResourceType::Ticket, 300}}) {
        // Counters are 260 wide and 300 apart, which leaves gaps of 40 and fits the strip: the
        // outer edges are at -430 and 430 of its -450 to 450.
        GameObject& counter = UIBuilder::CreateElement(strip, b.name, {260, 90}, {b.x, 0});
        AddImage(counter, "Icon", b.icon, {80, 80}, {-80, 0});
        engine::UIText& amount = AddText(counter, "Amount", {160, 80}, {40, 0});
        listener.resourceSetters.push_back({b.type, {engine::Ref<engine::UIText>(amount)}});
    }
}

// A list that scrolls vertically over the page, above the bar.
engine::ScrollRect& AddList(GameObject& page) {
    GameObject& view = UIBuilder::CreateElement(page, "List", {960, 1200}, {0, -40});
    // A fully transparent image: it shows nothing but gives the view a surface that can take the
    // drag between rows.
    view.AddComponent<engine::Image>().color = engine::Color(1, 1, 1, 0);
    // Twice the height of the view, so 2400 - 1200 = 1200 units of travel. It is created empty.
    GameObject& content = UIBuilder::CreateElement(view, "Content", {960, 2400});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.content = &UIBuilder::Rect(content);
    scroll.viewport = &UIBuilder::Rect(view);
    return scroll;
}

// Builds one button and fills in its LayoutButtonItem, which keeps references to the parts so that
// it can change their look later. The parts start in the plain state: selected back, mark and
// locked cover are hidden.
LayoutButtonItem& AddTabButton(GameObject& bar, int index, const TabDef& tab) {
    // The x is the slot's centre, measured from the middle of the bar: index 0 gives -540 + 216 *
    // 0.5 = -432, index 2 gives 0 and index 4 gives 432.
    GameObject& go = UIBuilder::CreateElement(bar, "TabButton" + std::to_string(index), {kSlotWidth, kBarHeight - 20},
                                              {-kBarWidth / 2 + kSlotWidth * (index + 0.5f), 0});
    // Takes the finger over the whole slot; the pictures below only show.
    go.AddComponent<engine::Image>().color = engine::Color(1, 1, 1, 0);
    auto& button = go.AddComponent<engine::Button>();
    auto& item = go.AddComponent<LayoutButtonItem>();
    // The button, its back, its icon and its name each have their own animator on the same
    // controller, so the item can play them separately.
    item.animator = AddAnimator(go, kButtonAnimator);
    item.lockSprite = "tab_lock";
    item.backActiveSprite = "tab_back_active";
    item.backPassiveSprite = "tab_back_passive";

    auto& back = AddImage(go, "Back", item.backActiveSprite, {kSlotWidth, kBarHeight - 20}, {0, 0});
    item.backImg = back;
    item.backAnimator = AddAnimator(back.gameObject(), kButtonAnimator);
    GameObject& selectedBack = AddImage(go, "SelectedBack", "tab_back_selected", {kSlotWidth, kBarHeight - 20}, {0, 0}).gameObject();
    selectedBack.SetActive(false);
    item.selectedBack = selectedBack;
    auto& icon = AddImage(go, "Icon", tab.icon, {110, 110}, {0, 30});
    item.iconImg = icon;
    item.iconAnimator = AddAnimator(icon.gameObject(), kButtonAnimator);
    auto& name = AddText(go, "Name", {kSlotWidth, 60}, {0, -60});
    // Set as plain text with no text id attached, unlike the page titles; the id reaches the
    // manager as localID in BuildTabBar.
    name.SetText(tab.labelFallback);
    item.nameText = name;
    item.nameAnimator = AddAnimator(name.gameObject(), kButtonAnimator);
    GameObject& mark = AddImage(go, "Mark", "tab_mark", {40, 40}, {70, 70}).gameObject();
    mark.SetActive(false);
    item.mark = mark;
    GameObject& locked = AddImage(go, "Locked", "tab_locked", {kSlotWidth, kBarHeight - 20}, {0, 0}).gameObject();
    // A child of the locked cover, so it shows and hides with it.
    item.lockedText = AddText(locked, "LockedText", {kSlotWidth, 60}, {0, -60});
    locked.SetActive(false);
    item.lockedPanel = locked;

    engine::Ref<LayoutButtonItem> self(item);
    // The engine button calls the item, and the bar listens to the item's onButtonClick rather
    // than to this button.
    button.onClick.AddPersistentListener([self] {
        if (self) self->OnButtonClick();
    });
    return item;
}

// Anchored to both bottom corners with a zero width delta, the bar is as wide as its parent; the
// pivot on the bottom edge makes its 220 units of height go upwards.
void BuildBar(GameObject& home, HomeLayoutManager& tabs) {
    GameObject& bar = UIBuilder::CreateElement(home, "BottomBar");
    auto& rect = UIBuilder::Rect(bar);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, kBarHeight});
    rect.SetAnchoredPosition({0, 0});
    bar.AddComponent<engine::Image>().sprite = "bottom_bar";
    tabs.contentParent = rect;

    // The buttons come first: each one's place among its siblings is its tab index.
    engine::Ref<HomeLayoutManager> manager(tabs);
    for (int i = 0; i < kTabCount; ++i) {
        LayoutButtonItem& item = AddTabButton(bar, i, kTabs[i]);
        // The item's event supplies the index, so neither listener captures i.
        // OnButtonFirePageClick is registered ahead of OnButtonClick, and both get the same index.
        item.onButtonClick.AddPersistentListener([manager](int32_t index) {
            if (manager) manager->OnButtonFirePageClick(index);
        });
        item.onButtonClick.AddPersistentListener([manager](int32_t index) {
            if (manager) manager->OnButtonClick(index);
        });
        tabs._layoutButtonItems.emplace_back(item);
    }

    // Made after the buttons so that it doesn't shift their sibling places. At x 0 it starts over
    // the middle slot, which is the home tab's.
    auto& selecter = AddImage(bar, "Selecter", "tab_selecter", {kSlotWidth, kBarHeight - 20}, {0, 0});
    tabs.bottomSelecter = &UIBuilder::Rect(selecter.gameObject());

    // At the bar's bottom-right corner: measured from the top-left one it spans the bar.
    GameObject& identifier = UIBuilder::CreateElement(bar, "SizeIdentifier", {1, 1});
    auto& identifierRect = UIBuilder::Rect(identifier);
    identifierRect.SetAnchorMin({1, 0});
    identifierRect.SetAnchorMax({1, 0});
    identifierRect.SetAnchoredPosition({0, 0});
    tabs.sizeIdentifier = identifierRect;

    GameObject& lock = UIBuilder::CreateStretched(bar, "LockPanel");
    lock.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.4f);
    lock.SetActive(false);
    tabs.lockPanel = lock;
}

}  // namespace

// Expects mainPage to exist already, since the home tab only refers to it. The manager component
// sits on home itself, so it is inactive along with the layout when this returns.
HomeLayoutManager& BuildTabBar(engine::Scene& scene, GameObject& managers, GameObject& home, MainPageManager& mainPage) {
    auto& tabs = home.AddComponent<HomeLayoutManager>();

    // Both objects are created in the scene, outside the UI tree. The station starts inactive,
    // while the field stays active.
    GameObject& station = scene.CreateGameObject("PoliceStation");
    station.AddComponent<engine::MeshRenderer>();
    station.SetActive(false);
    tabs.station = station;
    GameObject& field = scene.CreateGameObject("SoccerField");
    field.AddComponent<engine::MeshRenderer>();
    tabs.soccerFieldRef = field;

    engine::Ref<MainPageManager> page(mainPage);
    for (int i = 0; i < kTabCount; ++i) {
        const TabDef& tab = kTabs[i];
        HomeLayoutManager::BottomItem item;
        item.name = tab.labelFallback;
        item.localID = tab.labelId;
        item.icon = tab.icon;
        GameObject* pageObject = nullptr;
        // The home tab reuses the existing page: nothing is built or hidden here, and showing it
        // calls the page manager's OnShow. The other tabs get a new page that starts hidden.
        if (i == HomeLayoutManager::kHomeTab) {
            pageObject = &mainPage.gameObject();
            item.onPageShowing.AddPersistentListener([page] {
                if (page) page->OnShow();
            });
        } else {
            pageObject = &AddPage(home, tab);
            // The list goes into the tab's own item, so the manager can reach the scroll views of
            // a given tab; shop and island leave scrollRects empty.
            if (i == HomeLayoutManager::kInventoryTab || i == HomeLayoutManager::kLeaderboardTab)
                item.scrollRects.emplace_back(AddList(*pageObject));
            if (i == HomeLayoutManager::kInventoryTab) AddBalances(*pageObject);
            // Found by the names AddPage gives them; renaming either child there has to be matched
            // here.
            if (i == HomeLayoutManager::kIslandTab)
                for (const char* text : {"Title", "Line"}) tabs.islandLoadingTexts.emplace_back(pageObject->Find(text));
            pageObject->SetActive(false);
        }
        item.page = &UIBuilder::Rect(*pageObject);
        // Pushed in table order, so a position in bottomItems is the tab index. The item is moved
        // from and must not be used after this.
        tabs.bottomItems.push_back(std::move(item));
    }

    // After the pages, so the bar comes later than they do among home's children.
    BuildBar(home, tabs);

    // Optional: without a localisation manager the layout is still built, just not registered.
    if (auto* localization = managers.GetComponent<LocalizatorDataManager>())
        localization->relocalizeHolders.emplace_back(home);
    home.SetActive(false);
    return tabs;
}

}  // namespace MainSceneNew
