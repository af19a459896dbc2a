#include "flow/scenes/MissionListsContent.h"

#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "liveops/BombMissionUIItem.h"
#include "liveops/BombUIManager.h"
#include "liveops/ShooterMissionUIItem.h"
#include "liveops/ShooterUIManager.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using Widgets::AddButton;
using Widgets::AddImage;
using Widgets::AddText;
using Widgets::LabelOf;

constexpr int kRows = 4;
const engine::Color kActiveStripe{0.2f, 0.75f, 0.3f};
const engine::Color kPassiveStripe{0.55f, 0.55f, 0.55f};

// One row. The greyed and completed covers come before the buttons, so they never catch a tap
// meant for a button; they catch none themselves.
template <class Item>
Item& AddRow(GameObject& parent, int i) {
    GameObject& row = UIBuilder::CreateElement(parent, "Mission" + std::to_string(i), {900, 280}, {0, 450.0f - 300.0f * i});
    auto& back = row.AddComponent<engine::Image>();
    back.raycastTarget = false;
    auto& item = row.AddComponent<Item>();
    item.backImg = back;
    item.seritImg = AddImage(row, "Stripe", "mission_stripe", {20, 260}, {-430, 0});
    item.missionTxt = AddText(row, "Title", {500, 80}, {-150, 80});

    GameObject& need = UIBuilder::CreateElement(row, "Need", {300, 120}, {-200, -50});
    GameObject& rank = UIBuilder::CreateElement(need, "RankNeed", {300, 120}, {0, 0});
    item.RankObj = rank;
    item.rankImg = AddImage(rank, "RankBadge", "", {110, 110}, {0, 0});
    GameObject& gold = UIBuilder::CreateElement(need, "GoldNeed", {300, 120}, {0, 0});
    item.GoldObj = gold;
    AddImage(gold, "Icon", "icon_gold", {80, 80}, {-90, 0});
    item.goldTxt = AddText(gold, "Amount", {180, 80}, {50, 0});
    GameObject& diamond = UIBuilder::CreateElement(need, "DiamondNeed", {300, 120}, {0, 0});
    item.DiamondObj = diamond;
    AddImage(diamond, "Icon", "icon_diamond", {80, 80}, {-90, 0});
    item.diamondTxt = AddText(diamond, "Amount", {180, 80}, {50, 0});

    GameObject& passive = AddImage(row, "Greyed", "mission_greyed", {900, 280}, {0, 0}).gameObject();
    passive.SetActive(false);
    item.passivePanelObj = passive;
    GameObject& complete = AddImage(row, "Completed", "mission_complete_stamp", {300, 120}, {250, 0}).gameObject();
    item.completeTxt = AddText(complete, "Text", {300, 120}, {0, 0});
    complete.SetActive(false);
    item.completePanelObj = complete;

    engine::Ref<Item> self(item);
    auto& play = AddButton(row, "PlayButton", {260, 120}, {280, -50});
    item.playBtnTxt = LabelOf(play);
    play.onClick.AddPersistentListener([self] {
        if (self) self->OnPlayBtnClick();
    });
    play.gameObject().SetActive(false);
    item.playBtnObj = play.gameObject();
    auto& video = AddButton(row, "PlayVideoButton", {260, 120}, {280, -50});
    AddImage(video.gameObject(), "AdIcon", "icon_rewarded_ad", {60, 60}, {-95, 0});
    item.playVidBtnTxt = LabelOf(video);
    video.onClick.AddPersistentListener([self] {
        if (self) self->OnPlayVidBtnClick();
    });
    video.gameObject().SetActive(false);
    item.playVidBtnObj = video.gameObject();
    return item;
}

struct ListLook {
    const char* name;      // the panel's name
    const char* button;    // the main page's button
    int titleId;
    const char* title;
    const char* prefix;    // of the sprites
};

template <class Manager, class Item>
Manager& BuildList(GameObject& root, GameObject& page, const ListLook& look,
                   engine::Ref<Manager> Item::*owner) {
    GameObject& holder = UIBuilder::CreateElement(root, std::string(look.name) + "List", {10, 10}, {0, 0});
    // Built inactive: the manager's enable fills the rows once every row is wired.
    holder.SetActive(false);
    auto& list = holder.AddComponent<Manager>();
    engine::Ref<Manager> self(list);

    GameObject& panel = UIBuilder::CreateStretched(holder, look.name);
    panel.AddComponent<engine::Image>().sprite = "missions_back";
    Widgets::ShowTextId(AddText(panel, "Title", {800, 100}, {0, 800}), look.titleId, look.title);
    AddButton(panel, "CloseButton", {120, 120}, {440, 800}).onClick.AddPersistentListener([self] {
        if (self) self->OnCloseBtnClick();
    });
    GameObject& rows = UIBuilder::CreateElement(panel, "Missions", {900, 1250}, {0, 0});
    for (int i = 0; i < kRows; ++i) {
        Item& item = AddRow<Item>(rows, i);
        item.*owner = self;
        list.missionUIItems.push_back(engine::Ref<Item>(item));
    }
    const std::string prefix = look.prefix;
    list.missionBackSprites = {prefix + "_mission_back_0", prefix + "_mission_back_1"};
    list.activeSeritColor = kActiveStripe;
    list.passiveSeritColor = kPassiveStripe;
    panel.SetActive(false);
    list.shooterPanelObj = panel;

    if (GameObject* button = page.Find(look.button)) {
        list.mainBtn = *button;
        if (auto* picture = button->GetComponent<engine::Image>()) list.btnImg = *picture;
        // Authored this way round: the "passive" picture is the open button's.
        list.passiveSprite = prefix + "_button_open";
        list.activeSprite = prefix + "_button_locked";
        list.iconImgs.push_back(AddImage(*button, "Icon", prefix + "_icon", {90, 90}, {0, 20}));
        GameObject& glow = AddImage(*button, "Glow", "button_glow", {150, 150}, {0, 0}).gameObject();
        list.unlockObjs.push_back(glow);
        GameObject& lock = AddImage(*button, "Lock", "lock_icon", {70, 70}, {0, 20}).gameObject();
        list.lvlTxt = AddText(lock, "LevelText", {150, 50}, {0, -60});
        list.lockObj = lock;
    } else {
        engine::Debug::LogError(std::string("BuildMissionLists: the main page has no ") + look.button + ".");
    }
    holder.SetActive(true);
    return list;
}

}  // namespace

void BuildMissionLists(engine::Scene& scene, GameObject& page) {
    // Above the main page, below the wanted board and the transition.
    GameObject& root = UIBuilder::CreateCanvas("MissionsCanvas", 25, &scene).gameObject();
    BuildList<BombUIManager, BombMissionUIItem>(root, page, {"BombMissions", "BombButton", 2406, "BUS ESCAPE", "bus"},
                                                &BombMissionUIItem::uiManager);
    BuildList<ShooterUIManager, ShooterMissionUIItem>(root, page,
                                                      {"SwatMissions", "SwatButton", 2407, "STADIUM", "stadium"},
                                                      &ShooterMissionUIItem::shooterUIManager);
}

}  // namespace MainSceneNew
