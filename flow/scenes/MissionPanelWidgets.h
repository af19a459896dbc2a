#pragma once

// The pieces every mission list on the main menu is built from: the panel with its title and
// close button, a row's back, stripe, covers and play button, and the main page's button dressed
// with its icon, glow and lock. The lists differ only in what a row asks for.

#include <cstdint>
#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"

namespace MainSceneNew::MissionPanel {

inline const engine::Color kActiveStripe{0.2f, 0.75f, 0.3f};
inline const engine::Color kPassiveStripe{0.55f, 0.55f, 0.55f};

struct Panel {
    engine::GameObject& panel;
    engine::GameObject& rows;
};

// The full-screen panel: back, title, close button, and the holder its rows go in.
template <class Manager>
Panel AddPanel(engine::GameObject& holder, const std::string& name, int32_t titleId, const std::string& title,
               engine::Ref<Manager> self) {
    engine::GameObject& panel = engine::UIBuilder::CreateStretched(holder, name);
    panel.AddComponent<engine::Image>().sprite = "missions_back";
    Widgets::ShowTextId(Widgets::AddText(panel, "Title", {800, 100}, {0, 800}), titleId, title);
    Widgets::AddButton(panel, "CloseButton", {120, 120}, {440, 800}).onClick.AddPersistentListener([self] {
        if (self) self->OnCloseBtnClick();
    });
    engine::GameObject& rows = engine::UIBuilder::CreateElement(panel, "Missions", {900, 1250}, {0, 0});
    return {panel, rows};
}

// The row looks shared by every list; the panel starts closed.
template <class Manager>
void FinishPanel(Manager& manager, engine::GameObject& panel, const std::string& prefix) {
    manager.missionBackSprites = {prefix + "_mission_back_0", prefix + "_mission_back_1"};
    manager.activeSeritColor = kActiveStripe;
    manager.passiveSeritColor = kPassiveStripe;
    panel.SetActive(false);
}

// A row's back, stripe and title; the caller adds what the row asks for, then the covers and
// buttons.
template <class Item>
Item& AddRow(engine::GameObject& parent, int i, float titleY) {
    engine::GameObject& row = engine::UIBuilder::CreateElement(parent, "Mission" + std::to_string(i), {900, 280},
                                                               {0, 450.0f - 300.0f * i});
    auto& back = row.AddComponent<engine::Image>();
    back.raycastTarget = false;
    auto& item = row.AddComponent<Item>();
    item.backImg = back;
    item.seritImg = Widgets::AddImage(row, "Stripe", "mission_stripe", {20, 260}, {-430, 0});
    item.missionTxt = Widgets::AddText(row, "Title", {500, 80}, {-150, titleY});
    return item;
}

// The greyed and completed covers come before the buttons, so they never catch a tap meant for a
// button; they catch none themselves.
template <class Item>
void AddCovers(engine::GameObject& row, Item& item) {
    engine::GameObject& passive = Widgets::AddImage(row, "Greyed", "mission_greyed", {900, 280}, {0, 0}).gameObject();
    passive.SetActive(false);
    item.passivePanelObj = passive;
    engine::GameObject& complete =
        Widgets::AddImage(row, "Completed", "mission_complete_stamp", {300, 120}, {250, 0}).gameObject();
    item.completeTxt = Widgets::AddText(complete, "Text", {300, 120}, {0, 0});
    complete.SetActive(false);
    item.completePanelObj = complete;
}

template <class Item>
void AddPlayButton(engine::GameObject& row, Item& item) {
    engine::Ref<Item> self(item);
    auto& play = Widgets::AddButton(row, "PlayButton", {260, 120}, {280, -50});
    item.playBtnTxt = Widgets::LabelOf(play);
    play.onClick.AddPersistentListener([self] {
        if (self) self->OnPlayBtnClick();
    });
    play.gameObject().SetActive(false);
    item.playBtnObj = play.gameObject();
}

// The main page's button: its picture swaps with the lock state. Authored this way round: the
// "passive" picture is the open button's.
template <class Manager>
void DressButton(engine::GameObject& button, Manager& manager, const std::string& prefix) {
    manager.mainBtn = button;
    if (auto* picture = button.GetComponent<engine::Image>()) manager.btnImg = *picture;
    manager.passiveSprite = prefix + "_button_open";
    manager.activeSprite = prefix + "_button_locked";
    manager.iconImgs.push_back(Widgets::AddImage(button, "Icon", prefix + "_icon", {90, 90}, {0, 20}));
    manager.unlockObjs.push_back(Widgets::AddImage(button, "Glow", "button_glow", {150, 150}, {0, 0}).gameObject());
    engine::GameObject& lock = Widgets::AddImage(button, "Lock", "lock_icon", {70, 70}, {0, 20}).gameObject();
    manager.lvlTxt = Widgets::AddText(lock, "LevelText", {150, 50}, {0, -60});
    manager.lockObj = lock;
}

}  // namespace MainSceneNew::MissionPanel
