/*
 * Builds the avatar screen and wires its parts to the AvatarManager placed on it.
 * BuildAvatarScreen adds the manager, then the name field, the tabs, the two pages of cells and
 * the buy panel, storing each in the manager as it is made. Taps come back through Refs that are
 * tested first, so a listener that outlives its target does nothing. A tab change moves the
 * underline and then tells the manager.
 */
#include "flow/scenes/AvatarContent.h"

#include <string>
#include <vector>

#include "core/scenekit/SceneWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/mainmenu/MainPageManager.h"
#include "progression/AvatarListItem.h"
#include "progression/AvatarManager.h"
#include "progression/BuyPanel.h"
#include "progression/InventoryTabManager.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using Widgets::AddButton;
using Widgets::AddImage;
using Widgets::AddText;
using Widgets::LabelOf;
using Widgets::ShowTextId;
using Widgets::TextButton;

constexpr int kColumns = 7;
constexpr float kCell = 120.0f;
// Cells are 120 wide, so this leaves 20 between columns, and seven of them span -480 to 480.
constexpr float kStep = 140.0f;
constexpr float kRowStep = 150.0f;
// Sets the content's height and also the first row's place in AddCells, so the rows keep their
// distance from the top if it changes.
constexpr float kPageHeight = 960.0f;
constexpr int kTextAvatarsTab = 6050;
constexpr int kTextFramesTab = 6051;
constexpr int kTextUnlock = 6052;
constexpr int kTextGetGold = 6053;
constexpr int kTextWatchVideo = 6054;
constexpr int kTextBack = 6055;

// One tab's cells in rows of seven, from the page's top; the selection border lies over them,
// anchored to the page's bottom so its height tells how far down the list it is.
std::vector<engine::Ref<AvatarListItem>> AddCells(GameObject& page, const char* prefix, const char* lock, int count,
                                                  engine::RectTransform*& border, const char* borderSprite) {
    std::vector<engine::Ref<AvatarListItem>> cells;
    for (int i = 0; i < count; ++i) {
        // Centres the columns: i = 0 gives x = -420, i = 3 gives 0 and i = 6 gives 420.
        const float x = -kStep * (kColumns - 1) / 2.0f + kStep * static_cast<float>(i % kColumns);
        // The integer division picks the row before the cast: i = 6 is still at y = 380, while i =
        // 7 drops to 230.
        const float y = kPageHeight / 2.0f - 100.0f - kRowStep * static_cast<float>(i / kColumns);
        auto& button = AddButton(page, prefix + std::to_string(i), {kCell, kCell}, {x, y});
        auto& cell = button.gameObject().AddComponent<AvatarListItem>();
        cell.iconImg = AddImage(button.gameObject(), "Icon", "", {kCell - 10, kCell - 10}, {0, 0});
        GameObject& locked = AddImage(button.gameObject(), "Lock", lock, {50, 50}, {35, -35}).gameObject();
        locked.SetActive(false);
        cell.locked = locked;
        engine::Ref<AvatarListItem> cellRef(cell);
        button.onClick.AddPersistentListener([cellRef] {
            if (cellRef) cellRef->OnButtonClick();
        });
        cells.emplace_back(cell);
    }
    // Created after the cells, so it is drawn over them; at 136 wide it stands out 8 on each side.
    engine::Image& mark = AddImage(page, "SelectedBorder", borderSprite, {kCell + 16, kCell + 16}, {0, 0});
    auto& rect = UIBuilder::Rect(mark.gameObject());
    // With both anchors at the bottom centre, heights count from the page's lower edge: the first
    // row's y of 380 from the centre becomes 480 + 380 = 860, and the fifth row's -220 becomes
    // 260.
    rect.SetAnchorMin({0.5f, 0.0f});
    rect.SetAnchorMax({0.5f, 0.0f});
    // The caller dereferences this pointer, so it has to be set before returning.
    border = &rect;
    return cells;
}

void AddNameField(GameObject& screen, AvatarManager& avatars) {
    GameObject& go = UIBuilder::CreateElement(screen, "NameField", {560, 60}, {0, 740});
    go.AddComponent<engine::Image>().sprite = "name_field";
    auto& field = go.AddComponent<engine::InputField>();
    auto& shown = AddText(go, "Text", {540, 56}, {0, 0});
    // A name is shown as typed, never read as markup.
    shown.richText = false;
    field.textComponent = engine::Ref<engine::TextContent>(&shown);
    field.fontAsset = kNameFont;
    field.characterLimit = 16;
    engine::Ref<AvatarManager> self(avatars);
    // If the manager is gone, validation hands the typed text back unchanged and the change
    // listener below does nothing.
    field.onValidateInput = [self](const std::string& typed) { return self ? self->OnValidateInput(typed) : typed; };
    field.onValueChanged.AddPersistentListener([self](std::string text) {
        if (self) self->OnInputFieldChange(text);
    });
    avatars.inputField = field;
}

