/*
 * Builds the quest page under a canvas and hands its widgets to the QuestSystem placed on the
 * page's root. BuildQuests loads the quest tables, makes the panel with daily rows, a bonus strip
 * and one weekly row, and stores references to the parts in the system's public fields. Button
 * clicks run the other way, through listeners that check their reference to the system before
 * calling it. The main page's quest button is looked up last, so a page without one still gets a
 * complete, hidden quest panel.
 */
#include "flow/scenes/QuestContent.h"

#include <functional>
#include <string>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/mainmenu/MainPageManager.h"
#include "core/scenekit/SceneWidgets.h"
#include "progression/QuestSystem.h"
#include "progression/QuestTable.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using Widgets::AddButton;
using Widgets::AddImage;
using Widgets::AddText;
using Widgets::ShowTextId;
using Widgets::TextButton;
using ZeltaSDK::QuestSystem;
using ZeltaSDK::QuestUIElems;

// Text ids, handed over together with English wording. kClaimId serves the quest rows and the
// bonus button alike, so changing it changes both.
constexpr int32_t kQuestsTitleId = 2400;
constexpr int32_t kClaimId = 62;
constexpr int32_t kDailyHeaderId = 5120;
constexpr int32_t kWeeklyHeaderId = 5121;
constexpr int32_t kBonusPrizeId = 5122;
constexpr int32_t kClaimedId = 5123;

// Makes a bar that only displays: the image lets taps through and the slider refuses input, so a
// player can't drag their own progress. The caller keeps the returned slider to set its value.
engine::Slider& AddBar(GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at) {
    GameObject& bar = UIBuilder::CreateElement(parent, name, size, at);
    bar.AddComponent<engine::Image>().sprite = "quest_bar_back";
    bar.GetComponent<engine::Image>()->raycastTarget = false;
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.interactable = false;
    return slider;
}

// One quest row, laid out as the quest system reads it by child index: 0 the title and the progress
// (the bar, then the "p/t" text at child 1), 1 in progress (reward text at child 2), 2 claimable (the
// claim button at child 1, its reward text at the button's child 1), 3 claimed.
QuestUIElems AddRow(GameObject& parent, const std::string& name, engine::Vector2 at, std::function<void()> onClaim,
                    engine::Image** rewardIcon = nullptr, engine::Image** claimIcon = nullptr) {
    // The row is 940 wide, so its halves reach 470 to each side. Info covers -450 to 150 and the
    // state holders cover 180 to 460, which leaves 30 between them.
    GameObject& row = UIBuilder::CreateElement(parent, name, {940, 200}, at);
    row.AddComponent<engine::Image>().sprite = "quest_row_back";
    row.GetComponent<engine::Image>()->raycastTarget = false;

    GameObject& info = UIBuilder::CreateElement(row, "Info", {600, 180}, {-150, 0});
    QuestUIElems elems;
    elems.questDescText = AddText(info, "Title", {600, 80}, {0, 45});
    // The bar and its "p/t" text side by side, so the text reads beside the bar.
    GameObject& progress = UIBuilder::CreateElement(info, "Progress", {600, 60}, {0, -45});
    // The bar spans -290 to 150 and the text 160 to 300. Widening either by more than the gap of
    // 10 makes them overlap.
    elems.questCompleteSlider = AddBar(progress, "Bar", {440, 50}, {-70, 0});
    elems.questCompleteAmountText = AddText(progress, "Amount", {140, 50}, {230, 0});

    // The three state holders share one size and one position, so no more than one of them should
    // be active at a time. Within a holder the creation order sets the child indices: Back is 0,
    // RewardIcon 1 and Reward 2.
    GameObject& inProgress = UIBuilder::CreateElement(row, "InProgress", {280, 180}, {320, 0});
    AddImage(inProgress, "Back", "quest_reward_back", {260, 160}, {0, 0});
    engine::Image& icon = AddImage(inProgress, "RewardIcon", "icon_gold", {70, 70}, {-70, 0});
    // The icon pointers are optional: daily rows pass none, while the weekly row asks for both.
    if (rewardIcon) *rewardIcon = &icon;
    elems.questnotCompRewardText = AddText(inProgress, "Reward", {150, 70}, {45, 0});

    GameObject& claimable = UIBuilder::CreateElement(row, "Claimable", {280, 180}, {320, 0});
    engine::Image& claimImage = AddImage(claimable, "RewardIcon", "icon_gold", {70, 70}, {-70, 50});
    if (claimIcon) *claimIcon = &claimImage;
    engine::Button& claim = TextButton(claimable, "ClaimButton", {260, 100}, {0, -30}, kClaimId, "CLAIM");
    // A child of the button, so its offset adds to the button's own: -30 + 80 = 50, level with the
    // reward icon beside it.
    elems.questCompRewardText = AddText(claim.gameObject(), "Reward", {150, 70}, {45, 80});
    claim.onClick.AddPersistentListener(std::move(onClaim));

    GameObject& claimed = UIBuilder::CreateElement(row, "Claimed", {280, 180}, {320, 0});
    ShowTextId(AddText(claimed, "Text", {260, 100}, {0, 0}), kClaimedId, "CLAIMED");

    elems.questNotCompletedObj = inProgress;
    elems.questCompletedObj = claimable;
    elems.claimedObj = claimed;
    // A fresh row shows the in-progress state, the one holder left active.
    claimable.SetActive(false);
    claimed.SetActive(false);
    return elems;
}

}  // namespace

