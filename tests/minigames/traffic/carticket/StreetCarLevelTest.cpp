// The shipped car-ticket street played inside the booted level flow: tickets, money, let-go and the
// tow truck on the first layout, scored by the patrol's slot record.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/objects/Transform.h"
#include "flow/game/GameManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/toasts/InGameNotification.h"
#include "flow/currency/ResourceManager.h"
#include "minigames/traffic/carticket/CarDefinition.h"
#include "minigames/traffic/carticket/CarUIIDCard.h"
#include "minigames/traffic/carticket/StreetCarScene.h"
#include "minigames/traffic/carticket/TowTruckController.h"
#include "minigames/traffic/pullover/PullOverSlipController.h"
#include "minigames/traffic/streetcop/StreetCop_LevelManager.h"
#include "minigames/traffic/streetcop/StreetPatrolFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

namespace {

using CarTicket::CarDefinition;

// The street's cars are played through real button taps and stepped time, and each decision's
// outcome is read from the patrol's slot record. Start() brings the level to the first car's
// decision panel; from there a test taps a choice, steps past the timed follow-up and looks at
// panels, gold and slots. Steps often land just before and just after an expected moment, so
// changing a duration in the game means changing the pair of steps around it. The tow tests share
// TowFirstCar, which checks the truck's timeline along with the payment.
class StreetCarTest : public street_patrol_test::StreetPatrolTest {
protected:
    // Register() has to come first, because the result of Find is dereferenced at once. The same
    // scene is then registered under the name of level 0, which makes the patrol flow load this
    // street.
    StreetCarTest() {
        StreetCarScene::Register();
        RegisterScene(LevelName(0), *engine::SceneRegistry::Find(StreetCarScene::kSceneName));
    }
    ~StreetCarTest() override { engine::SceneRegistry::Unregister(StreetCarScene::kSceneName); }

    // Starts the walk and steps to the first car's decision panel.
    void Start() {
        Play();
        Tap();
        // ASSERT_TRUE leaves only this helper and not the test that called it, so a failure here
        // is followed by the rest of the test's body.
        ASSERT_TRUE(StepToDecision());
    }
    // Valid only while the current NPC is a car: the cast's result is dereferenced unchecked, so
    // call it once a car's decision has been reached.
    CarDefinition& Car() { return *dynamic_cast<CarDefinition*>(Cam().GetCurrentNpc()); }
    // An empty reference counts as not shown, and a panel that is itself active still counts as
    // hidden under an inactive parent.
    bool Shown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }
    // Returned by value, so a caller keeps the record as it was at the call even when the level
    // goes on.
    std::vector<bool> Slots() { return UI().conversData; }
    TowTruckController& Truck() { return *TowTruckController::Instance(); }
    // Tows the first car paid from `gold` with or without the daily free state, through its timeline.
    void TowFirstCar(bool free, int gold, int goldAfter) {
        Start();
        // SetGoldCount takes a change and not a new total, so the difference to the present
        // balance is passed. With 120 gold and a wanted 300, it would add 180.
        ResourceManager::SetGoldCount(gold - ResourceManager::GetGoldCount(), "test");
        GameManager::instance()->SetButtonState(DailyReward::RewardType::TowCar, free);
        world.Step();
        // The reference is taken before the tap, since Car() follows the current NPC and the towed
        // car is still needed further down.
        CarDefinition& car = Car();
        Click(UI().selectionsHolder, "TowButton");
        EXPECT_FALSE(Shown(UI().selectionsHolder));
        EXPECT_EQ(ResourceManager::GetGoldCount(), goldAfter);
        // Whichever way the tow is paid, the daily state must read false afterwards.
        EXPECT_FALSE(GameManager::instance()->GetButtonState(DailyReward::RewardType::TowCar));
        // Drive in (2 s), the clip hooks the car at 0.8 s, waits 2 s, drives out (2.5 s).
        world.StepSeconds(2.0 + 0.9);
        EXPECT_EQ(car.transform().parent(), Truck().sphereHolder.Get()) << "hooked";
        // The wait counts from the start of the clip, so the timeline ends at 2 + 2 + 2.5 = 6.5 s.
        // This step reaches 6.4 s, with the car still on the hook; the next one reaches 6.6 s,
        // when the car is gone and the slot is written.
        world.StepSeconds(1.1 + 2.4);
        EXPECT_TRUE(car.gameObject().activeSelf()) << "still carried";
        EXPECT_EQ(UI().conversData[0], false) << "not yet recorded";
        world.StepSeconds(0.2);
        EXPECT_FALSE(car.gameObject().activeSelf());
        EXPECT_EQ(UI().conversData[0], true);
    }
};

