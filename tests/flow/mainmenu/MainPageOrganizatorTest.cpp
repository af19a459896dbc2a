// The main page's request queue and popup registry, in the level-flow main scene with the menu's
// pieces added: one element on screen at a time, each at its moment, and the menu shown after the
// last one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "flow/popups/BasicPopup.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/LevelFlowFixture.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/narrator/MainPageTutorials.h"
#include "flow/popups/PopupManager.h"
#include "liveops/DailyAttendanceController.h"
#include "progression/RankUpManager.h"
#include "progression/RoadMapUIController.h"

using namespace level_flow_test;
using ZeltaSDK::DataModel;

namespace {

class MainPageQueueTest : public LevelFlowTest {
protected:
    static constexpr PopupType kRegistered[] = {PopupType::Discord, PopupType::Instagram, PopupType::BoostCoin};

    MainPageQueueTest() {
        auto& page = world.CreateObject("MainPageQueue");
        page.SetActive(false);  // the registry looks its popups up when it wakes
        queue = page.AddComponent<MainPageOrganizator>();
        registry = page.AddComponent<PopupManager>();
        mainPage = page.AddComponent<MainPageManager>();
        tabs = page.AddComponent<HomeLayoutManager>();
        // No bar is built here: the tab bar counts as set up, on the home tab.
        tabs->_initialized = true;
        tabs->SetSelectedButtonIndex(2);
        tutorials = page.AddComponent<MainPageTutorials>();
        rankUp = page.AddComponent<RankUpManager>();
        page.AddComponent<DailyAttendanceController>();
        for (PopupType type : kRegistered) {
            auto& holder = page.CreateChild("Popup" + std::to_string(static_cast<int>(type)));
            auto& panel = holder.CreateChild("Panel");
            panel.SetActive(false);
            auto& popup = holder.AddComponent<BasicPopup>();
            popup.panel = panel;
            popupOf[type] = popup;
            registry->popups.push_back(PopupData{holder, type, {}});
        }
        auto& hidden = page.CreateChild("CloseBefore");
        closeBefore = hidden;
        queue->closeBefore = {hidden};
        page.SetActive(true);
        mainPage->HomeButtonsActive = true;
        trace->clear();
    }

    bool Shown(PopupType type) { return popupOf.at(type)->panel->activeSelf(); }
    // The popups on screen now.
    std::vector<PopupType> OnScreen() {
        std::vector<PopupType> out;
        for (PopupType type : kRegistered)
            if (Shown(type)) out.push_back(type);
        return out;
    }
    void Close(PopupType type) { popupOf.at(type)->OnCloseButtonEvent(); }
    int MenuShown() const { return static_cast<int>(std::count(trace->begin(), trace->end(), "show@off")); }

