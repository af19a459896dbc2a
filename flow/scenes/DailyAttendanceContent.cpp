/*
 * Builds the daily reward calendar: a popup with seven day cells, the menu button that opens it,
 * and the gold and diamond fly-ins. The controller goes on the root first and collects references
 * to the parts as they are made. Cell taps pass a day index to it, while the close button, the
 * menu button and the fly-in endings go through one small wrapper that tests the Ref. At the end
 * the controller is given to the MainPageOrganizator, if the managers have one.
 */
#include "flow/scenes/DailyAttendanceContent.h"

#include <functional>
#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/mainmenu/UFOItem.h"
#include "flow/scenes/FlyInWidget.h"
#include "liveops/DailyAttendanceController.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using Widgets::AddButton;
using Widgets::AddImage;
using Widgets::AddText;
using Widgets::LabelOf;
using Widgets::ShowTextId;

// Taken from the controller, so the popup title and the menu button use its text id.
constexpr int32_t kTitleId = DailyAttendanceController::kTitleId;
constexpr int32_t kClaimedId = 5123;

// One picture per reward kind, by its number (Gold .. Robocop).
const std::vector<std::string> kItemSprites = {"reward_gold",       "reward_diamond", "reward_detector", "reward_tazer",
                                               "reward_pepper_gas", "reward_heli",    "reward_tank",     "reward_dog_search",
                                               "reward_tow_car",    "reward_ram",     "reward_spike",    "reward_robocop"};
// The seventh day's picture: week 0, week 1, weeks 2 and later.
const std::vector<std::string> kLastDayImages = {"day7_bundle", "day7_gold_chest", "day7_gold_pile"};
const std::vector<std::string> kContentSprites = {"day_cell", "day_cell_today"};

// A cell: its background and reward picture, and over them the tap area holding the day, the
// amount, the glow of the day to claim, the claimed stamp and the pointer.
DailyAttendanceUIObject AddCell(GameObject& parent, int32_t index, engine::Vector2 size, engine::Vector2 at, bool seventh,
                                engine::Ref<DailyAttendanceController> calendar) {
    // The parts end up as references in this record, which the caller adds to the calendar's list.
    // The index counts from 0, while the object's name counts from 1.
    DailyAttendanceUIObject cell;
    GameObject& go = UIBuilder::CreateElement(parent, "Day" + std::to_string(index + 1), size, at);
    auto& back = go.AddComponent<engine::Image>();
    back.sprite = kContentSprites[0];
    // Leaves the taps to the stretched Tap object above it.
    back.raycastTarget = false;
    cell.contentBgImage = back;
    // The seventh cell's picture is the week's (the calendar sets it), the others' the reward's.
    cell.itemImage = AddImage(go, "Item", seventh ? kLastDayImages[0] : kItemSprites[0], {size.x * 0.6f, size.y * 0.45f}, {0, 10});

    GameObject& tap = UIBuilder::CreateStretched(go, "Tap");
    tap.AddComponent<engine::Image>().sprite = "day_cell_frame";
    auto& button = tap.AddComponent<engine::Button>();
    button.onClick.AddPersistentListener([calendar, index] {
        if (calendar) calendar->OnItemClicked(index);
    });
    GameObject& glow = AddImage(tap, "Glow", "day_cell_glow", size, {0, 0}).gameObject();
    glow.SetActive(false);
    cell.glowAnimation = glow;
    cell.dayText = AddText(tap, "DayText", {size.x, 50}, {0, size.y / 2 - 35});
    // The seventh cell has no amount label, so its amountText is left unset and code reading it
    // has to allow for that.
    if (!seventh) cell.amountText = AddText(tap, "Amount", {size.x, 50}, {0, -size.y / 2 + 35});
    GameObject& claimed = UIBuilder::CreateElement(tap, "Claimed", {size.x, 70}, {0, 0});
    ShowTextId(AddText(claimed, "Text", {size.x, 70}, {0, 0}), kClaimedId, "CLAIMED");
    claimed.SetActive(false);
    cell.collectedStatePanel = claimed;
    // Offsets follow the cell's size: at 270 by 320 the hand sits at (105, -130), near the lower
    // right corner.
    GameObject& pointer = AddImage(tap, "Tutorial", "tutorial_hand", {90, 90}, {size.x / 2 - 30, -size.y / 2 + 30}).gameObject();
    pointer.SetActive(false);
    cell.tutorial = pointer;
    return cell;
}

// A fly-in of the calendar: from the popup to the page's counter, over the page.
UFOItem& AddFlyIn(GameObject& page, const char* name, const std::string& icon, const char* counter,
                  std::function<void()> onEnd) {
    UFOItem& item = AddFlyInItem(page, name, icon, std::move(onEnd));
    // Paths are looked up below the page, such as TopBar/GoldCounter/Icon. A part that is not
    // found leaves its field as it was, so the top bar has to be built earlier for the fly-in to
    // get its targets.
    const std::string at = std::string("TopBar/") + counter + "/";
    if (GameObject* particle = page.Find(at + "Particle")) item.endPointParticle = *particle;
    if (GameObject* iconObject = page.Find(at + "Icon")) {
        item.endPointScaleObj = iconObject->transform();
        if (auto* animator = iconObject->GetComponent<engine::Animator>()) item.hedefAnimator = *animator;
    }
    return item;
}

}  // namespace

