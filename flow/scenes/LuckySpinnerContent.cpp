/*
 * Builds the lucky spinner's UI tree and hands its parts to the components that run it. The
 * main-page entry is a gate with a button and a locked view, and a tap on the button goes through
 * LevelManager. In the popup, AddWheel calls AddSegment for each wedge, which calls AddLayout and
 * through it AddSlot, and references to the pieces are stored on the way back up. The popup's root
 * is hidden once complete and then entered in the popup runner's list.
 */
#include "flow/scenes/LuckySpinnerContent.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/localization/LocalizedText.h"
#include "core/scenekit/SceneWidgets.h"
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
#include "flow/popups/PopupManager.h"
#include "liveops/LuckySpinnerController.h"
#include "liveops/LuckySpinnerData.h"
#include "liveops/LuckySpinnerMainButtonGate.h"
#include "liveops/LuckySpinnerNotificationBadge.h"
#include "liveops/LuckySpinnerRewardPopup.h"
#include "liveops/LuckySpinnerSegment.h"
#include "liveops/LuckySpinnerWheel.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using Widgets::AddButton;
using Widgets::AddImage;
using Widgets::AddText;
using Widgets::LabelOf;
using Widgets::ShowTextId;
using Widgets::TextButton;

constexpr int32_t kCountdownId = 6100;
// Shared by the main-page button, its locked caption and the popup's title, so a change here shows
// in three places.
constexpr int32_t kTitleId = 6101;
constexpr int32_t kSpinId = 6102;
constexpr int32_t kWonId = 6103;
constexpr int32_t kOkId = 6104;

// Also the length of kSegmentSprites. AddSegment's step of 45 degrees is tied to it, 8 * 45 = 360,
// so a different count needs a new step and one sprite per view.
constexpr int kSegmentViews = 8;
// Distance from the disc's centre to the middle of a wedge's prizes. The backgrounds sit 20
// nearer, at 230, and are 300 tall, so they reach from 80 to 380, exactly the radius of the
// 760-wide disc.
constexpr float kSegmentRadius = 250.0f;
// The segment backgrounds by tier, in the order the default picks lay the wheel out (4, 2, 1, 1).
const char* const kSegmentSprites[kSegmentViews] = {"wheel_segment_low", "wheel_segment_low", "wheel_segment_low",
                                                    "wheel_segment_low", "wheel_segment_mid", "wheel_segment_mid",
                                                    "wheel_segment_high", "wheel_segment_jackpot"};

LuckySpinnerSegment::ItemSlot AddSlot(GameObject& root, const std::string& name, engine::Vector2 at) {
    GameObject& slot = UIBuilder::CreateElement(root, name, {120, 140}, at);
    LuckySpinnerSegment::ItemSlot item;
    item.icon = AddImage(slot, "Icon", "", {90, 90}, {0, 20});
    item.amountText = AddText(slot, "Amount", {120, 50}, {0, -50});
    return item;
}

LuckySpinnerSegment::LayoutGroup AddLayout(GameObject& segment, const std::string& name, int slots) {
    GameObject& root = UIBuilder::CreateElement(segment, name, {200, 160}, {0, kSegmentRadius});
    LuckySpinnerSegment::LayoutGroup layout;
    layout.root = root;
    // Slots are 70 apart and centred on the layout: one slot lands at 0, two at -35 and 35, three
    // at -70, 0 and 70. Dividing by 2.0f keeps the half step for two slots.
    for (int i = 0; i < slots; ++i)
        layout.slots.push_back(AddSlot(root, "Slot" + std::to_string(i), {(static_cast<float>(i) - (slots - 1) / 2.0f) * 70.0f, 0}));
    root.SetActive(false);
    return layout;
}

