/*
 * Builds the boost popups and the pair of boost timers on the main page. BuildBoostPopup makes the
 * widgets first, fills in the BoostPopup component while its root is inactive, and activates the
 * root last. BuildBoostHud makes both timer rows with one local helper and gives their objects and
 * labels to the BoostHud.
 */
#include "flow/scenes/BoostPopupUI.h"

#include "core/scenekit/SceneWidgets.h"

#include <string>

#include "core/localization/LocalizedText.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/boosts/BoostHud.h"
#include "flow/boosts/BoostPopup.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using namespace Widgets;

constexpr int32_t kTitle = 2307;
constexpr int32_t kOkCaption = 2230;

}  // namespace

// The type sets the root's name and boostType; the layout and the title are the same for both
// boosts.
BoostPopup& BuildBoostPopup(GameObject& parent, BoostType type) {
    GameObject& root = UIBuilder::CreateStretched(parent, type == BoostType::Coin ? "BoostCoinPopup" : "BoostExpPopup");
    GameObject& content = UIBuilder::CreateElement(root, "Content", {900, 1100});
    content.AddComponent<engine::Image>().sprite = "popup_background";

    auto& ok = AddButton(content, "OkButton", {400, 160}, {0, -400});
    ShowTextId(*ok.gameObject().GetComponentInChildren<engine::UIText>(true), kOkCaption, "CLAIM");
    auto& title = AddText(content, "Title", {800, 140}, {0, 420});
    ShowTextId(title, kTitle, "2x BOOST!");
    auto& icon = UIBuilder::CreateElement(content, "Icon", {300, 300}, {0, 150}).AddComponent<engine::Image>();
    // The picture is decoration, so it must not take taps.
    icon.raycastTarget = false;
    auto& description = AddText(content, "Description", {800, 140}, {0, -80});
    auto& duration = AddText(content, "Duration", {800, 100}, {0, -210});
    auto& close = AddButton(content, "CloseButton", {120, 120}, {380, 480});

    // The content stays hidden when the root goes active again at the end, so the component can
    // wake while the popup remains unseen.
    content.SetActive(false);
    // The popup wires its OK tap when it wakes, so it wakes only once its references are set.
    root.SetActive(false);
    auto& popup = root.AddComponent<BoostPopup>();
    popup.boostType = type;
    popup.content = content;
    popup.titleText = title;
    popup.descriptionText = description;
    popup.durationText = duration;
    popup.iconImage = icon;
    popup.okButton = ok;
    engine::Ref<BoostPopup> self(popup);
    close.onClick.AddPersistentListener([self] {
        if (self) self->OnCloseButtonEvent();
    });
    root.SetActive(true);
    return popup;
}

BoostHud& BuildBoostHud(GameObject& parent) {
    GameObject& root = UIBuilder::CreateElement(parent, "BoostHud", {400, 220});
    auto& hud = root.AddComponent<BoostHud>();
    // Builds one row, returns it hidden and hands its label out through text, so the call must
    // come before that pointer is dereferenced.
    const auto item = [&root](const std::string& name, const std::string& sprite, float y, engine::UIText*& text) -> GameObject& {
        GameObject& go = UIBuilder::CreateElement(root, name, {380, 100}, {0, y});
        auto& icon = UIBuilder::CreateElement(go, "Icon", {80, 80}, {-140, 0}).AddComponent<engine::Image>();
        icon.sprite = sprite;
        icon.raycastTarget = false;
        text = &AddText(go, "Timer", {260, 90}, {40, 0});
        go.SetActive(false);
        return go;
    };
    engine::UIText* coinText = nullptr;
    engine::UIText* expText = nullptr;
    // Rows 100 high at y = 55 and -55 leave 10 between them inside the 220 high root.
    hud.coinBoostItem = item("CoinBoost", "boost_coin", 55, coinText);
    hud.coinTimerText = coinText;
    hud.expBoostItem = item("ExpBoost", "boost_exp", -55, expText);
    hud.expTimerText = expText;
    return hud;
}

}  // namespace MainSceneNew
