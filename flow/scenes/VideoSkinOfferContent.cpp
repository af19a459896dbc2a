/*
 * Builds the pop-up that offers a skin for watching a video, and the main page's button that asks
 * for it. A VideoSkinPopUpUI on the canvas root receives the clicks and holds the offers, the
 * inventory tab manager and the parts it changes. The pop-up is also entered in the managers'
 * popup registry when there is one.
 */
#include "flow/scenes/InventoryContentParts.h"

#include "core/scenekit/SceneWidgets.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/popups/PopupManager.h"
#include "progression/InventoryTabManager.h"
#include "progression/VideoSkinPopUpUI.h"

namespace MainSceneNew::InventoryParts {

namespace {

constexpr int32_t kTextVideoSkinTitle = 6000;
constexpr int32_t kTextVideoSkinWatch = 6001;
constexpr int32_t kTextFreeSkin = 6002;

}  // namespace

using engine::GameObject;
using engine::UIBuilder;
using namespace Widgets;

// Its lists leave out the premium items, which are owned whatever the store says.
void BuildVideoSkinOffer(GameObject& managers, GameObject& page, const InventoryTables& tables, InventoryTabManager& tabs) {
    engine::Canvas& canvas = UIBuilder::CreateCanvas("VideoSkinCanvas", 35, managers.scene());
    GameObject& root = canvas.gameObject();
    auto& offer = root.AddComponent<VideoSkinPopUpUI>();
    offer.data = VideoOffers(tables.videoOffers);
    offer.inventoryTabManager = tabs;
    GameObject& panel = UIBuilder::CreateStretched(root, "VideoSkinPopup");
    panel.AddComponent<engine::Image>().sprite = "panel_background";
    ShowTextId(AddText(panel, "Title", {900, 100}, {0, 520}), kTextVideoSkinTitle, "A NEW LOOK FOR FREE!");
    // Created without a sprite; the offer keeps the image so that the picture can be set per skin.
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
    // Only the panel is hidden. The root with the offer component stays active, and mainPopup is
    // what gets shown.
    panel.SetActive(false);
    offer.mainPopup = panel;
    // The main page's free-skin button, beside the inventory page in the home layout.
    GameObject* home = page.parent();
    // The page must already have its parent here. With no parent, or no "MainPage" under it, the
    // button is left out and offerButton stays unset, but the pop-up is still registered below.
    if (GameObject* mainPage = home ? home->Find("MainPage") : nullptr) {
        auto& button = AddButton(*mainPage, "FreeSkinButton", {150, 150}, {-430, -420});
        ShowTextId(LabelOf(button), kTextFreeSkin, "FREE SKIN");
        button.onClick.AddPersistentListener([self] {
            if (self) self->RequestOffer();
        });
        // Starts hidden; the offer holds the object to show it.
        button.gameObject().SetActive(false);
        offer.offerButton = button.gameObject();
    }
    // The entry refers to the canvas root, which carries the offer component, not to the hidden
    // panel.
    if (auto* popups = managers.GetComponent<PopupManager>())
        popups->popups.push_back({engine::Ref<GameObject>(root), PopupType::UnlockNewCharacter, {}});
    else
        engine::Debug::LogWarning("[Inventory] No popup registry on the managers; the video-skin offer is never asked for.");
}

}  // namespace MainSceneNew::InventoryParts