TEST_F(StreetCarTest, ATicketClosesTheDecisionAtOnceTheDriverOffersMoneyAfterTwoSecondsAndADeclineWritesTheSlip) {
    Start();
    EXPECT_EQ(SelectedName(), "Car_RedSedan");
    CarDefinition& car = Car();
    ASSERT_TRUE(car.isContainChar);
    // The camera stands to the car's left, above it, looking across it.
    const engine::Vector3 at = car.transform().position() - car.transform().right() * 4.0f + engine::Vector3{0, 1.9f, 0};
    EXPECT_NEAR((Cam().transform().position() - at).magnitude(), 0.0f, 1e-3f);
    EXPECT_TRUE(UI().carUIID->IsShown());
    EXPECT_EQ(UI().carUIID->licenceText->text(), "ZT 4821");
    // The first row is red because this car is to be towed, which is also why the ticket counts as
    // right at the end.
    EXPECT_EQ(UI().carUIID->carInfoImages[0]->color, UI().carUIID->redTextColors.front());
    EXPECT_EQ(UI().carUIID->carInfoImages[1]->color, UI().carUIID->greenTextColors.front());

    Click(UI().selectionsHolder, "TicketButton");
    EXPECT_FALSE(Shown(UI().selectionsHolder)) << "one decision per car: the panel closes at the tap";
    // The checks at 1.9 s and 2.1 s enclose the two seconds the driver takes before offering
    // money.
    world.StepSeconds(1.9);
    EXPECT_FALSE(Shown(UI().panelMoneySelect));
    world.StepSeconds(0.2);
    ASSERT_TRUE(Shown(UI().panelMoneySelect));
    Click(UI().panelMoneySelect, "DeclineButton");
    EXPECT_FALSE(Shown(UI().panelMoneySelect)) << "the money panel closes at the tap";
    world.StepSeconds(3.1);
    EXPECT_EQ(UI().conversCount, 0);
    EXPECT_EQ(Slots()[0], true) << "the car was to be towed: the ticket is right";
    EXPECT_FALSE(UI().carUIID->IsShown());
}

TEST_F(StreetCarTest, TakingTheMoneyLetsTheCarGoWhichIsWrongForACarToTowAndItDrivesOff) {
    Start();
    CarDefinition& car = Car();
    Click(UI().selectionsHolder, "TicketButton");
    world.StepSeconds(2.1);
    Click(UI().panelMoneySelect, "TakeButton");
    EXPECT_FALSE(Shown(UI().panelMoneySelect));
    world.StepSeconds(1.0 + 1.7);
    // The exit point is read from the loaded layout, so moving it in the scene does not break the
    // check.
    const engine::Vector3 exit = CopPatrol::StreetCop_LevelManager::Instance()->carExitPoint->position();
    EXPECT_NEAR(car.transform().position().z, exit.z, 1e-2f) << "driven to the car exit";
    EXPECT_EQ(Slots()[0], false);
    EXPECT_EQ(UI().conversCount, 0);
}

TEST_F(StreetCarTest, ACarWithoutADriverGetsTheSlipAtOnceAndALegalCarIsRightlyLetGo) {
    Start();
    Click(UI().selectionsHolder, "LetGoButton");  // the first car, to be towed: wrong
    // The let-go has to finish before the patrol can walk on to the next car, the one without a
    // driver.
    world.StepSeconds(1.1);
    ASSERT_TRUE(StepToDecision());
    EXPECT_EQ(SelectedName(), "Car_BlueHatchback");
    EXPECT_FALSE(Car().isContainChar);
    Click(UI().selectionsHolder, "TicketButton");
    EXPECT_TRUE(Cam().pullOverSlipController->IsShowing()) << "the slip at once";
    // By 2.5 s a driver would have made the offer, which comes at about 2 s. The further 0.6 s
    // makes 3.1 s, the same time the other ticket test allows for the slip.
    world.StepSeconds(2.5);
    EXPECT_FALSE(Shown(UI().panelMoneySelect)) << "no driver, no money";
    world.StepSeconds(0.6);
    EXPECT_EQ(Slots()[0], false);
    EXPECT_EQ(Slots()[1], false) << "a legal car ticketed is wrong";
}

