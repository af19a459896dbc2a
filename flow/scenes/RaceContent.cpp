/*
 * Builds the level race's user interface and connects it to a RaceEventManager and a RaceCountdown
 * that sit together on the race canvas. BuildRace creates both components first, then passes them
 * to the panel builders, which store widget references in the manager and add their time labels to
 * the countdown's shared list. Clicks, the end of the countdown and the end of the gold flight
 * return to the manager through the listeners made by Call. The panels and the flying gold start
 * inactive. The main page's race button is wired last and taken off the page's own list of
 * buttons.
 */
#include "flow/scenes/RaceContent.h"

#include <algorithm>
#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/mainmenu/UFOItem.h"
#include "liveops/RaceCountdown.h"
#include "liveops/RaceEventManager.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using RaceEvent::RaceCountdown;
using RaceEvent::RaceEventManager;
using Widgets::AddButton;
using Widgets::AddImage;
using Widgets::AddText;
using Widgets::TextButton;

// Racer 0 takes its picture from the profile sprites, while racers 1 to 4 use the race_bot sprites
// carrying their own number.
constexpr int kRacers = 5;
constexpr int kOfficers = 12;
constexpr int kStartId = 6200;
constexpr int kFailId = 6201;
constexpr int kOkId = 6202;
constexpr int kRaceTitleId = 2405;
constexpr int kNoThanksId = 3306;

// Calls a handler of the manager while it lives.
auto Call(engine::Ref<RaceEventManager> self, void (RaceEventManager::*handler)()) {
    // Both values are captured by copy, so the listener needs nothing from the function that made
    // it. If the manager is gone, the click is ignored.
    return [self, handler] {
        if (self) ((*self).*handler)();
    };
}

// Fills starterPanel, starterInfoTxt and noThanksBtnObj in the manager, and adds the first time
// label to the countdown. Showing the panel is left to the holder of those references.
void BuildStarterPanel(GameObject& root, RaceEventManager& race, RaceCountdown& countdown) {
    engine::Ref<RaceEventManager> self(race);
    GameObject& panel = UIBuilder::CreateStretched(root, "RaceStarter");
    panel.AddComponent<engine::Image>().sprite = "popup_dim";
    GameObject& window = AddImage(panel, "Window", "race_window", {900, 1100}, {0, 0}).gameObject();
    Widgets::ShowTextId(AddText(window, "Title", {800, 100}, {0, 450}), kRaceTitleId, "RACE");
    AddImage(window, "Flag", "race_flag", {300, 300}, {0, 220});
    race.starterInfoTxt = AddText(window, "Info", {800, 200}, {0, -20});
    // The countdown keeps a list of labels, so one timer can feed this panel, the race panel and
    // the main page's button.
    countdown.timeTxt.push_back(engine::Ref<engine::UIText>(AddText(window, "TimeLeft", {800, 80}, {0, -160})));
    TextButton(window, "StartButton", {460, 150}, {0, -320}, kStartId, "START")
        .onClick.AddPersistentListener(Call(self, &RaceEventManager::OnStartBtnClick));
    auto& noThanks = TextButton(window, "NoThanksButton", {360, 100}, {0, -470}, kNoThanksId, "NO THANKS");
    noThanks.onClick.AddPersistentListener(Call(self, &RaceEventManager::OnNoThanksBtnClick));
    // Hidden separately from the panel, so activating the panel alone doesn't bring this button
    // up.
    noThanks.gameObject().SetActive(false);
    race.noThanksBtnObj = noThanks.gameObject();
    panel.SetActive(false);
    race.starterPanel = panel;
}

