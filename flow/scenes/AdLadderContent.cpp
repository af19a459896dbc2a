/*
 * Builds the ad ladder's interface in code and hands the finished objects to the components that
 * run it. BuildAdLadder relies on BuildAdLadderPanel, which puts the service and the filled sprite
 * registry on the managers, then makes a hidden panel with balances, path slots, one reward bubble
 * and the step cards. The main page's button is built separately and holds no reference to the
 * panel: its tap asks the level manager for the popup.
 */
#include "flow/scenes/AdLadderContent.h"

#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "core/ui/ClaimedRewardDisplayElement.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/levels/LevelManager.h"
#include "liveops/AdLadderCloseButton.h"
#include "liveops/AdLadderGameItems.h"
#include "liveops/AdLadderNotificationBadge.h"
#include "liveops/AdLadderResourceDisplay.h"
#include "liveops/AdLadderRewardBubble.h"
#include "liveops/AdLadderRewardIcon.h"
#include "liveops/AdLadderRewardIconLayout.h"
#include "liveops/AdLadderRewardItem.h"
#include "liveops/AdLadderRewardSpriteRegistry.h"
#include "liveops/AdLadderService.h"
#include "liveops/AdLadderUIController.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using Widgets::AddButton;
using Widgets::AddImage;
using Widgets::AddText;
using Widgets::LabelOf;
using Widgets::RefOf;
using Widgets::ShowTextId;
using Widgets::TextButton;

constexpr int32_t kTitleId = 6150;
constexpr int32_t kFreeId = 6151;

// Counts both the path slots and the step cards, so the panel's two lists stay the same length.
constexpr int kSteps = 6;
constexpr int kBubblePairs = 4;
// A card is 180 high, so cards centred on neighbouring slots leave a gap of 20.
constexpr float kStepSpacing = 200.0f;

// Fills in the sprite alone; the other fields keep their defaults unless the caller sets them
// afterwards.
AdLadderIconStyle Style(const char* sprite) {
    AdLadderIconStyle style;
    style.sprite = sprite;
    return style;
}

void FillRegistry(AdLadderRewardSpriteRegistry& registry) {
    registry.coin = Style("ladder_coin");
    registry.gem = Style("ladder_gem");
    registry.badge = Style("ladder_badge");
    registry.items = {{"Spray", Style("ladder_item_pepper_spray")},
                      {"Helicopter", Style("ladder_item_helicopter")},
                      {"Motorcycle", Style("ladder_item_motorcycle")},
                      {"Teaser", Style("ladder_item_taser")}};
    registry.chestTwo = Style("ladder_chest_two");
    registry.chestTwoWithBadge = Style("ladder_chest_two_badge");
    // The big chest is drawn larger than the single rewards.
    registry.chestThreePlus = Style("ladder_chest_three");
    // The override has to follow the assignment above, because assigning a Style result replaces
    // the whole struct and would drop an earlier size.
    registry.chestThreePlus.overrideSize = true;
    registry.chestThreePlus.size = {150.0f, 150.0f};
    registry.fallbackSprite = "ladder_reward_unknown";
}

// A reward chip: its picture and amount fly up and fade out.
ClaimedRewardDisplayElement* MakeChip(engine::Transform& parent) {
    GameObject& go = UIBuilder::CreateElement(parent.gameObject(), "Chip", {160, 80}, {0, 0});
    auto& chip = go.AddComponent<ClaimedRewardDisplayElement>();
    GameObject& content = UIBuilder::CreateStretched(go, "Content");
    // The group sits on the content, so icon and amount can fade together while moveParent, the
    // chip's root, carries the movement.
    chip.contentCanvasGroup = RefOf(content.AddComponent<engine::CanvasGroup>());
    chip.rewardIcon = RefOf(AddImage(content, "Icon", "", {60, 60}, {-45, 0}));
    chip.amountText = RefOf(AddText(content, "Amount", {100, 60}, {35, 0}));
    chip.moveParent = RefOf(go.transform());
    return &chip;
}

