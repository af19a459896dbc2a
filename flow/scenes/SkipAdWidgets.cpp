/*
 * Puts a SkipAdSceneHolder on an object and hands it each mark's image with a hidden amount text
 * made under it.
 */
#include "flow/scenes/SkipAdWidgets.h"

#include "core/scenekit/SceneWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/currency/SkipAdSceneHolder.h"

namespace MainSceneNew::Widgets {

SkipAdSceneHolder& AddSkipAdHolder(engine::GameObject& on, const std::vector<engine::Image*>& marks) {
    auto& holder = on.AddComponent<SkipAdSceneHolder>();
    for (engine::Image* mark : marks) {
        // Skipped before either list grows, so an image and its text share the same index.
        if (!mark) continue;
        holder.rvButtonImages.emplace_back(*mark);
        engine::UIText& amount = AddText(mark->gameObject(), "SkipAmount", {80, 40}, {0, -40});
        amount.gameObject().SetActive(false);
        holder.rvSkipAmountTxts.emplace_back(amount);
    }
    return holder;
}

}  // namespace MainSceneNew::Widgets
