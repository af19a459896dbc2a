#include "flow/scenes/TribuneContent.h"

#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "minigames/stadium/TribuneUIManager.h"
#include "minigames/stadium/tribune/TribuneMissionUIItem.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using Widgets::AddButton;
using Widgets::AddImage;
using Widgets::AddText;
using Widgets::LabelOf;

constexpr int kEntries = 4;
constexpr int32_t kTitleId = 6400;
const engine::Color kActiveStripe{0.2f, 0.75f, 0.3f};
const engine::Color kPassiveStripe{0.55f, 0.55f, 0.55f};

// One entry. The greyed and completed covers come before the play button, so they never catch a
// tap meant for it; they catch none themselves.
TribuneMissionUIItem& AddEntry(GameObject& parent, int i, TribuneUIManager& manager) {
    GameObject& row = UIBuilder::CreateElement(parent, "Mission" + std::to_string(i), {900, 280}, {0, 450.0f - 300.0f * i});
    auto& back = row.AddComponent<engine::Image>();
    back.raycastTarget = false;
    auto& item = row.AddComponent<TribuneMissionUIItem>();
    item.tribuneUIManager = engine::Ref<TribuneUIManager>(manager);
    item.backImg = back;
    item.seritImg = AddImage(row, "Stripe", "mission_stripe", {20, 260}, {-430, 0});
    item.missionTxt = AddText(row, "Title", {500, 80}, {-150, 60});
    GameObject& passive = AddImage(row, "Greyed", "mission_greyed", {900, 280}, {0, 0}).gameObject();
    passive.SetActive(false);
    item.passivePanelObj = passive;
    GameObject& complete = AddImage(row, "Completed", "mission_complete_stamp", {300, 120}, {250, 0}).gameObject();
    item.completeTxt = AddText(complete, "Text", {300, 120}, {0, 0});
    complete.SetActive(false);
    item.completePanelObj = complete;
    engine::Ref<TribuneMissionUIItem> self(item);
    auto& play = AddButton(row, "PlayButton", {260, 120}, {280, -50});
    item.playBtnTxt = LabelOf(play);
    play.onClick.AddPersistentListener([self] {
        if (self) self->OnPlayBtnClick();
    });
    play.gameObject().SetActive(false);
    item.playBtnObj = play.gameObject();
    return item;
}

void DressButton(GameObject& page, TribuneUIManager& manager) {
    engine::Ref<TribuneUIManager> self(manager);
    engine::Button& button = Widgets::TextButton(page, "TribuneButton", {150, 150}, {-430, -600}, kTitleId, "TRIBUNE");
    button.onClick.AddPersistentListener([self] {
        if (self) self->OnTribuneBtnClick();
    });
    GameObject& go = button.gameObject();
    manager.mainBtn = go;
    if (auto* picture = go.GetComponent<engine::Image>()) manager.btnImg = *picture;
    manager.passiveSprite = "tribune_button_open";
    manager.activeSprite = "tribune_button_locked";
    manager.iconImgs.push_back(AddImage(go, "Icon", "tribune_icon", {90, 90}, {0, 20}));
    manager.unlockObjs.push_back(AddImage(go, "Glow", "button_glow", {150, 150}, {0, 0}).gameObject());
    GameObject& lock = AddImage(go, "Lock", "lock_icon", {70, 70}, {0, 20}).gameObject();
    manager.lvlTxt = AddText(lock, "LevelText", {150, 50}, {0, -60});
    manager.lockObj = lock;
}

}  // namespace

TribuneUIManager& BuildTribune(engine::Scene& scene, GameObject& page) {
    // Above the main page with the other mission lists, below the wanted board and the transition.
    GameObject& root = UIBuilder::CreateCanvas("TribuneCanvas", 26, &scene).gameObject();
    GameObject& holder = UIBuilder::CreateElement(root, "TribuneList", {10, 10}, {0, 0});
    // Built inactive: the manager's enable fills the entries once every entry is wired.
    holder.SetActive(false);
    auto& manager = holder.AddComponent<TribuneUIManager>();
    engine::Ref<TribuneUIManager> self(manager);

    GameObject& panel = UIBuilder::CreateStretched(holder, "TribuneMissions");
    panel.AddComponent<engine::Image>().sprite = "missions_back";
    Widgets::ShowTextId(AddText(panel, "Title", {800, 100}, {0, 800}), kTitleId, "TRIBUNE");
    AddButton(panel, "CloseButton", {120, 120}, {440, 800}).onClick.AddPersistentListener([self] {
        if (self) self->OnCloseBtnClick();
    });
    GameObject& rows = UIBuilder::CreateElement(panel, "Missions", {900, 1250}, {0, 0});
    for (int i = 0; i < kEntries; ++i) manager.missionUIItems.push_back(engine::Ref<TribuneMissionUIItem>(AddEntry(rows, i, manager)));
    manager.missionBackSprites = {"tribune_mission_back_0", "tribune_mission_back_1"};
    manager.activeSeritColor = kActiveStripe;
    manager.passiveSeritColor = kPassiveStripe;
    panel.SetActive(false);
    manager.tribunePanelObj = panel;
    DressButton(page, manager);
    holder.SetActive(true);
    return manager;
}

}  // namespace MainSceneNew