// Needs the main page to be built already, because the quest button is searched for under `page`.
// The system's fields are filled piece by piece as the widgets are made.
void BuildQuests(GameObject& canvas, GameObject& page, MainPageManager& mainPage) {
    GameObject& root = UIBuilder::CreateStretched(canvas, "Quests");
    auto& quests = root.AddComponent<QuestSystem>();
    // One Load supplies the three quest lists and both timer lengths, so they come from the same
    // data.
    const ZeltaSDK::QuestTable table = ZeltaSDK::QuestTable::Load();
    quests.stdQuests = table.stdQuests;
    quests.vipQuests = table.vipQuests;
    quests.WeeklyQuests = table.WeeklyQuests;
    quests.dailyQuestTimerHours = table.dailyQuestTimerHours;
    quests.weeklyQuestTimerHours = table.weeklyQuestTimerHours;
    quests.mainPage = mainPage;
    engine::Ref<QuestSystem> self(quests);
    // Wraps an action on the system into a listener without arguments. The reference and the
    // action are captured by value, so the listener outlives this function's locals and does
    // nothing once the system is gone.
    auto call = [self](auto action) {
        return [self, action] {
            if (self) action(*self);
        };
    };

    GameObject& panel = UIBuilder::CreateStretched(root, "QuestPanel");
    panel.AddComponent<engine::Image>().sprite = "panel_background";
    quests.newQuestPanel = panel;
    ShowTextId(AddText(panel, "Title", {800, 100}, {0, 860}), kQuestsTitleId, "QUESTS");
    // Closing goes through the quest system instead of switching the panel off here.
    AddButton(panel, "CloseButton", {120, 120}, {440, 760})
        .onClick.AddPersistentListener(call([](QuestSystem& q) { q.Button_OnQuestPanel(false); }));

    ShowTextId(AddText(panel, "DailyHeader", {600, 80}, {-150, 740}), kDailyHeaderId, "DAILY QUESTS");
    quests.dailyCounterText = AddText(panel, "DailyCountdown", {300, 80}, {320, 740});
    GameObject& items = UIBuilder::CreateElement(panel, "Items", {940, 660}, {0, 380});
    quests.itemsHolder = items.transform();
    // Row centres fall at 220, 0 and -220 for indices 0, 1 and 2, filling the 660 high holder with
    // gaps of 20. The index is captured by value, so a row's button claims its own quest. The
    // returned elements are dropped: the system reaches these rows through itemsHolder, which is
    // why their child order matters.
    for (int32_t i = 0; i < QuestSystem::kDailyCount; ++i)
        AddRow(items, "Quest" + std::to_string(i), {0, 220.0f - 220.0f * i},
               call([i](QuestSystem& q) { q.Button_OnClaimClicked(i); }));

    // The bonus for all three daily quests: a bar, then its claim button.
    GameObject& bonus = UIBuilder::CreateElement(panel, "Bonus", {940, 160}, {0, -60});
    quests.fillbarSlider = AddBar(bonus, "BonusBar", {600, 50}, {-150, 0});
    quests.fillBarText = AddText(bonus, "BonusProgress", {200, 60}, {-150, -50});
    GameObject& prize = UIBuilder::CreateElement(bonus, "BonusPrize", {280, 140}, {320, 0});
    AddImage(prize, "Icon", "icon_diamond", {70, 70}, {-90, 0});
    ShowTextId(AddText(prize, "Text", {200, 120}, {40, 0}), kBonusPrizeId, "Finish all three for 3 diamonds!");
    quests.diamondPrizeTextObj = prize;
    // Sits on the same spot as the prize hint, at x 320, and so starts hidden.
    engine::Button& bonusClaim = TextButton(bonus, "BonusClaimButton", {260, 100}, {320, 0}, kClaimId, "CLAIM");
    bonusClaim.onClick.AddPersistentListener(call([](QuestSystem& q) { q.Button_ClaimDiamond(); }));
    bonusClaim.gameObject().SetActive(false);
    quests.diamondClaimButton = bonusClaim.gameObject();

    ShowTextId(AddText(panel, "WeeklyHeader", {600, 80}, {-150, -220}), kWeeklyHeaderId, "WEEKLY QUEST");
    quests.weeklyCounterText = AddText(panel, "WeeklyCountdown", {300, 80}, {320, -220});
    // AddRow fills both pointers whenever it is given their addresses, so they can be dereferenced
    // after the call.
    engine::Image* weeklyIcon = nullptr;
    engine::Image* weeklyClaimIcon = nullptr;
    // Unlike the daily rows, the weekly row's elements are stored directly. There is a single
    // weekly row, so its handler passes the fixed index 0.
    quests.questWeeklyUIElems = AddRow(panel, "WeeklyQuest", {0, -360},
                                       call([](QuestSystem& q) { q.Button_OnWeeklyClaimClicked(0); }), &weeklyIcon,
                                       &weeklyClaimIcon);
    quests.weeklyNonRewardImage = *weeklyIcon;
    quests.weeklyRewardImage = *weeklyClaimIcon;
    panel.SetActive(false);

    // The main page's quest button and its alert mark.
    GameObject* button = page.Find("QuestButton");
    // Without the button, questButtonMain and questButtonAlert stay unset. The panel is finished
    // and hidden by this point.
    if (!button) {
        engine::Debug::LogError("BuildQuests: the main page has no QuestButton.");
        return;
    }
    quests.questButtonMain = *button;
    // A badge with a "!" on the button's corner.
    GameObject& alert = AddImage(*button, "Alert", "exclamation_badge", {50, 50}, {55, 55}).gameObject();
    AddText(alert, "Text", {50, 50}, {0, 0}).SetText("!");
    alert.SetActive(false);
    quests.questButtonAlert = alert;
}

}  // namespace MainSceneNew