GameObject* MakeBurst(engine::Transform& parent) {
    return &AddImage(parent.gameObject(), "ClaimBurst", "ladder_claim_burst", {260, 260}, {0, 0}).gameObject();
}

// Builds the bubble with a fixed set of icon and count pairs, all made up front and hidden. The
// content sits 80 below the root, which puts its centre at 330 - 80 = 250 in the layer.
AdLadderRewardBubble& BuildBubble(GameObject& body) {
    GameObject& root = UIBuilder::CreateElement(body, "Bubble", {640, 440}, {0, 330});
    auto& bubble = root.AddComponent<AdLadderRewardBubble>();
    GameObject& content = UIBuilder::CreateElement(root, "Content", {640, 440}, {0, -80});
    bubble.contentRect = RefOf(UIBuilder::Rect(content));
    bubble.contentParent = RefOf(content);
    AddImage(content, "Back", "ladder_bubble_back", {640, 440}, {0, 0});
    engine::UIText& status = AddText(content, "Status", {600, 60}, {0, 180});
    status.gameObject().SetActive(false);
    bubble.statusText = RefOf(status);
    GameObject& pairs = UIBuilder::CreateElement(content, "Pairs", {600, 360}, {0, -20});
    bubble.iconLayout = RefOf(pairs.AddComponent<AdLadderRewardIconLayout>());
    // The pairs all start at the same point, so their final places are not decided here.
    for (int i = 0; i < kBubblePairs; ++i) {
        GameObject& pair = UIBuilder::CreateElement(pairs, "Pair" + std::to_string(i), {180, 120}, {0, 0});
        auto& icon = pair.AddComponent<AdLadderRewardIcon>();
        icon.rewardIcon = RefOf(AddImage(pair, "Icon", "", {80, 80}, {-45, 0}));
        icon.countText = RefOf(AddText(pair, "Count", {100, 80}, {50, 0}));
        pair.SetActive(false);
        bubble.rewardIcons.push_back(RefOf(icon));
    }
    root.SetActive(false);
    return bubble;
}

