/*
 * Builds the state map of the island scene as two hidden siblings on the canvas: a panel that
 * carries the EyaletManager, and the button that closes it. For each entry of kIslands the map
 * gets a marker image with a lock and a matching record in the manager's list. Once everything is
 * wired, the IslandManager receives the map and the button, and both objects are switched off.
 */
#include "liveops/IslandSceneParts.h"

#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "liveops/EyaletManager.h"
#include "liveops/IslandManager.h"

namespace IslandScene::Parts {

using engine::GameObject;
using engine::UIBuilder;
using IslandSpace::EyaletManager;
using IslandSpace::IslandManager;
using MainSceneNew::Widgets::AddButton;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::LabelOf;

void BuildStateMap(GameObject& canvas, IslandManager& manager) {
    GameObject& mapPanel = UIBuilder::CreateElement(canvas, "StateMap", {1080, 1300}, {0, 100});
    mapPanel.AddComponent<engine::Image>().sprite = "island_state_map_back";
    auto& map = mapPanel.AddComponent<EyaletManager>();
    map.islandManager = manager;
    map.minimumX = -200.0f;
    map.maximumX = 200.0f;
    map.minimumY = -250.0f;
    map.maximumY = 250.0f;
    // Larger than the panel around it (1400 x 1600 in 1080 x 1300), so a centred map overhangs by
    // 160 units on the left and right and by 150 at the top and bottom.
    GameObject& mapParent = UIBuilder::CreateElement(mapPanel, "Map", {1400, 1600}, {0, 0});
    map.mapParentTra = &mapParent.transform();
    for (int i = 0; i < kIslandCount; ++i) {
        const IslandDef& def = kIslands[i];
        engine::Image& state = AddImage(mapParent, "State" + std::to_string(i), "island_state", {260, 200}, def.onMap);
        state.color = def.ribbon;
        EyaletManager::Eyalet eyalet;
        eyalet.eyaletName = def.stateName;
        eyalet.eyaletNameId = def.stateNameId;
        eyalet.lockObj = AddImage(state.gameObject(), "Lock", "icon_lock", {80, 80}, {0, 0}).gameObject();
        eyalet.titleColor = def.ribbon;
        // The same point at which the marker was placed under mapParent, so the two must change
        // together.
        eyalet.centerPosition = {def.onMap.x, def.onMap.y, 0.0f};
        // Records are appended in the order of kIslands, which keeps them in step with the State0,
        // State1... markers.
        map.eyalets.push_back(eyalet);
    }
    map.hereBadgeTra = &AddImage(mapParent, "HereBadge", "island_here_badge", {90, 90}, {0, 0}).transform();
    GameObject& namePlate = UIBuilder::CreateElement(mapPanel, "NamePlate", {600, 100}, {0, 560});
    map.eyaletTxt = AddText(namePlate, "StateName", {560, 90}, {0, 0});
    // Beside the map rather than on it: the map takes the finger down for its drag, which would keep a
    // button on it from being clicked.
    engine::Button& mapClose = AddButton(canvas, "StateMapCloseButton", {110, 110}, {460, 660});
    LabelOf(mapClose).SetText("X");
    // The button is not a child of the map panel and may outlive it, so the listener holds a Ref
    // and does nothing once the map is gone.
    engine::Ref<EyaletManager> mapRef(map);
    mapClose.onClick.AddPersistentListener([mapRef] {
        if (auto* m = mapRef.Get()) m->CloseEyaletButtonClick();
    });
    map.closeBtnObj = mapClose.gameObject();
    manager.eyaletCloseBtn = mapClose.gameObject();
    manager.eyaletManager = map;
    mapPanel.SetActive(false);
    // Hiding the panel does not hide the button, because they are siblings; each has to be
    // switched on and off by itself.
    mapClose.gameObject().SetActive(false);
}

}  // namespace IslandScene::Parts