// Builds the racer rows first, then the claim and fail panels as children of the race panel. Those
// two can therefore be seen only while the race panel is active, and they have their own switch as
// well.
void BuildRacePanel(GameObject& root, RaceEventManager& race, RaceCountdown& countdown) {
    engine::Ref<RaceEventManager> self(race);
    GameObject& panel = UIBuilder::CreateStretched(root, "RacePanel");
    panel.AddComponent<engine::Image>().sprite = "race_back";
    Widgets::ShowTextId(AddText(panel, "Title", {800, 100}, {0, 840}), kRaceTitleId, "RACE");
    AddButton(panel, "CloseButton", {120, 120}, {440, 840}).onClick.AddPersistentListener(
        Call(self, &RaceEventManager::OnRaceCloseBtnClick));
    race.raceInfoTxt = AddText(panel, "Info", {900, 150}, {0, 700});
    countdown.timeTxt.push_back(engine::Ref<engine::UIText>(AddText(panel, "TimeLeft", {800, 80}, {0, 600})));

    GameObject& bars = UIBuilder::CreateElement(panel, "Racers", {1000, 1100}, {0, -40});
    for (int i = 0; i < kRacers; ++i) {
        // Row centres run 440, 220, 0, -220, -440. Five steps of 220 fill the 1100 high holder,
        // and rows of 180 leave gaps of 40.
        GameObject& row = UIBuilder::CreateElement(bars, "Racer" + std::to_string(i), {1000, 180}, {0, 440.0f - 220.0f * i});
        RaceEventManager::Racer racer;
        // Only row 0 hands its picture to the manager, as the player's image; the other pictures
        // are fixed here.
        if (i == 0) race.playerCurrentPanelImage = AddImage(row, "Picture", "profile_0", {150, 150}, {-420, 0});
        else AddImage(row, "Picture", "race_bot_" + std::to_string(i), {150, 150}, {-420, 0});
        GameObject& bar = UIBuilder::CreateElement(row, "Bar", {560, 60}, {0, 0});
        bar.AddComponent<engine::Image>().sprite = "race_bar_back";
        auto& slider = bar.AddComponent<engine::Slider>();
        // A progress bar, not a control.
        slider.interactable = false;
        racer.slider = slider;
        racer.levelTxt = AddText(row, "Level", {200, 70}, {390, 0});
        racer.medalImg = AddImage(row, "Medal", "race_finish_flag", {90, 90}, {330, 60});
        // A mark as large as the row, made on all five rows and hidden, so that it can be switched
        // on for any position.
        GameObject& you = AddImage(row, "You", "race_you_mark", {1000, 180}, {0, 0}).gameObject();
        you.SetActive(false);
        racer.youObj = you;
        // The list stores a copy, so the racer's fields have to be set before this line. The list
        // index matches the row number.
        race.racers.push_back(racer);
    }

    GameObject& claim = UIBuilder::CreateElement(panel, "ClaimPanel", {600, 220}, {250, 0});
    claim.AddComponent<engine::Image>().sprite = "race_claim_back";
    race.rewardChestImg = AddImage(claim, "Chest", "", {140, 140}, {-200, 0});
    race.rewardMedalImg = AddImage(claim, "Medal", "", {100, 100}, {-60, 0});
    auto& claimButton = AddButton(claim, "ClaimButton", {240, 120}, {150, 0});
    // The button's own label doubles as the claim text, so there is no separate text object to
    // keep in step.
    race.claimInfoText = Widgets::LabelOf(claimButton);
    claimButton.onClick.AddPersistentListener(Call(self, &RaceEventManager::OnClaimBtnClick));
    claim.SetActive(false);
    race.claimPanel = claim;

    GameObject& fail = AddImage(panel, "FailPanel", "race_fail_back", {900, 400}, {0, -700}).gameObject();
    Widgets::ShowTextId(AddText(fail, "Text", {800, 160}, {0, 80}), kFailId, "The others finished first.");
    TextButton(fail, "OkButton", {300, 120}, {0, -110}, kOkId, "OK")
        .onClick.AddPersistentListener(Call(self, &RaceEventManager::OnFailOkBtnClick));
    fail.SetActive(false);
    race.failPanel = fail;
    panel.SetActive(false);
    race.racePanel = panel;
}