// Builds one card with the widgets for all its states at once. The ad button, free button, lock
// and claimed stamp share the centre x = 260, and the item gets a reference to each, so a change
// of state is a matter of showing and hiding. Later children are drawn over earlier ones, so the
// order of calls is also the stacking order.
AdLadderRewardItem& BuildStep(GameObject& path, int index, AdLadderRewardBubble& bubble) {
    GameObject& go = UIBuilder::CreateElement(path, "Step" + std::to_string(index), {820, 180}, {0, 0});
    auto& item = go.AddComponent<AdLadderRewardItem>();
    AddImage(go, "Back", "ladder_step_back", {820, 180}, {0, 0});
    GameObject& number = AddImage(go, "StepNumber", "ladder_step_number", {110, 110}, {-330, 0}).gameObject();
    item.stepNumberText = RefOf(AddText(number, "Text", {100, 100}, {0, 0}));
    item.vaultDecoration = RefOf(AddImage(go, "Vault", "ladder_vault", {180, 170}, {-160, 0}).gameObject());
    item.rewardIcon = RefOf(AddImage(go, "RewardIcon", "", {110, 110}, {-160, 0}));
    item.amountText = RefOf(AddText(go, "Amount", {180, 90}, {10, 0}));
    engine::Button& info = AddButton(go, "InfoButton", {70, 70}, {-80, 55});
    info.gameObject().GetComponent<engine::Image>()->sprite = "ladder_info";
    item.infoButton = RefOf(info);
    // All cards get the same bubble, so it can show the rewards of only one step at a time.
    item.rewardBubble = RefOf(bubble);

    engine::Button& ad = AddButton(go, "AdButton", {230, 120}, {260, 0});
    // The button itself is a plain plate; its icon tells a video from a ticket.
    ad.gameObject().GetComponent<engine::Image>()->sprite.clear();
    engine::Image& adIcon = AddImage(ad.gameObject(), "Icon", "ladder_watch_video", {90, 90}, {0, 0});
    item.adButton = RefOf(ad);
    item.adButtonIcon = RefOf(adIcon);
    // The first name matches the sprite the icon starts with; the item keeps both so the picture
    // can be switched later.
    item.adButtonVideoSprite = "ladder_watch_video";
    item.adButtonSkipAdSprite = "ladder_skip_ticket";
    item.freeButton = RefOf(TextButton(go, "FreeButton", {230, 120}, {260, 0}, kFreeId, "FREE"));

    // Over the claim button of every step but the head: the lock, which takes the taps.
    engine::Button& locked = AddButton(go, "Locked", {250, 130}, {260, 0});
    locked.gameObject().GetComponent<engine::Image>()->sprite = "ladder_lock";
    // At 250 by 130 the lock reaches 10 and 5 past the 230 by 120 buttons on each side. One object
    // serves as overlay and tap catcher, so hiding it also uncovers the button for taps.
    item.lockedOverlays = {RefOf(locked.gameObject())};
    item.lockedTapCatcher = RefOf(locked);

    GameObject& stamp = AddImage(go, "Claimed", "ladder_claimed", {200, 120}, {260, 0}).gameObject();
    stamp.SetActive(false);
    item.claimedImage = RefOf(stamp);
    GameObject& chips = UIBuilder::CreateElement(go, "Chips", {400, 100}, {0, 90});
    item.claimedRewardParent = RefOf(chips.transform());
    item.particleSpawnAnchor = RefOf(UIBuilder::CreateElement(go, "BurstAnchor", {10, 10}, {260, 0}).transform());
    // These are functions, not ready objects: each call builds a fresh chip or burst under the
    // transform it is given.
    item.claimedRewardChipTemplate = MakeChip;
    item.claimParticleTemplate = MakeBurst;
    return item;
}

void BuildBalances(GameObject& body) {
    GameObject& row = UIBuilder::CreateElement(body, "Balances", {900, 110}, {0, 640});
    auto& display = row.AddComponent<AdLadderResourceDisplay>();
    struct BalanceSlot {
        const char* name;
        AdLadderRewardKind kind;
        float x;
    };
    // Slots are 280 wide and 300 apart, so the row spans -440 to 440 inside its 900 width.
    for (const BalanceSlot& balance : {BalanceSlot{"Gold", AdLadderRewardKind::Coin, -300.0f}, BalanceSlot{"Diamonds", AdLadderRewardKind::Gem, 0.0f},
                                 BalanceSlot{"Badges", AdLadderRewardKind::Badge, 300.0f}}) {
        GameObject& slot = UIBuilder::CreateElement(row, balance.name, {280, 100}, {balance.x, 0});
        AdLadderResourceDisplay::Slot entry;
        entry.kind = balance.kind;
        // The registry draws the kind's picture into it.
        entry.icons = {RefOf(AddImage(slot, "Icon", "", {80, 80}, {-90, 0}))};
        entry.labels = {RefOf(AddText(slot, "Amount", {180, 80}, {45, 0}))};
        // The whole slot is the target, so the picture and the number pulse as one.
        entry.pulseTarget = RefOf(slot.transform());
        display.slots.push_back(std::move(entry));
    }
}

}  // namespace