// The gold must stay at 300, which proves that the daily state is used before the gold.
TEST_F(StreetCarTest, TheTowIsFreeByTheDailyStateAndConsumesIt) { TowFirstCar(true, 300, 300); }

// The fall from 300 to 50 fixes the tow's price at 250 gold.
TEST_F(StreetCarTest, TheTowPaidWithGoldClearsTheDailyStateAnyway) { TowFirstCar(false, 300, 50); }

TEST_F(StreetCarTest, AFailedTowVideoReShowsTheSamePanelWithAToastAndAWatchedOneTows) {
    Start();
    // Taking away the whole balance and the daily state leaves the video as the way to pay for the
    // tow.
    ResourceManager::SetGoldCount(-ResourceManager::GetGoldCount(), "test");
    GameManager::instance()->SetButtonState(DailyReward::RewardType::TowCar, false);
    engine::GameObject& toastObj = world.CreateObject("Toasts");
    auto& toasts = toastObj.AddComponent<InGameNotiManager>();
    auto& toast = toastObj.CreateChild("Toast").AddComponent<InGameNotification>();
    toast.message = toast.gameObject().AddComponent<engine::UIText>();
    // The toast gets its text component before it joins the list, so the failed video has a
    // complete notification to show.
    toasts.notifications.push_back(toast);
    world.Step();
    ads->rewardedReady = true;
    Click(UI().selectionsHolder, "TowButton");
    ASSERT_TRUE(ads->RewardedOnScreen());
    // False closes the video without the reward. The tow must then not start, and the decision for
    // this car stays open.
    ads->CloseRewarded(false);
    world.Step();
    EXPECT_EQ(toast.message->text(), Localizator::Localize(TowTruckController::kVideoFailedToastId, "<missing>"));
    EXPECT_TRUE(Shown(UI().selectionsHolder));
    EXPECT_TRUE(UI().carUIID->IsShown());
    EXPECT_EQ(UI().conversCount, 0) << "the same slot";
    ads->rewardedReady = true;
    Click(UI().selectionsHolder, "TowButton");
    ads->CloseRewarded(true);
    // These 6.6 s cover the truck's whole timeline of 6.5 s, after which the slot is recorded.
    world.StepSeconds(2.0 + 2.0 + 2.6);
    EXPECT_EQ(Slots()[0], true);
    EXPECT_EQ(UI().conversCount, 0);
}

TEST_F(StreetCarTest, TheLayoutListsItsCarsAfterTheCarCameraLastCarFirstAndTheThirdDecisionEndsTheLevel) {
    Start();
    auto* layout = CopPatrol::StreetCop_LevelManager::Instance();
    // An assertion that ends the test, because the checks below index into the list up to place 4.
    ASSERT_EQ(layout->levelItems.size(), 7u);
    EXPECT_EQ(layout->levelItems[3]->name, "CarTicketCamera");
    EXPECT_EQ(layout->levelItems[4]->name, "Car_GreyVan");
    EXPECT_TRUE(layout->levelItems[4]->GetComponent<CarDefinition>()->isLastNPC);
    EXPECT_EQ(layout->getCharCount, 3);
    std::vector<bool> slots;
    for (int car = 0; car < 3; ++car) {
        // Start() has already reached the first decision, so the short circuit skips the search
        // for car 0 and steps on only for the second and third.
        ASSERT_TRUE(car == 0 || StepToDecision()) << car;
        Click(UI().selectionsHolder, "LetGoButton");
        // Copied before stepping on, so after the third car the comparison does not depend on a
        // record read once the level has ended.
        slots = Slots();
        world.StepSeconds(1.1);
    }
    // Letting the first car go is wrong as it was to be towed, while the second is legal and
    // rightly let go.
    EXPECT_EQ(slots, (std::vector<bool>{false, true, false}));
    world.StepSeconds(0.3);
    EXPECT_TRUE(GameManager::instance()->IsSuccessPanelOn());
}

}  // namespace