// The won gold flies from the claim panel to the main page's gold counter.
void BuildGoldFlyIn(GameObject& root, GameObject& page, RaceEventManager& race) {
    // Placed under the canvas root and not in the race panel, so closing that panel doesn't hide
    // the gold in flight.
    GameObject& go = UIBuilder::CreateElement(root, "RaceGoldUFO", {220, 100}, {0, 0});
    auto& item = go.AddComponent<UFOItem>();
    item.rectTra = UIBuilder::Rect(go);
    GameObject& content = UIBuilder::CreateStretched(go, "Content");
    AddImage(content, "Icon", "icon_gold", {80, 80}, {-60, 0});
    item.rewardTxt = AddText(content, "Amount", {140, 80}, {40, 0});
    item.content = content;
    // A missing counter is logged, but the fly-in is still built, without an end point. A missing
    // particle, icon or animator inside the counter just leaves its field unset.
    if (GameObject* counter = page.Find("TopBar/GoldCounter")) {
        if (GameObject* particle = counter->Find("Particle")) item.endPointParticle = *particle;
        if (GameObject* icon = counter->Find("Icon")) {
            item.endPointScaleObj = icon->transform();
            if (auto* animator = icon->GetComponent<engine::Animator>()) item.hedefAnimator = *animator;
        }
    } else {
        engine::Debug::LogError("BuildRace: the main page has no TopBar/GoldCounter.");
    }
    engine::Ref<RaceEventManager> self(race);
    // The end of the flight is reported to the manager, so this listener has to be in place before
    // the first flight.
    item.onEndAction.AddPersistentListener(Call(self, &RaceEventManager::OnUFOEnd));
    go.SetActive(false);
    race.goldUFO = item;
}

}  // namespace

// The page has to be complete before this call, with its gold counter, RaceButton and
// openAfterPlayButton list in place, since all three are read or changed here.
void BuildRace(engine::Scene& scene, GameObject& page, MainPageManager& mainPage) {
    // Above the main page and the mission lists, below the wanted board and the transition.
    GameObject& root = UIBuilder::CreateCanvas("RaceCanvas", 27, &scene).gameObject();
    // The panel builders take both components by reference, so these are added before any panel
    // exists.
    auto& race = root.AddComponent<RaceEventManager>();
    auto& countdown = root.AddComponent<RaceCountdown>();
    // A race of one day.
    countdown.days = 1;
    race.raceCountdown = countdown;
    engine::Ref<RaceEventManager> self(race);
    countdown.onTimeComplete.AddPersistentListener(Call(self, &RaceEventManager::OnCountdownComplete));
    // Gives profile_0 to profile_11, so the list index equals the number in the sprite's name.
    for (int i = 0; i < kOfficers; ++i) race.profileSprites.push_back("profile_" + std::to_string(i));
    // Medals and chests are listed in the same order, so one index names the same metal in both:
    // index 1 is silver in each.
    race.medalSprites = {"medal_gold", "medal_silver", "medal_bronze"};
    race.chestSprites = {"chest_gold", "chest_silver", "chest_bronze"};

    BuildStarterPanel(root, race, countdown);
    BuildRacePanel(root, race, countdown);
    BuildGoldFlyIn(root, page, race);

    GameObject* button = page.Find("RaceButton");
    // Without the button, the panels and the countdown stay wired, but the manager's unlem and
    // mainRaceBtnObj are unset and the countdown has two labels instead of three.
    if (!button) {
        engine::Debug::LogError("BuildRace: the main page has no RaceButton.");
        return;
    }
    // A RaceButton object without a Button component gets no click listener but still receives its
    // label and badge.
    if (auto* b = button->GetComponent<engine::Button>())
        b->onClick.AddPersistentListener(Call(self, &RaceEventManager::OnMainRaceBtnClick));
    countdown.timeTxt.push_back(engine::Ref<engine::UIText>(AddText(*button, "TimeLeft", {260, 50}, {0, -100})));
    GameObject& mark = AddImage(*button, "ExclamationMark", "exclamation_badge", {50, 50}, {55, 55}).gameObject();
    AddText(mark, "Text", {50, 50}, {0, 0}).SetText("!");
    mark.SetActive(false);
    race.unlem = mark;
    // Shown while the player is in a race, whatever the other home buttons do.
    button->SetActive(false);
    race.mainRaceBtnObj = *button;
    // This is a reference, so the erase changes the main page's own list. Entries are compared by
    // the object they point to: matching ones go, and the rest keep their order, empty references
    // included. If the button was added to the list after this call, whatever opens the list could
    // show it outside a race.
    auto& others = mainPage.openAfterPlayButton;
    others.erase(std::remove_if(others.begin(), others.end(), [button](const auto& o) { return o.Get() == button; }),
                 others.end());
}

}  // namespace MainSceneNew
