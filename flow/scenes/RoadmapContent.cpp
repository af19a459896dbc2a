/*
 * Turns the roadmap table into a level path on the main page and connects it to the game. The data
 * goes to a view on a child of the managers object, the widgets are built under the main page and
 * stored in that view, and a presenter on the managers object gets the view and is registered with
 * the game manager. The localization component and the avatar screen are looked up during the
 * build, so both should exist before it.
 */
#include "flow/scenes/RoadmapContent.h"

#include <string>

#include "core/localization/LocalizatorDataManager.h"
#include "core/scenekit/SceneWidgets.h"
#include "engine/resources/JsonResource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "progression/InventoryTabManager.h"
#include "progression/RoadmapItem.h"
#include "progression/RoadmapPresenter.h"
#include "progression/RoadmapView.h"

namespace MainSceneNew {

using engine::GameObject;
using engine::UIBuilder;
using namespace Widgets;
using Zelta::Game::Level::LevelShowData;
namespace Roadmap = Zelta::Game::Component::Roadmap;

namespace {

// Level buttons are 110 high, so this step leaves 30 between them; index 6, the last of seven,
// sits at 840.
constexpr float kItemSpacing = 140.0f;

Roadmap::RoadmapItem& AddItem(GameObject& parent, int index) {
    auto& button = AddButton(parent, "Level" + std::to_string(index), {110, 110}, {0, kItemSpacing * static_cast<float>(index)});
    GameObject& object = button.gameObject();
    auto& item = object.AddComponent<Roadmap::RoadmapItem>();
    item.btn = button;
    item.rectTra = UIBuilder::Rect(object);
    item.backImg = object.GetComponent<engine::Image>();
    item.levelTxt = LabelOf(button);
    // The speech bubble beside the level: mirrored to the left by its holder's scale.
    GameObject& bubble = UIBuilder::CreateElement(object, "Bubble", {10, 10}, {161, 0});
    item.bubbleRectTra = UIBuilder::Rect(bubble);
    // At 200 wide and centred on 100, the card starts exactly at the holder's origin, so an x
    // scale of -1 moves it from 0..200 to -200..0.
    GameObject& card = UIBuilder::CreateElement(bubble, "Card", {200, 110}, {100, 0});
    item.eventImg = AddImage(card, "Picture", "", {70, 70}, {-55, 0});
    item.eventInfoTxt = AddText(card, "Caption", {120, 100}, {35, 0});
    GameObject& bar = UIBuilder::CreateElement(bubble, "Progress", {10, 10}, {0, 0});
    item.slider = UIBuilder::Rect(bar);
    item.sliderFill = AddImage(bar, "Fill", "fence_progress_fill", {180, 20}, {100, -70});
    item.sliderFillTxt = AddText(bar, "Text", {180, 40}, {100, -70});
    // The progress bar is a child of the bubble, so it shows when both are active; activating the
    // bubble alone gives the card without progress.
    bubble.SetActive(false);
    bar.SetActive(false);
    return item;
}

}  // namespace

RoadmapTables RoadmapTables::Load() {
    return engine::LoadJsonResource<RoadmapTables>(kResource, "Roadmap").value_or(RoadmapTables{});
}

Roadmap::RoadmapPresenter& BuildRoadmap(GameObject& managers, GameObject& mainPage, InventoryTabManager* inventoryTabs,
                                        GameManager& game) {
    const RoadmapTables tables = RoadmapTables::Load();
    // On an object of its own: the language change reaches it as the only text holder there.
    GameObject& holder = managers.CreateChild("RoadmapView");
    auto& view = holder.AddComponent<Roadmap::RoadmapView>();
    // Without the component this step is skipped silently, and the view is not registered for
    // language changes.
    if (auto* localization = managers.GetComponent<LocalizatorDataManager>()) localization->relocalizeHolders.emplace_back(holder);
    view.levelShowDatas = tables.levelShowDatas;
    view._showPassedCount = tables.showPassedCount;
    view.passedSprite = "roadmap_passed";
    view.currentSprite = "roadmap_current";
    view.passiveSprite = "roadmap_coming";
    // The roadmap is also built without a tab bar. If several entries show the dog, the last one
    // wins; with none, dogData stays as it was.
    if (inventoryTabs) {
        view.inventoryTabManager = *inventoryTabs;
        // The locked tabs' toast names the level of the dog bubble.
        for (const LevelShowData& data : tables.levelShowDatas)
            if (data.showItem == LevelShowData::LevelShowItem::Dog) inventoryTabs->dogData = data;
    }

    // Over the main page's centre, between its side buttons and above its play button; no picture
    // of its own, so the page's buttons stay reachable around it.
    GameObject& canvas = UIBuilder::CreateStretched(mainPage, "Roadmap");
    // Under the page's full-screen overlays (the avatar screen), which must cover it when open.
    for (size_t i = 0; i < mainPage.childCount(); ++i)
        if (mainPage.GetChild(i)->name == "AvatarScreen") {
            // With children A, AvatarScreen, Roadmap, the match at index 1 gives A, Roadmap,
            // AvatarScreen. The break is needed: at index 2 the loop would meet AvatarScreen again
            // and move the roadmap back above it.
            canvas.SetSiblingIndex(i);
            break;
        }
    view.canvasObj = canvas;
    GameObject& area = UIBuilder::CreateElement(canvas, "ScrollArea", {600, 760}, {0, 240});
    view.scrollRect = UIBuilder::Rect(area);
    GameObject& content = UIBuilder::CreateElement(area, "Content", {600, 1200}, {0, -380});
    view.contentRect = UIBuilder::Rect(content);
    // Both lines start with zero height, and they are created before the items so that they lie
    // beneath them.
    view.backLineRect = UIBuilder::Rect(AddImage(content, "BackLine", "roadmap_line_back", {12, 0}, {0, 0}).gameObject());
    view.frontLineRect = UIBuilder::Rect(AddImage(content, "FrontLine", "roadmap_line_front", {12, 0}, {0, 0}).gameObject());
    GameObject& items = UIBuilder::CreateElement(content, "Items", {600, 1200}, {0, 0});
    view.itemParent = items.transform();
    for (int i = 0; i < kRoadmapItemCount; ++i) AddItem(items, i);
    view.currentItemPattern = AddImage(content, "CurrentPattern", "roadmap_current_pattern", {60, 30}, {0, 0}).transform();
    view.currentLevelTxt = AddText(canvas, "CurrentLevel", {200, 50}, {0, 600});
    canvas.SetActive(false);

    auto& presenter = managers.AddComponent<Roadmap::RoadmapPresenter>();
    presenter.roadmapView = view;
    game.roadmapPresenter = presenter;
    return presenter;
}

}  // namespace MainSceneNew