// Can run before or after the panel is built, since the level manager is looked up at the moment
// of the tap. Without a level manager the tap does nothing.
void BuildAdLadderButton(GameObject& page) {
    engine::Button& button = TextButton(page, "AdLadderButton", {150, 150}, {430, -240}, kTitleId, "AD LADDER");
    button.onClick.AddPersistentListener([] {
        if (LevelManager* levels = LevelManager::instance()) levels->CallAdLadderPopup();
    });
    // The "new" badge on the button's corner.
    GameObject& dot = AddImage(button.gameObject(), "Badge", "ladder_badge_dot", {50, 50}, {55, 55}).gameObject();
    AddText(dot, "Text", {50, 50}, {0, 0}).SetText("!");
    // Sits on the button and not on the dot, so hiding the dot does not switch off this component.
    auto& badge = button.gameObject().AddComponent<AdLadderNotificationBadge>();
    badge.badge = RefOf(dot);
    badge.button = RefOf(button);
}

// Returns the controller while its panel is still hidden. Each call adds a service and a registry
// to the managers, so a second call would add a second pair.
AdLadderUIController& BuildAdLadderPanel(GameObject& canvas, GameObject& managers) {
    auto& service = managers.AddComponent<AdLadderService>();
    // An item step lands in the game-item stock.
    service.OnItemGranted.AddPersistentListener([](const std::string& itemId, int32_t amount) {
        AdLadderGameItems::Grant(itemId, amount);
    });
    FillRegistry(managers.AddComponent<AdLadderRewardSpriteRegistry>());

    GameObject& root = UIBuilder::CreateStretched(canvas, "AdLadder");
    // Hidden before anything is added, so every part wakes wired, at the first opening.
    root.SetActive(false);
    root.AddComponent<engine::Image>().sprite = "panel_background";
    auto& panel = root.AddComponent<AdLadderUIController>();
    GameObject& body = UIBuilder::CreateElement(root, "Body", {1000, 1760}, {0, 0});
    panel.container = RefOf(UIBuilder::Rect(body));
    ShowTextId(AddText(body, "Title", {700, 100}, {0, 800}), kTitleId, "AD LADDER");
    engine::Button& close = AddButton(body, "CloseButton", {120, 120}, {430, 800});
    auto& closer = close.gameObject().AddComponent<AdLadderCloseButton>();
    closer.panel = RefOf(panel);
    // The listener keeps a Ref and tests it, so a tap after the closer is gone is ignored.
    engine::Ref<AdLadderCloseButton> closerRef(closer);
    close.onClick.AddPersistentListener([closerRef] {
        if (closerRef) closerRef->OnCloseClicked();
    });
    panel.closeButtons = {RefOf(close)};
    BuildBalances(body);

    // The path climbs from the head at the bottom, in a gentle zigzag.
    GameObject& path = UIBuilder::CreateElement(body, "Path", {1000, 1240}, {0, -160});
    // Even slots lean left and odd ones right: slot 0 is at (-40, -500), slot 1 at (40, -300) and
    // slot 5 at (40, 500). They are small markers, separate from the cards.
    for (int i = 0; i < kSteps; ++i) {
        const float x = i % 2 == 0 ? -40.0f : 40.0f;
        const float y = -500.0f + kStepSpacing * static_cast<float>(i);
        panel.pathSlots.push_back(RefOf(UIBuilder::Rect(UIBuilder::CreateElement(path, "Slot" + std::to_string(i), {10, 10}, {x, y}))));
    }
    // Last, so the bubble shows over the steps.
    GameObject& bubbleHolder = UIBuilder::CreateElement(body, "BubbleLayer", {1000, 1760}, {0, 0});
    // Built before the cards, because BuildStep takes a reference to it.
    AdLadderRewardBubble& bubble = BuildBubble(bubbleHolder);
    for (int i = 0; i < kSteps; ++i) panel.sceneRewardItems.push_back(RefOf(BuildStep(path, i, bubble)));
    bubbleHolder.SetAsLastSibling();
    return panel;
}

void BuildAdLadder(GameObject& canvas, GameObject& managers, LevelManager& levels) {
    // The level manager gets the panel's root object, not its controller.
    levels.adLadderPanel = RefOf(BuildAdLadderPanel(canvas, managers).gameObject());
}

}  // namespace MainSceneNew