void BuildDailyAttendance(GameObject& canvas, GameObject& managers, GameObject& page) {
    GameObject& root = UIBuilder::CreateStretched(canvas, "DailyAttendance");
    auto& calendar = root.AddComponent<DailyAttendanceController>();
    engine::Ref<DailyAttendanceController> self(calendar);
    // Turns a controller call into a listener without arguments. The returned lambda holds its own
    // copies of the Ref and the action, so it stays valid after this function returns and does
    // nothing once the calendar is gone.
    auto call = [self](std::function<void(DailyAttendanceController&)> action) {
        return [self, action] {
            if (self) action(*self);
        };
    };
    // AddCell starts from entry 0 of these same lists; the calendar gets them whole so it can pick
    // other entries.
    calendar.itemSprites = kItemSprites;
    calendar.lastDayImages = kLastDayImages;
    calendar.contentSprites = kContentSprites;

    GameObject& popup = UIBuilder::CreateStretched(root, "Popup");
    calendar.popup = popup;
    GameObject& dim = UIBuilder::CreateStretched(popup, "Dim");
    dim.AddComponent<engine::Image>().sprite = "popup_dim";
    calendar.dimImage = *dim.GetComponent<engine::Image>();
    dim.SetActive(false);
    GameObject& content = UIBuilder::CreateElement(popup, "Content", {960, 1400}, {0, 0});
    content.AddComponent<engine::Image>().sprite = "panel_background";
    calendar.content = content.transform();
    calendar.attendanceText = AddText(content, "Title", {700, 110}, {0, 600});
    ShowTextId(*calendar.attendanceText, kTitleId, "DAILY REWARDS");
    AddButton(content, "CloseButton", {120, 120}, {410, 620})
        .onClick.AddPersistentListener(call([](DailyAttendanceController& c) { c.OnCloseDailyAttendance(); }));

    GameObject& normal = UIBuilder::CreateElement(content, "NormalDays", {900, 700}, {0, 160});
    calendar.normalDaysParentTransform = normal.transform();
    // Two rows of three: day 0 lands at (-290, 170) and day 4 at (0, -170). With cells of 270 by
    // 320 the gap is 20 both ways.
    for (int32_t day = 0; day < 6; ++day) {
        const engine::Vector2 at{(static_cast<float>(day % 3) - 1.0f) * 290.0f, day < 3 ? 170.0f : -170.0f};
        calendar.dailyAttendanceUIObjects.push_back(AddCell(normal, day, {270, 320}, at, false, self));
    }
    GameObject& last = UIBuilder::CreateElement(content, "LastDay", {860, 360}, {0, -420});
    calendar.lastDayParentTransform = last.transform();
    // Appended after the other six, so list position and day index agree for all seven.
    calendar.dailyAttendanceUIObjects.push_back(AddCell(last, 6, {860, 360}, {0, 0}, true, self));
    // Here back() is the cell just added, so this line has to follow that push directly.
    calendar.lastDayImageHolder = calendar.dailyAttendanceUIObjects.back().itemImage;
    // Only the popup is hidden; the root with the controller is left active.
    popup.SetActive(false);

    // The menu button, hidden until the calendar has taken the day; "!" while a day waits.
    auto& button = AddButton(page, "DailyRewardButton", {150, 150}, {-430, -240});
    ShowTextId(LabelOf(button), kTitleId, "DAILY REWARDS");
    button.onClick.AddPersistentListener(call([](DailyAttendanceController& c) { c.OnOpenDailyAttendanceForced(); }));
    GameObject& mark = AddImage(button.gameObject(), "ExclamationMark", "exclamation_badge", {50, 50}, {55, 55}).gameObject();
    AddText(mark, "Text", {50, 50}, {0, 0}).SetText("!");
    mark.SetActive(false);
    calendar.outerButton = button.gameObject();
    calendar.buttonUnlem = mark;
    button.gameObject().SetActive(false);

    // The flag tells the two landings apart: true for gold, false for diamonds.
    calendar.goldUFO = AddFlyIn(page, "DailyGoldUFO", "icon_gold", "GoldCounter",
                                call([](DailyAttendanceController& c) { c.UfoCompleted(true); }));
    calendar.diamondUFO = AddFlyIn(page, "DailyDiamondUFO", "icon_diamond", "DiamondCounter",
                                   call([](DailyAttendanceController& c) { c.UfoCompleted(false); }));

    // The organizer has to be on the managers already; without one the calendar is built but not
    // handed over.
    if (auto* queue = managers.GetComponent<MainPageOrganizator>()) queue->dailyAttendanceController = calendar;
}

}  // namespace MainSceneNew