// Position t ties the parts together: the tap index, the underline and the record in tabButtons
// follow the same order, 0 for avatars and 1 for frames. The underlines go back to the caller,
// whose tab callback needs them.
InventoryTabManager& AddTabs(GameObject& screen, AvatarManager& avatars, std::vector<engine::Ref<GameObject>>& underlines) {
    GameObject& bar = UIBuilder::CreateElement(screen, "AvatarTabs", {600, 70}, {0, 660});
    auto& tabs = bar.AddComponent<InventoryTabManager>();
    struct Tab {
        const char* name;
        int id;
        const char* fallback;
    };
    const Tab defs[] = {{"AvatarTabButton", kTextAvatarsTab, "AVATARS"}, {"FrameTabButton", kTextFramesTab, "FRAMES"}};
    engine::Ref<InventoryTabManager> tabsRef(tabs);
    for (int t = 0; t < 2; ++t) {
        auto& button = TextButton(bar, defs[t].name, {280, 70}, {-150.0f + 300.0f * t, 0}, defs[t].id, defs[t].fallback);
        // Captures t by value, so each button reports its own index after the loop has moved on.
        button.onClick.AddPersistentListener([tabsRef, t] {
            if (tabsRef) tabsRef->OnButtonClick(t);
        });
        GameObject& underline = AddImage(button.gameObject(), "Underline", "tab_select_underline", {240, 8}, {0, -32}).gameObject();
        underline.SetActive(false);
        underlines.emplace_back(underline);
        InventoryTabManager::TabButton record;
        record.name = defs[t].fallback;
        record.localID = defs[t].id;
        tabs.tabButtons.push_back(record);
    }
    return tabs;
}

// Builds two stretched views under one root: the offer, visible first inside it, and the video
// view. Buttons lead between them through OpenOne, with true on the way to the video and false on
// the way back. The tabs and the manager have to exist already, since the panel refers to both.
BuyPanel& AddBuyPanel(GameObject& screen, AvatarManager& avatars, MainPageManager& mainPage, InventoryTabManager& tabs) {
    GameObject& root = UIBuilder::CreateElement(screen, "BuyPanel", {900, 420}, {0, -560});
    root.AddComponent<engine::Image>().sprite = "buy_panel_back";
    auto& panel = root.AddComponent<BuyPanel>();
    panel.tabManager = tabs;
    panel.mainPageManager = mainPage;
    panel.avatarManager = avatars;
    // Read during the build, so the main page needs its gold text in place beforehand.
    panel.mainpageGold = mainPage.goldTxt;

    GameObject& offer = UIBuilder::CreateStretched(root, "AvatarPanel");
    panel.avatarPanel = offer;
    AddImage(offer, "CostIcon", "icon_gold", {70, 70}, {-120, 140});
    panel.costText = AddText(offer, "Cost", {200, 70}, {0, 140});
    AddImage(offer, "BalanceIcon", "icon_gold", {50, 50}, {-120, 60});
    panel.currentMoney.emplace_back(AddText(offer, "Balance", {200, 50}, {0, 60}));
    engine::Ref<BuyPanel> self(panel);
    TextButton(offer, "UnlockButton", {360, 110}, {0, -50}, kTextUnlock, "UNLOCK").onClick.AddPersistentListener([self] {
        if (self) self->OnUnlockButtonEVENT();
    });
    // What shows while the balance is below the price: the way to the video.
    GameObject& shortOfGold = UIBuilder::CreateElement(offer, "NotEnoughGold", {400, 100}, {0, -160});
    TextButton(shortOfGold, "GetGoldButton", {360, 90}, {0, 0}, kTextGetGold, "GET GOLD").onClick.AddPersistentListener([self] {
        if (!self) return;
        self->OnBuyButtonEVENT();
        self->OpenOne(true);
    });
    shortOfGold.SetActive(false);
    // This field holds only the group for a short balance; the panel as a whole is the root.
    panel.buyPanel = shortOfGold;

    GameObject& ad = UIBuilder::CreateStretched(root, "AdPanel");
    AddImage(ad, "BalanceIcon", "icon_gold", {50, 50}, {-120, 140});
    panel.currentMoney.emplace_back(AddText(ad, "Balance", {200, 50}, {0, 140}));
    // The 250 is only caption text; no amount is passed to the handler.
    TextButton(ad, "WatchVideoButton", {520, 110}, {0, 20}, kTextWatchVideo, "WATCH A VIDEO: +250 GOLD")
        .onClick.AddPersistentListener([self] {
            if (self) self->OnWatchAdButtonEVENT();
        });
    engine::Ref<GameObject> offerRef(offer);
    TextButton(ad, "BackButton", {300, 90}, {0, -130}, kTextBack, "BACK").onClick.AddPersistentListener([self, offerRef] {
        if (!self) return;
        // DecidePanel comes last, after the offer is visible again, so that nothing here overrides
        // what it decides.
        self->OpenOne(false);
        if (offerRef) offerRef->SetActive(true);
        // A video watched meanwhile may have made the price affordable.
        self->DecidePanel();
    });
    ad.SetActive(false);
    panel.adPanel = ad;
    root.SetActive(false);
    return panel;
}

}  // namespace

