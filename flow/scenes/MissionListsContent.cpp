/*
 * Builds two mission lists from one template, so they share their panel and row layout and differ
 * in manager type, item type, texts and sprite prefix. BuildMissionLists makes the common canvas
 * and calls BuildList for each list. That adds the manager to an inactive holder, fills the panel
 * row by row, dresses the main page's button and only then switches the holder on. Manager and
 * rows refer to each other, and a click on a row's button goes to that row's item.
 */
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
#include "flow/scenes/MissionPanelWidgets.h"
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

// MissionPanel::AddRow puts row i at y = 450 - 300i, so four rows run from 450 down to -450 and,
// at 280 high, span 590 to -590 in the 1250-high holder. A fifth, at -750, would fall outside it.
constexpr int kRows = 4;

// One row: what it costs to play (rank, gold or diamonds) and a video button beside the play one.
template <class Item>
Item& AddRow(GameObject& parent, int i) {
    Item& item = MissionPanel::AddRow<Item>(parent, i, 80);
    GameObject& row = item.gameObject();

    // The rank, gold and diamond parts share one spot and none is hidden here, so they overlap
    // unless just one is left on.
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

    MissionPanel::AddCovers(row, item);
    MissionPanel::AddPlayButton(row, item);
    engine::Ref<Item> self(item);
    auto& video = AddButton(row, "PlayVideoButton", {260, 120}, {280, -50});
    AddImage(video.gameObject(), "AdIcon", "icon_rewarded_ad", {60, 60}, {-95, 0});
    item.playVidBtnTxt = LabelOf(video);
    video.onClick.AddPersistentListener([self] {
        if (self) self->OnPlayVidBtnClick();
    });
    // It has the same size and place as the play button, which also starts hidden; showing both
    // would stack them.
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

// `owner` picks the item's field that points back to its manager, because the two item types name
// that field differently.
template <class Manager, class Item>
Manager& BuildList(GameObject& root, GameObject& page, const ListLook& look,
                   engine::Ref<Manager> Item::*owner) {
    GameObject& holder = UIBuilder::CreateElement(root, std::string(look.name) + "List", {10, 10}, {0, 0});
    // Built inactive: the manager's enable fills the rows once every row is wired.
    holder.SetActive(false);
    auto& list = holder.AddComponent<Manager>();
    engine::Ref<Manager> self(list);

    MissionPanel::Panel panel = MissionPanel::AddPanel(holder, look.name, look.titleId, look.title, self);
    for (int i = 0; i < kRows; ++i) {
        Item& item = AddRow<Item>(panel.rows, i);
        item.*owner = self;
        list.missionUIItems.push_back(engine::Ref<Item>(item));
    }
    MissionPanel::FinishPanel(list, panel.panel, look.prefix);
    list.shooterPanelObj = panel.panel;

    // If the page lacks the button, the error is logged and the list is still built and switched
    // on, but its manager gets no main page button.
    if (GameObject* button = page.Find(look.button)) {
        MissionPanel::DressButton(*button, list, look.prefix);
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