// One view: a wedge turned to its angle about the disc's centre; its pictures sit at the rim.
LuckySpinnerSegment& AddSegment(GameObject& disc, int index) {
    GameObject& view = UIBuilder::CreateStretched(disc, "Segment" + std::to_string(index));
    // Index 2 gives 90 degrees and index 7 gives 315. The children are placed straight up from the
    // centre and take their angle from this view, so they need no rotation of their own.
    view.transform().SetLocalEulerAngles({0, 0, 45.0f * static_cast<float>(index)});
    auto& segment = view.AddComponent<LuckySpinnerSegment>();
    segment.background = AddImage(view, "Background", kSegmentSprites[index], {210, 300}, {0, kSegmentRadius - 20});
    segment.oneItemLayout = AddLayout(view, "OneItem", 1);
    segment.twoItemLayout = AddLayout(view, "TwoItems", 2);
    segment.threeItemLayout = AddLayout(view, "ThreeItems", 3);
    // Created after the background and layouts so that it covers them. It starts both inactive and
    // at alpha 0: showing it takes SetActive as well as raising the alpha.
    GameObject& dim = UIBuilder::CreateElement(view, "LoseFade", {210, 300}, {0, kSegmentRadius - 20});
    auto& fade = dim.AddComponent<engine::Image>();
    fade.sprite = "segment_dim";
    fade.raycastTarget = false;
    auto& group = dim.AddComponent<engine::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    segment.loseFadeOverlay = group;
    dim.SetActive(false);
    return segment;
}

LuckySpinnerWheel& AddWheel(GameObject& content) {
    GameObject& root = UIBuilder::CreateElement(content, "Wheel", {800, 800}, {0, 120});
    auto& wheel = root.AddComponent<LuckySpinnerWheel>();
    GameObject& disc = UIBuilder::CreateElement(root, "Disc", {760, 760}, {0, 0});
    auto& back = disc.AddComponent<engine::Image>();
    back.sprite = "wheel_disc";
    back.raycastTarget = false;
    // The disc is handed over as the turning part. The segments are its children and go with it,
    // while the pin hangs on root and stays still.
    wheel.wheelTransform = UIBuilder::Rect(disc);
    for (int i = 0; i < kSegmentViews; ++i) wheel.segments.push_back(AddSegment(disc, i));
    // The pin stands at the top, where angle 0 points.
    GameObject& pin = AddImage(root, "Pin", "wheel_pin", {80, 120}, {0, 410}).gameObject();
    wheel.pinTransform = pin.transform();
    return wheel;
}

// The component sits on the holder and the visible part on the panel below it, so hiding the panel
// leaves the component's object active.
LuckySpinnerRewardPopup& AddRewardPopup(GameObject& root) {
    GameObject& holder = UIBuilder::CreateStretched(root, "RewardPopup");
    auto& popup = holder.AddComponent<LuckySpinnerRewardPopup>();
    GameObject& panel = UIBuilder::CreateStretched(holder, "Panel");
    panel.AddComponent<engine::Image>().sprite = "popup_dim";
    GameObject& box = UIBuilder::CreateElement(panel, "Box", {700, 600}, {0, 0});
    box.AddComponent<engine::Image>().sprite = "panel_background";
    ShowTextId(AddText(box, "Title", {600, 100}, {0, 220}), kWonId, "YOU WON!");
    popup.slots.clear();
    // Three slots at -180, 0 and 180, each starting hidden. They match the largest segment layout,
    // which also has three.
    for (int i = 0; i < 3; ++i) {
        GameObject& slot = UIBuilder::CreateElement(box, "Slot" + std::to_string(i), {160, 200}, {(i - 1) * 180.0f, 30});
        LuckySpinnerRewardPopup::ItemSlot item;
        item.root = slot;
        item.icon = AddImage(slot, "Icon", "", {120, 120}, {0, 30});
        item.amountText = AddText(slot, "Amount", {160, 60}, {0, -70});
        popup.slots.push_back(item);
        slot.SetActive(false);
    }
    popup.okButton = TextButton(box, "OkButton", {300, 130}, {0, -200}, kOkId, "OK");
    popup.panel = panel;
    return popup;
}

}  // namespace