// Adds the manager first, because the helpers take it, then fills its fields as the parts appear.
// The main page's avatar and frame pictures are read here, so mainPage must have them set.
AvatarManager& BuildAvatarScreen(GameObject& screen, MainPageManager& mainPage) {
    auto& avatars = screen.AddComponent<AvatarManager>();
    // Sprite i belongs to cell i: the names run from avatar_0 to avatar_34 and from frame_0 to
    // frame_10, and the AddCells calls use the same counts.
    for (int i = 0; i < kAvatarCount; ++i) avatars.avatarSprites.push_back("avatar_" + std::to_string(i));
    for (int i = 0; i < kFrameCount; ++i) avatars.frameSprites.push_back("frame_" + std::to_string(i));
    avatars.mainPageAvatarImg = mainPage.avatarImg;
    avatars.mainPageFrameImg = mainPage.frameImg;

    // The profile: the equipped avatar in its frame.
    avatars.avatarImg = AddImage(screen, "Avatar", "avatar_0", {130, 130}, {0, 860});
    avatars.frameImg = AddImage(screen, "Frame", "frame_0", {150, 150}, {0, 860});
    AddNameField(screen, avatars);

    std::vector<engine::Ref<GameObject>> underlines;
    InventoryTabManager& tabs = AddTabs(screen, avatars, underlines);
    avatars.tabManager = tabs;

    GameObject& content = UIBuilder::CreateElement(screen, "Content", {1000, kPageHeight}, {0, AvatarManager::kContentY});
    avatars.content = UIBuilder::Rect(content);
    GameObject& avatarPage = UIBuilder::CreateStretched(content, "AvatarPage");
    GameObject& framePage = UIBuilder::CreateStretched(content, "FramePage");
    engine::RectTransform* avatarBorder = nullptr;
    engine::RectTransform* frameBorder = nullptr;
    avatars.avatarListImg = AddCells(avatarPage, "Avatar", "avatar_lock", kAvatarCount, avatarBorder, "avatar_select_border");
    avatars.frameListImg = AddCells(framePage, "Frame", "avatar_lock", kFrameCount, frameBorder, "frame_select_border");
    avatars.avatarSelectedBorder = *avatarBorder;
    avatars.frameSelectedBorder = *frameBorder;
    avatars.avatarPage = avatarPage;
    avatars.framePage = framePage;
    // Both pages fill the same content area, so one of them has to start hidden.
    framePage.SetActive(false);

    avatars.buyPanel = AddBuyPanel(screen, avatars, mainPage, tabs);

    engine::Ref<AvatarManager> self(avatars);
    // Copies the underline list, which is local to this function, so the callback can outlive it.
    // Index 0 or 1 lights its own line and hides the other. The lines are updated before the
    // manager is tested, so they follow the tap even without it.
    tabs.onTabClickEvent = [self, underlines](int32_t index) {
        for (size_t i = 0; i < underlines.size(); ++i)
            if (GameObject* line = underlines[i].Get()) line->SetActive(static_cast<int32_t>(i) == index);
        if (!self) return;
        self->OnTabClickEvent(index);
        self->OnTabClickSetPos(index);
    };

    auto& close = AddButton(screen, "CloseButton", {110, 110}, {450, 700});
    LabelOf(close).SetText("X");
    close.onClick.AddPersistentListener([self] {
        if (self) self->OnCloseButtonClick();
    });
    return avatars;
}

}  // namespace MainSceneNew
