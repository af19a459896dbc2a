/*
 * Builds the tribune mission window on its own canvas and the main-page button that leads to it.
 * The shared MissionPanel helpers make the rows, covers and play buttons, while this code creates
 * the manager and ties it to the entries, the panel and the button. The holder stays inactive
 * until that wiring is complete.
 */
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
#include "flow/scenes/MissionPanelWidgets.h"
#include "minigames/stadium/TribuneUIManager.h"
#include "minigames/stadium/tribune/TribuneMissionUIItem.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;

constexpr int kEntries = 4;
constexpr int32_t kTitleId = 6400;

// Entry and manager refer to each other: the entry gets the manager here, and BuildTribune adds
// the returned entry to the manager's list.
TribuneMissionUIItem& AddEntry(GameObject& parent, int i, TribuneUIManager& manager) {
    auto& item = MissionPanel::AddRow<TribuneMissionUIItem>(parent, i, 60);
    item.tribuneUIManager = engine::Ref<TribuneUIManager>(manager);
    MissionPanel::AddCovers(item.gameObject(), item);
    MissionPanel::AddPlayButton(item.gameObject(), item);
    return item;
}

void DressButton(GameObject& page, TribuneUIManager& manager) {
    engine::Ref<TribuneUIManager> self(manager);
    // Placed on the main page rather than under the holder, so the holder's inactive state doesn't
    // hide it.
    engine::Button& button = Widgets::TextButton(page, "TribuneButton", {150, 150}, {-430, -600}, kTitleId, "TRIBUNE");
    button.onClick.AddPersistentListener([self] {
        if (self) self->OnTribuneBtnClick();
    });
    MissionPanel::DressButton(button.gameObject(), manager, "tribune");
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

    MissionPanel::Panel panel = MissionPanel::AddPanel(holder, "TribuneMissions", kTitleId, "TRIBUNE", self);
    // The row number is also the entry's position in missionUIItems.
    for (int i = 0; i < kEntries; ++i) manager.missionUIItems.push_back(engine::Ref<TribuneMissionUIItem>(AddEntry(panel.rows, i, manager)));
    MissionPanel::FinishPanel(manager, panel.panel, "tribune");
    manager.tribunePanelObj = panel.panel;
    DressButton(page, manager);
    // Has to stay last: activated before the loop, the manager would be enabled with an empty
    // entry list.
    holder.SetActive(true);
    return manager;
}

}  // namespace MainSceneNew