// The gate and the badge component sit on the holder, not on the objects they switch, so they stay
// active while the button or the padlock is hidden.
void AddLuckySpinnerButton(GameObject& page) {
    GameObject& holder = UIBuilder::CreateElement(page, "LuckySpinnerGate", {150, 150}, {430, -420});
    auto& gate = holder.AddComponent<LuckySpinnerMainButtonGate>();
    auto& button = AddButton(holder, "LuckySpinnerButton", {150, 150}, {0, 0});
    ShowTextId(LabelOf(button), kTitleId, "LUCKY SPIN");
    button.onClick.AddPersistentListener([] {
        if (LevelManager* levels = LevelManager::instance()) levels->CallLuckySpinnerPopup(false);
    });
    // The badge is a "!" on the button's corner while a spin is available.
    GameObject& mark = AddImage(button.gameObject(), "Badge", "exclamation_badge", {50, 50}, {55, 55}).gameObject();
    AddText(mark, "Text", {50, 50}, {0, 0}).SetText("!");
    mark.SetActive(false);
    auto& badge = holder.AddComponent<LuckySpinnerNotificationBadge>();
    badge.badgeObject = mark;
    // Locked: the padlock over the caption, nothing to tap.
    GameObject& locked = UIBuilder::CreateElement(holder, "Locked", {150, 150}, {0, 0});
    auto& lockBack = locked.AddComponent<engine::Image>();
    lockBack.sprite = "button_locked";
    lockBack.raycastTarget = false;
    AddImage(locked, "Padlock", "padlock", {70, 70}, {0, 25});
    ShowTextId(AddText(locked, "Caption", {150, 50}, {0, -45}), kTitleId, "LUCKY SPIN");
    locked.SetActive(false);
    gate.content = button.gameObject();
    gate.lockOverlay = locked;
}

void BuildLuckySpinner(GameObject& canvas, PopupManager& popups) {
    GameObject& root = UIBuilder::CreateStretched(canvas, "LuckySpinner");
    auto& spinner = root.AddComponent<LuckySpinnerController>();
    spinner.spinnerData = std::make_shared<const LuckySpinnerData>(LuckySpinnerData::Load());
    root.AddComponent<engine::Image>().sprite = "popup_dim";

    GameObject& content = UIBuilder::CreateElement(root, "Content", {960, 1500}, {0, 0});
    content.AddComponent<engine::Image>().sprite = "panel_background";
    spinner.popupAnimateTarget = content.transform();
    ShowTextId(AddText(content, "Title", {700, 110}, {0, 640}), kTitleId, "LUCKY SPIN");
    // The close listener holds a Ref and tests it, so a tap after the controller is gone does
    // nothing instead of using a dangling reference.
    engine::Ref<LuckySpinnerController> self(spinner);
    AddButton(content, "CloseButton", {120, 120}, {410, 660}).onClick.AddPersistentListener([self] {
        if (self) self->OnCloseButtonEvent();
    });
    spinner.wheel = AddWheel(content);
    spinner.spinButton = TextButton(content, "SpinButton", {400, 150}, {0, -430}, kSpinId, "SPIN");
    GameObject& countdown = UIBuilder::CreateElement(content, "Countdown", {700, 90}, {0, -580});
    engine::UIText& countdownText = AddText(countdown, "Text", {700, 90}, {0, 0});
    ShowTextId(countdownText, kCountdownId, "NEXT SPIN IN {0}");
    spinner.countdownTexts = {engine::Ref<LocalizedText>(countdownText.gameObject().GetComponent<LocalizedText>())};
    countdown.SetActive(false);
    spinner.countdownContainer = countdown;
    // Last, so it shows over the wheel.
    spinner.rewardPopup = AddRewardPopup(root);

    root.SetActive(false);
    // The entry is filed under PopupType::LuckySpinner and refers to root, so the wheel and the
    // reward popup below it are shown and hidden together with it.
    popups.popups.push_back({engine::Ref<GameObject>(root), PopupType::LuckySpinner, {}});
}

}  // namespace MainSceneNew
