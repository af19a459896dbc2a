/*
 * Builds the item unlocker on its own canvas together with its two popups, both hidden at first.
 * The reward popup's buttons call the unlocker, and the unlock popup carries an animator and an
 * event component that points back to it. The unlocker in turn keeps references to both popups and
 * to the icon and texts inside them.
 */
#include "flow/scenes/ItemUnlockerContent.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "core/scenekit/SceneWidgets.h"
#include "progression/GameItemTable.h"
#include "progression/ItemUnlocker.h"
#include "progression/UnlockPanelEvent.h"

namespace MainSceneNew {

using engine::GameObject;
using engine::UIBuilder;
using Widgets::AddButton;
using Widgets::AddImage;
using Widgets::AddText;

void BuildItemUnlocker(engine::Scene& scene) {
    // Above the main canvas: a grant's popup covers whatever screen asked for it.
    engine::Canvas& canvas = UIBuilder::CreateCanvas("ItemUnlockerCanvas", 40, &scene);
    GameObject& root = canvas.gameObject();
    // The component sits on the canvas root rather than in a popup, so hiding either popup leaves
    // its object active.
    auto& unlocker = root.AddComponent<ItemUnlocker>();
    unlocker.items = GameItemTable::Load().items;
    // Both buttons capture this checked reference, so a press after the unlocker is gone has no
    // effect.
    engine::Ref<ItemUnlocker> self(unlocker);

    // The reward popup: what the grant gives, and a close button that declines it.
    GameObject& reward = UIBuilder::CreateStretched(root, "RewardPopup");
    reward.AddComponent<engine::Image>().sprite = "popup_dim";
    // The icon has no sprite yet; the grant decides what it shows.
    unlocker.icon = AddImage(reward, "Icon", "", {300, 300}, {0, 150});
    unlocker.itemName = AddText(reward, "ItemName", {800, 100}, {0, -60});
    unlocker.reward = AddText(reward, "Reward", {400, 100}, {0, -170});
    AddButton(reward, "CloseButton", {120, 120}, {400, 500}).onClick.AddPersistentListener([self] {
        if (self) self->OnCloseButtonClick();
    });
    AddButton(reward, "WatchButton", {420, 150}, {0, -350}).onClick.AddPersistentListener([self] {
        if (self) self->OnWatchButtonClick();
    });
    reward.SetActive(false);
    unlocker.rewardPopup = reward;

    // The unlock popup: its animation's end answers the waiting caller.
    GameObject& unlock = UIBuilder::CreateStretched(root, "UnlockPopup");
    unlock.AddComponent<engine::Image>().sprite = "popup_dim";
    Widgets::AddAnimator(unlock, "UnlockPopup.json");
    unlock.AddComponent<UnlockPanelEvent>().itemUnlocker = unlocker;
    // The children are named as in the first popup but kept in fields of their own, so filling one
    // popup leaves the other alone.
    unlocker.icon2 = AddImage(unlock, "Icon", "", {300, 300}, {0, 150});
    unlocker.itemName2 = AddText(unlock, "ItemName", {800, 100}, {0, -60});
    unlocker.reward2 = AddText(unlock, "Reward", {400, 100}, {0, -170});
    unlock.SetActive(false);
    unlocker.unlockPopup = unlock;
}

}  // namespace MainSceneNew
