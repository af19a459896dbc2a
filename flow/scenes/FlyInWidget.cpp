/*
 * Assembles a hidden fly-in: a root carrying the UFOItem, with the icon and amount text on a
 * stretched child.
 */
#include "flow/scenes/FlyInWidget.h"

#include <utility>

#include "core/scenekit/SceneWidgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/mainmenu/UFOItem.h"

namespace MainSceneNew {

UFOItem& AddFlyInItem(engine::GameObject& page, const char* name, const std::string& icon, std::function<void()> onEnd) {
    engine::GameObject& go = engine::UIBuilder::CreateElement(page, name, {220, 100}, {0, 100});
    auto& item = go.AddComponent<UFOItem>();
    item.rectTra = engine::UIBuilder::Rect(go);
    // Same position as the element is created at above; change the two together.
    item.showPos = {0, 100};
    engine::GameObject& content = engine::UIBuilder::CreateStretched(go, "Content");
    Widgets::AddImage(content, "Icon", icon, {80, 80}, {-60, 0});
    item.rewardTxt = Widgets::AddText(content, "Amount", {140, 80}, {40, 0});
    // The item gets the child apart from its root, so both can be handled separately.
    item.content = content;
    item.onEndAction.AddPersistentListener(std::move(onEnd));
    go.SetActive(false);
    return item;
}

}  // namespace MainSceneNew