    engine::Ref<MainPageOrganizator> queue;
    engine::Ref<PopupManager> registry;
    engine::Ref<MainPageManager> mainPage;
    engine::Ref<HomeLayoutManager> tabs;
    engine::Ref<MainPageTutorials> tutorials;
    engine::Ref<RankUpManager> rankUp;
    engine::Ref<engine::GameObject> closeBefore;
    std::map<PopupType, engine::Ref<BasicPopup>> popupOf;
};

using Tutorials = std::vector<TutorialTypes>;
using Popups = std::vector<PopupType>;

TEST_F(MainPageQueueTest, OrdersShowOneAtATimeInTheOrderFiledAndTheMenuShowsAfterTheLast) {
    // Filed in one frame while idle: one run; the first popup is up at once, the rest wait.
    queue->SendPopupRequest(PopupType::Discord, false);
    queue->SendPopupRequest(PopupType::Instagram, false);
    queue->SendTutorialRequest(TutorialTypes::Quests);
    EXPECT_EQ(OnScreen(), Popups{PopupType::Discord});
    EXPECT_FALSE(closeBefore->activeSelf());
    EXPECT_EQ(queue->GetMainQueueCount(), 2);
    world.Step(5);
    EXPECT_EQ(OnScreen(), Popups{PopupType::Discord});
    EXPECT_TRUE(tutorials->shownTutorials.empty());

    Close(PopupType::Discord);
    EXPECT_EQ(OnScreen(), Popups{PopupType::Instagram});
    EXPECT_TRUE(tutorials->shownTutorials.empty());
    EXPECT_EQ(MenuShown(), 0);

    world.Step(3);
    Close(PopupType::Instagram);
    // The tutorial stand-in reports its end at once; it was the last order.
    EXPECT_EQ(tutorials->shownTutorials, Tutorials{TutorialTypes::Quests});
    EXPECT_TRUE(OnScreen().empty());
    EXPECT_EQ(queue->GetMainQueueCount(), 0);
    EXPECT_FALSE(queue->mainpageInUse);
    EXPECT_EQ(MenuShown(), 1);

    // Idle again: the next request starts at once.
    queue->SendPopupRequest(PopupType::BoostCoin, false);
    EXPECT_EQ(OnScreen(), Popups{PopupType::BoostCoin});
}

TEST_F(MainPageQueueTest, AnOrderWithNothingToShowEndsAtOnceAndTheNextOneStarts) {
    struct Case {
        const char* name;
        std::function<void()> file;
    };
    const std::vector<Case> cases{
        {"a popup type nobody registered", [this] { queue->SendPopupRequest(PopupType::Tiktok, false); }},
        {"an operation tutorial outside the main menu",
         [this] {
             levels->game_context = 2;
             queue->SendTutorialRequest(TutorialTypes::Bomb);
         }},
        {"a second daily reward order",
         [this] {
             // A day already claimed: the calendar has nothing to show.
             DataModel::DailyRewardTimer().SetValue(engine::DateTime::UtcNow());
             queue->SendDailyRewardOpenRequest();
             queue->SendDailyRewardOpenRequest();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.file();
        queue->SendPopupRequest(PopupType::Discord, false);
        EXPECT_EQ(OnScreen(), Popups{PopupType::Discord});
        EXPECT_TRUE(tutorials->shownTutorials.empty());
        Close(PopupType::Discord);
        world.Step(2);
        EXPECT_FALSE(queue->mainpageInUse);
        levels->game_context = 0;
    }
}

TEST_F(MainPageQueueTest, EveryOwedCeremonyIsFiledOnceAndShownInTurn) {
    struct Case {
        int32_t owed;        // ceremonies the save owes
        int32_t requests;    // extra plain requests filed too
        int32_t ceremonies;  // shown one after the other
    };
    for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{2, 0, 2}, Case{3, 0, 3}}) {
        SCOPED_TRACE(c.owed);
        DataModel::RankUpCeremoniesOwed().SetValue(c.owed);
        levels->game_context = 2;
        for (int32_t i = 0; i < c.requests; ++i) queue->SendRankUpRequest();
        queue->FileOwedRankUps();
        queue->FileOwedRankUps();  // a second filing adds nothing the queue holds already
        levels->game_context = 0;
        int32_t shown = 0;
        for (int32_t guard = 0; guard < 6; ++guard) {
            world.Step(2);
            if (!rankUp->inRankUp) break;
            ++shown;
            rankUp->OnContinueButtonClicked();
        }
        EXPECT_EQ(shown, c.ceremonies);
        EXPECT_EQ(DataModel::RankUpCeremoniesOwed().Value(), 0);
        EXPECT_FALSE(queue->mainpageInUse);
    }
}

TEST_F(MainPageQueueTest, TheNextElementWaitsForThePageATutorialOpenedAndItsLateReportEndsNoOther) {
    // The rank page, left open by the roadmap tutorial's focused button; that tutorial has ended.
    auto& page = world.CreateObject("RankPage");
    page.AddComponent<RoadMapUIController>();
    queue->SendPopupRequest(PopupType::Discord, false);
    queue->SendTutorialRequest(TutorialTypes::Quests);
    world.Step(5);
    EXPECT_TRUE(OnScreen().empty()) << "nothing over the open page";
    EXPECT_TRUE(tutorials->shownTutorials.empty());

    page.SetActive(false);
    world.Step(3);
    EXPECT_EQ(OnScreen(), Popups{PopupType::Discord});
    // The page's own report, late, belongs to the roadmap tutorial only.
    queue->OnActivePopupEnded(TutorialTypes::RoadMap);
    EXPECT_TRUE(queue->IsShowing());
    EXPECT_EQ(OnScreen(), Popups{PopupType::Discord});
    EXPECT_TRUE(tutorials->shownTutorials.empty());
    Close(PopupType::Discord);
    EXPECT_EQ(tutorials->shownTutorials, Tutorials{TutorialTypes::Quests});
    EXPECT_FALSE(queue->IsShowing());
}

// A page the queue does not know of (a popup, another canvas) over the tutorial's button: the
// overlay would darken its way out, so the tutorial waits until the button can be tapped.
TEST_F(MainPageQueueTest, ATutorialWaitsWhileSomethingLiesOverItsButtonAndShowsOnceItCanBeTapped) {
    engine::GameObject& home = engine::UIBuilder::CreateCanvas("HomeCanvas", 0).gameObject();
    engine::GameObject& questObject = engine::UIBuilder::CreateElement(home, "QuestButton", {200, 200}, {0, 0});
    questObject.AddComponent<engine::Image>();
    auto& quest = questObject.AddComponent<engine::Button>();
    tutorials->tutorials.resize(static_cast<size_t>(TutorialTypes::Quests) + 1);
    tutorials->tutorials[static_cast<size_t>(TutorialTypes::Quests)].tutorialButton = engine::Ref<engine::Button>(quest);
    engine::GameObject& page = engine::UIBuilder::CreateCanvas("SomePage", 20).gameObject();
    engine::UIBuilder::CreateStretched(page, "Panel").AddComponent<engine::Image>();

    queue->SendTutorialRequest(TutorialTypes::Quests);
    world.Step(5);
    EXPECT_TRUE(tutorials->shownTutorials.empty()) << "nothing pointed at a button behind the page";
    EXPECT_TRUE(queue->mainpageInUse) << "the tutorial is kept, not dropped";

    page.SetActive(false);
    world.Step(2);
    EXPECT_EQ(tutorials->shownTutorials, Tutorials{TutorialTypes::Quests});
}

TEST_F(MainPageQueueTest, TwoRankUpRequestsStartTheCeremonyOnceAndTheQueueMovesOn) {
    levels->game_context = 2;  // still on the result panel
    queue->SendRankUpRequest();
    queue->SendRankUpRequest();
    queue->SendPopupRequest(PopupType::Discord, false);
    world.Step(3);
    EXPECT_TRUE(queue->rankUpQueue);
    EXPECT_FALSE(queue->IsShowing());

    levels->game_context = 0;
    world.Step();
    EXPECT_FALSE(queue->rankUpQueue);
    EXPECT_EQ(queue->currentPopup, OrderType::Rankup);
    EXPECT_TRUE(queue->IsShowing());
    EXPECT_TRUE(OnScreen().empty());

    // The ceremony's continue button: the second rank-up order shows nothing, the popup comes.
    queue->OnActivePopupEnded(OrderType::Rankup);
    EXPECT_EQ(OnScreen(), Popups{PopupType::Discord});
    EXPECT_EQ(queue->GetMainQueueCount(), 0);
}

TEST_F(MainPageQueueTest, ATutorialWaitsForTheResultPanelsAndThenForTheHomeButtons) {
    for (bool* panelOpen : {&SuccessPanelManager::IsOpen, &FailPanelManager::IsOpen}) {
        tutorials->shownTutorials.clear();
        closeBefore->SetActive(true);
        mainPage->HomeButtonsActive = false;
        *panelOpen = true;
        queue->SendTutorialRequest(TutorialTypes::RoadMap);
        world.Step(3);
        EXPECT_EQ(queue->tutorialQueue.size(), 1u);  // not yet taken
        EXPECT_TRUE(closeBefore->activeSelf());

        *panelOpen = false;
        world.Step(2);
        EXPECT_TRUE(queue->tutorialQueue.empty());
        EXPECT_FALSE(closeBefore->activeSelf());
        EXPECT_TRUE(tutorials->shownTutorials.empty());

        mainPage->HomeButtonsActive = true;
        world.Step();
        EXPECT_EQ(tutorials->shownTutorials, Tutorials{TutorialTypes::RoadMap});
        EXPECT_FALSE(queue->mainpageInUse);
    }
}

TEST_F(MainPageQueueTest, APopupWaitsForTheHomeTabUnlessTheRequestOverridesIt) {
    tabs->SetSelectedButtonIndex(0);
    queue->SendPopupRequest(PopupType::Discord, false);
    world.Step(3);
    EXPECT_TRUE(OnScreen().empty());
    tabs->SetSelectedButtonIndex(2);
    world.Step();
    EXPECT_EQ(OnScreen(), Popups{PopupType::Discord});
    Close(PopupType::Discord);

    tabs->SetSelectedButtonIndex(1);
    queue->SendPopupRequest(PopupType::Instagram, true);
    EXPECT_EQ(OnScreen(), Popups{PopupType::Instagram});
    Close(PopupType::Instagram);

    // The override belongs to the run that carried it, not to the orders after it.
    queue->SendPopupRequest(PopupType::Discord, true);
    queue->SendPopupRequest(PopupType::Instagram, true);
    Close(PopupType::Discord);
    world.Step(2);
    EXPECT_TRUE(OnScreen().empty());
    tabs->SetSelectedButtonIndex(2);
    world.Step();
    EXPECT_EQ(OnScreen(), Popups{PopupType::Instagram});
}

TEST_F(MainPageQueueTest, TheMenuIsNotShownAfterTheLastOrderWhileAChaseOrACeremonyHoldsIt) {
    struct Case {
        bool inChase;
        bool inRankUp;
        int menuShown;
    };
    for (const Case c : {Case{false, false, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.inChase) + std::to_string(c.inRankUp));
        trace->clear();
        chase->isInLevel = c.inChase;
        rankUp->inRankUp = c.inRankUp;
        queue->SendPopupRequest(PopupType::Discord, false);
        Close(PopupType::Discord);
        EXPECT_EQ(MenuShown(), c.menuShown);
    }
}

TEST_F(MainPageQueueTest, CloseAllCancelsWaitingRunsSoNothingAppearsOnceALevelHasStarted) {
    // A tutorial that has taken its kind and waits for the home buttons, as the play button is hit.
    mainPage->HomeButtonsActive = false;
    queue->SendTutorialRequest(TutorialTypes::RoadMap);
    queue->SendRankUpRequest();
    queue->CloseAll();
    EXPECT_EQ(queue->GetMainQueueCount(), 0);
    EXPECT_FALSE(queue->mainpageInUse);
    mainPage->HomeButtonsActive = true;
    world.Step(3);
    EXPECT_TRUE(tutorials->shownTutorials.empty());
    EXPECT_FALSE(queue->IsShowing());

    // A ceremony waiting for the main menu.
    levels->game_context = 1;
    queue->SendRankUpRequest();
    queue->ResetAll();
    levels->game_context = 0;
    world.Step(3);
    EXPECT_FALSE(queue->IsShowing());
    EXPECT_FALSE(queue->mainpageInUse);

    // A popup handed to the registry that waits for the home tab.
    tabs->SetSelectedButtonIndex(0);
    queue->SendPopupRequest(PopupType::Discord, false);
    queue->CloseAll();
    tabs->SetSelectedButtonIndex(2);
    world.Step(3);
    EXPECT_TRUE(OnScreen().empty());

    // The next request after a CloseAll runs alone: one element on screen.
    mainPage->HomeButtonsActive = false;
    queue->SendTutorialRequest(TutorialTypes::Quests);
    queue->CloseAll();
    queue->SendPopupRequest(PopupType::Instagram, false);
    queue->SendPopupRequest(PopupType::Discord, false);
    mainPage->HomeButtonsActive = true;
    world.Step(3);
    EXPECT_EQ(OnScreen(), Popups{PopupType::Instagram});
    EXPECT_TRUE(tutorials->shownTutorials.empty());
}

TEST_F(MainPageQueueTest, CloseAllWhileShowingLeavesTheQueueIdleAndALateEndReportIsIgnored) {
    queue->SendPopupRequest(PopupType::Discord, false);
    queue->SendPopupRequest(PopupType::Instagram, false);
    queue->CloseAll();
    EXPECT_TRUE(queue->popupQueue.empty());
    EXPECT_FALSE(queue->mainpageInUse);
    EXPECT_FALSE(closeBefore->activeSelf());

    // The next request starts a new run at once.
    queue->SendTutorialRequest(TutorialTypes::Quests);
    EXPECT_EQ(tutorials->shownTutorials, Tutorials{TutorialTypes::Quests});
    EXPECT_FALSE(queue->mainpageInUse);

    // The popup from before the CloseAll closes later: the queue is not told to go on.
    trace->clear();
    Close(PopupType::Discord);
    EXPECT_FALSE(Shown(PopupType::Discord));
    EXPECT_EQ(MenuShown(), 0);
    queue->SendPopupRequest(PopupType::Instagram, false);
    EXPECT_EQ(OnScreen(), Popups{PopupType::Instagram});
}

TEST_F(MainPageQueueTest, AnEndReportIsTakenOnlyFromTheElementShownAndOnlyOnce) {
    // A double-tapped close of a popup: the popup after it stays, the one after that waits.
    queue->SendPopupRequest(PopupType::Discord, false);
    queue->SendPopupRequest(PopupType::Instagram, false);
    queue->SendPopupRequest(PopupType::BoostCoin, false);
    Close(PopupType::Discord);
    Close(PopupType::Discord);
    EXPECT_EQ(OnScreen(), Popups{PopupType::Instagram});
    EXPECT_EQ(queue->GetMainQueueCount(), 1);

    // A ceremony's continue button pressed twice while the popup after it is already up.
    Close(PopupType::Instagram);
    Close(PopupType::BoostCoin);
    queue->SendRankUpRequest();
    queue->SendPopupRequest(PopupType::Discord, false);
    ASSERT_TRUE(queue->IsShowing());
    queue->OnActivePopupEnded(OrderType::Rankup);
    queue->OnActivePopupEnded(OrderType::Rankup);
    EXPECT_EQ(OnScreen(), Popups{PopupType::Discord});
    EXPECT_TRUE(queue->IsShowing());

    // A report while nothing is shown does not start anything or tell the menu.
    Close(PopupType::Discord);
    trace->clear();
    queue->OnActivePopupEnded();
    EXPECT_EQ(MenuShown(), 0);
    EXPECT_FALSE(queue->mainpageInUse);
}

TEST_F(MainPageQueueTest, ANotificationInfoPopupIsRememberedAsShown) {
    queue->SendPopupRequest(PopupType::NotificationInfo, false);
    EXPECT_TRUE(DataModel::ShowedNotifPopup().Value());
    EXPECT_FALSE(queue->mainpageInUse);  // nothing registered for it
}

TEST_F(MainPageQueueTest, APopupObjectWithoutAPopupIsReportedWhenTheRegistryWakes) {
    auto& page = world.CreateObject("SecondRegistry");
    page.SetActive(false);
    auto& second = page.AddComponent<PopupManager>();
    auto& plain = page.CreateChild("NoPopupHere");
    second.popups.push_back(PopupData{plain, PopupType::Tiktok, {}});
    page.SetActive(true);
    EXPECT_TRUE(world.logs().Contains("There is a wrong referencing"));
    EXPECT_FALSE(second.popups[0].iPopup);
}

}  // namespace
