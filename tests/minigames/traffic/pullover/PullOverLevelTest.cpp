// The pull-over played through the shipped main scene: the turn flow, the ends, the scoring that
// reaches the success panel, and the priced spike.
#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "minigames/shared/handsearch/HandDragSearch.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "flow/levels/EndGameSelection.h"
#include "flow/game/GameManager.h"
#include "flow/currency/MoneyRVChanger.h"
#include "flow/currency/ResourceManager.h"
#include "minigames/traffic/pullover/PullOverLevelFixture.h"
#include "minigames/traffic/pullover/PullOverSlipController.h"

namespace pullover_test {
namespace {

// Stops are played from the main page to their result, and the score, the level counters and the
// panels are checked along the way. Enter() loads the level, PullOver() stops a chosen driver and
// waits for the interview, and taps then lead through fine, tests, search, arrest or let-go. Saved
// values such as PullOverLevel are set before Enter(), so the level starts from them. The spike
// tests halt one step earlier, with a car in sight but no stop taken, to try the ways of paying.
// Expected rewards go through Scaled, which rounds to the nearest whole number, halves to the even
// one by default.
int Scaled(int base, float percentage) { return static_cast<int>(std::nearbyint(static_cast<float>(base) * percentage)); }

TEST_F(PullOverLevelTest, ASpeederFinedAndLetGoInBothTurnsReachesOnePointFiveAndTwoLevelSteps) {
    // The two counters pick the days: the first turn uses PullOverLevel, here day 0, and the
    // second uses CurrentLevel, here 7.
    DataModel::CurrentLevel().SetValue(7);
    DataModel::PullOverLevel().SetValue(0);
    PullOverManager& m = Enter();
    EXPECT_EQ(m.roleController->currentDay, 0);

    // Day 0, the commuter at 70: +0.5 for the stop.
    Driver& commuter = DayDriver(m, 0, 0);
    PullOver(m, commuter, 70);
    EXPECT_FLOAT_EQ(m.playerCurrentPoint, 0.5f);
    EXPECT_TRUE(commuter.GetIsSelectedPreviously());

    Tap("Interview/FineButton");
    EXPECT_FLOAT_EQ(m.playerCurrentPoint, 1.0f);
    // The checks at 0.3 s, 3.0 s and 3.6 s enclose the slip's printing time, so the interview must
    // neither stay open nor return early.
    world.StepSeconds(0.3);
    EXPECT_FALSE(ShownInLevel("Interview/LetGoButton"));
    // The slip prints for about 3.3 s, then the interview returns without the fine.
    world.StepSeconds(2.7);
    EXPECT_FALSE(ShownInLevel("Interview/LetGoButton"));
    world.StepSeconds(0.6);
    EXPECT_TRUE(ShownInLevel("Interview/LetGoButton"));
    EXPECT_FALSE(ShownInLevel("Interview/FineButton"));

    Tap("Interview/LetGoButton");
    // Letting a driver go may bring up an interstitial. Stepping this way closes it whenever it
    // shows, so the level can go on.
    StepThroughAds(2.5);
    EXPECT_EQ(DataModel::PullOverLevel().Value(), 1);
    EXPECT_EQ(m.playedCount, 1);
    // The stop, the fine and the let-go are worth 0.5 apiece for a speeder, which makes 1.5.
    EXPECT_FLOAT_EQ(m.playerCurrentPoint, 1.5f);

    // The second turn starts 3 s after the success, on the day of CurrentLevel (7 of 5 days: 2).
    StepThroughAds(3.0);
    // The score starts again at zero for the second turn, so the reward below comes from that turn
    // alone and not from a sum of 3.0.
    EXPECT_FLOAT_EQ(m.playerCurrentPoint, 0.0f);
    // currentDay keeps the raw 7, and the pool is found by the remainder: 7 modulo 5 is 2.
    EXPECT_EQ(m.roleController->currentDay, 7);
    EXPECT_EQ(m.roleController->CurrentDay(), &m.roleController->dayDrivers[2]);
    EXPECT_TRUE(commuter.GetIsSelectedPreviously()) << "the second turn keeps the first turn's flag";

    Driver& nurse = DayDriver(m, 2, 2);  // sober
    // At 62 she is still a speeder, so this turn earns the same 1.5 as the first.
    PullOver(m, nurse, 62);
    Tap("Interview/FineButton");
    world.StepSeconds(3.6);
    Tap("Interview/LetGoButton");
    StepThroughAds(2.5);
    EXPECT_EQ(DataModel::PullOverLevel().Value(), 2);
    // The panel opens 2 s after the end with the turn's score, unclamped.
    StepThroughAds(3.0);
    ASSERT_TRUE(success->gameObject().activeInHierarchy());
    // The success panel pays the base reward times the score, so 1.5 gives half as much again; a
    // base of 100 would become 150.
    EXPECT_EQ(success->_goldAmount, Scaled(DataModel::SuccessGoldReward().Value(), 1.5f));
    EXPECT_EQ(success->_XPAmount, Scaled(DataModel::SuccessXPReward().Value(), 1.5f));
    // CurrentLevel moves by one for the whole level, while PullOverLevel has moved by one for each
    // of the two turns.
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 8);
}

TEST_F(PullOverLevelTest, FiningASlowDriverFailsAsInnocentAfterThreeSecondsWhileTheSlipPlays) {
    DataModel::PullOverLevel().SetValue(1);
    PullOverManager& m = Enter();
    PullOver(m, DayDriver(m, 1, 0), 45);
    EXPECT_FLOAT_EQ(m.playerCurrentPoint, 0.0f) << "a slow car's stop earns nothing";
    Tap("Interview/FineButton");
    // The failed turn is counted at the tap itself, before the slip or the fail panel has had any
    // time.
    EXPECT_EQ(DataModel::PullOverLevel().Value(), 2);
    world.StepSeconds(1.0);
    EXPECT_TRUE(m._slipController->IsShowing());
    // This reaches 2.8 s, just short of the three seconds. The next step goes on to 4.3 s, past
    // both the fail panel's opening and the slip's end at about 3.3 s, so a returning interview
    // would be caught.
    world.StepSeconds(1.8);
    EXPECT_FALSE(fail->gameObject().activeInHierarchy());
    StepThroughAds(1.5);
    EXPECT_TRUE(fail->gameObject().activeInHierarchy());
    // The closing slip does not bring the interview back over the fail panel's way.
    EXPECT_FALSE(ShownInLevel("Interview/LetGoButton"));
}

TEST_F(PullOverLevelTest, AFineSlipThatCannotPlayStillBringsTheInterviewBack) {
    PullOverManager& m = Enter();
    engine::GameObject& hidden = m.gameObject().CreateChild("HiddenPrinterStand");
    hidden.SetActive(false);
    // Under an inactive parent the slip controller is itself inactive in the hierarchy and cannot
    // play. The interview's return must therefore not depend on the slip finishing.
    m._slipController->transform().SetParent(&hidden.transform());
    PullOver(m, DayDriver(m, 0, 0), 70);
    Tap("Interview/FineButton");
    // Still hidden at 3.0 s and back at 3.5 s: the interview keeps the timing it has when the slip
    // does play.
    world.StepSeconds(3.0);
    EXPECT_FALSE(ShownInLevel("Interview/LetGoButton"));
    world.StepSeconds(0.5);
    EXPECT_TRUE(ShownInLevel("Interview/LetGoButton"));
    EXPECT_FALSE(ShownInLevel("Interview/FineButton"));
}

TEST_F(PullOverLevelTest, AStopIsTakenOnceEvenWhenTheButtonIsTappedAgain) {
    PullOverManager& m = Enter();
    world.StepSeconds(1.6);
    // The car is set up without PullOver(), which would press the button itself and leave no room
    // for the repeated taps.
    InSight(m, DayDriver(m, 0, 0), 70);
    m.UIController->OnPullOver();
    m.UIController->OnPullOver();
    // The spike is another way to take the stop, so it must be refused as well once the button has
    // taken it. A second stop would lift the score from 0.5 to 1.0.
    m.UIController->OnSpikeButtonPressed();
    EXPECT_FLOAT_EQ(m.playerCurrentPoint, 0.5f);
    EXPECT_TRUE(m.StopTaken());
    // Long enough for the stop to play out, so points added late by a repeated tap would show in
    // the second check.
    world.StepSeconds(4.0);
    EXPECT_FLOAT_EQ(m.playerCurrentPoint, 0.5f);
    EXPECT_TRUE(ShownInLevel("Interview/LetGoButton"));
}

TEST_F(PullOverLevelTest, AStopWithoutAnOpenSpeedTagIsRefusedWithAToast) {
    PullOverManager& m = Enter();
    world.StepSeconds(1.6);
    PullOverCar& car = InSight(m, DayDriver(m, 0, 0), 70);
    // InSight opens the tag, so it has to be closed after that call. The car itself is still in
    // sight, which leaves the closed tag as the reason for the refusal.
    car.indicator->isOpen = false;
    m.UIController->OnPullOver();
    EXPECT_FALSE(m.StopTaken());
    world.StepSeconds(0.5);
    EXPECT_EQ(LastToast(), Text(PullOverUIController::kTextNoCarInSight));
}

TEST_F(PullOverLevelTest, ArrestsAfterTheAlcoholTestScoreOneOrHandARunnerToTheChase) {
    DataModel::PullOverLevel().SetValue(2);
    PullOverManager& m = Enter();
    PullOverCar& car = PullOver(m, DayDriver(m, 2, 0), 70);  // the drunk runner
    Tap("Interview/AlcoholButton");
    EXPECT_TRUE(world.StepUntil([&] { return ShownInLevel("AfterTest/ArrestButton"); }, 900));
    Tap("AfterTest/ArrestButton");
    world.StepSeconds(3.0);
    // The chase has to show the car that got away, so its value is stored for the next game.
    EXPECT_EQ(DataModel::ChaseCarIndex().Value(), car.carValue);
    EXPECT_EQ(DataModel::PullOverLevel().Value(), 3);
    EXPECT_TRUE(ShownInLevel("DriverEscape/Message"));
    ASSERT_TRUE(game->endGameSelection);
    EXPECT_TRUE(game->endGameSelection->panel->activeInHierarchy());
    // A runner ends the turn without the success panel; the end-game selection takes its place and
    // leads on to the chase.
    EXPECT_FALSE(success->gameObject().activeInHierarchy());
}

TEST_F(PullOverLevelTest, ACorrectArrestSetsTheScoreToOneWhateverTheStopScored) {
    DataModel::PullOverLevel().SetValue(1);
    PullOverManager& m = Enter();
    // With nothing earned by the stop, the full point checked below comes from the arrest.
    PullOver(m, DayDriver(m, 1, 1), 45);  // tipsy, slow: the stop scores nothing
    Tap("Interview/AlcoholButton");
    EXPECT_TRUE(world.StepUntil([&] { return ShownInLevel("AfterTest/ArrestButton"); }, 900));
    Tap("AfterTest/ArrestButton");
    world.StepSeconds(3.0);
    EXPECT_FLOAT_EQ(m.playerCurrentPoint, 1.0f);
    // A correct arrest counts as a played turn, just as a correct let-go does.
    EXPECT_EQ(m.playedCount, 1);
}

TEST_F(PullOverLevelTest, TheSearchFindsTheDangerousItemAndItsArrestScoresOne) {
    DataModel::PullOverLevel().SetValue(2);
    PullOverManager& m = Enter();
    PullOver(m, DayDriver(m, 2, 1), 50);  // the smoker carries a bag of weed
    Tap("Interview/SearchButton");
    // The hands have to be in place before the finger goes down, so the test waits until the
    // search itself is running.
    ASSERT_TRUE(world.StepUntil([&] { return m.dragSearch->Searching(); }, 400));
    EXPECT_EQ(m.GetCurrentProcedure(), CurrentProcedure::HandSearching);
    // The finger drags the hands down the driver onto the hidden spot.
    engine::Input::PressPointer({540, 1000});
    // The press gets a frame of its own, so the move that follows is seen as a drag from 1000 down
    // to 800 and not as a press at the new place.
    world.Step();
    engine::Input::MovePointer({540, 800});
    // The finger stays down at the spot until the fill is complete and is lifted only afterwards.
    ASSERT_TRUE(world.StepUntil([&] { return m.dragSearch->fillCompleted; }, 400));
    engine::Input::ReleasePointer();
    ASSERT_TRUE(world.StepUntil([&] { return ShownInLevel("AfterSearch/ArrestButton"); }, 120));
    EXPECT_TRUE(m._foundDangerousItem);
    EXPECT_EQ(m.UIController->foundItemText->text(), Text(3055));
    // A dangerous item is named in red, and the arrest that follows is right because one was
    // found.
    EXPECT_EQ(m.UIController->foundItemText->color, (engine::Color{1, 0, 0, 1}));
    Tap("AfterSearch/ArrestButton");
    world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(m.playerCurrentPoint, 1.0f);
    EXPECT_EQ(m.playedCount, 1);
}

TEST_F(PullOverLevelTest, LettingASearchedCarrierGoFailsOnDrugs) {
    DataModel::PullOverLevel().SetValue(2);
    PullOverManager& m = Enter();
    PullOver(m, DayDriver(m, 2, 1), 50);
    Tap("Interview/SearchButton");
    ASSERT_TRUE(world.StepUntil([&] { return m.dragSearch->Searching(); }, 400));
    // Without a find the driver still carries: letting go is wrong.
    m.UIController->OnLetgo_BodySearch();
    StepThroughAds(3.0);
    // The failed turn does not raise playedCount, yet PullOverLevel still moves on from 2 to 3.
    EXPECT_EQ(m.playedCount, 0);
    EXPECT_EQ(DataModel::PullOverLevel().Value(), 3);
    StepThroughAds(2.5);
    EXPECT_TRUE(fail->gameObject().activeInHierarchy());
}

// ---- the spike ----------------------------------------------------------------------------------

class PullOverSpikeTest : public PullOverLevelTest {
protected:
    // Brings a speeding car into sight with its tag open and stops there, so the spike button is
    // what takes the stop in these tests.
    PullOverManager& Ready() {
        PullOverManager& m = Enter();
        // The radar is locked at first, so the car is put in sight only after it has had time to
        // unlock.
        world.StepSeconds(1.6);
        InSight(m, DayDriver(m, 0, 0), 70);
        return m;
    }
};

TEST_F(PullOverSpikeTest, TheDailyFreeStateIsUsedFirstAndConsumed) {
    game->SetButtonState(DailyReward::RewardType::Spike, true);
    // There is plenty of gold, so an unchanged balance shows that the free state was preferred and
    // not that gold was lacking.
    DataModel::GoldCount().SetValue(1000);
    PullOverManager& m = Ready();
    m.UIController->OnSpikeButtonPressed();
    EXPECT_TRUE(m.StopTaken());
    EXPECT_FALSE(game->GetButtonState(DailyReward::RewardType::Spike));
    EXPECT_EQ(DataModel::GoldCount().Value(), 1000);
    EXPECT_EQ(ads->Count("ShowRewarded"), 0);
}

TEST_F(PullOverSpikeTest, GoldPaysOnceForTwoTaps) {
    DataModel::GoldCount().SetValue(1000);
    PullOverManager& m = Ready();
    const int price = m.UIController->spikeChanger->MoneyAmount;
    // A price of zero would let the balance check pass without any payment, so it is ruled out
    // first.
    ASSERT_GT(price, 0);
    m.UIController->OnSpikeButtonPressed();
    m.UIController->OnSpikeButtonPressed();
    EXPECT_EQ(DataModel::GoldCount().Value(), 1000 - price);
    EXPECT_TRUE(m.StopTaken());
    world.StepSeconds(3.0);
    // The spike earns the same 0.5 as an ordinary stop of a speeder, once for both taps, and leads
    // to the same interview.
    EXPECT_FLOAT_EQ(m.playerCurrentPoint, 0.5f);
    EXPECT_TRUE(ShownInLevel("Interview/LetGoButton"));
}

TEST_F(PullOverSpikeTest, WithoutGoldAWatchedAdLaysTheSpikeAndOnlyOneAdRuns) {
    // Without gold or a daily state the spike is paid for by a rewarded video, which has to be
    // ready before the tap.
    DataModel::GoldCount().SetValue(0);
    ads->rewardedReady = true;
    PullOverManager& m = Ready();
    m.UIController->OnSpikeButtonPressed();
    ASSERT_TRUE(ads->RewardedOnScreen());
    EXPECT_TRUE(m.carController->carA->isSpikeOn) << "the cars wait while the ad plays";
    // The second tap falls while the first video is on screen and must not ask for another. The
    // stop itself waits for the reward.
    m.UIController->OnSpikeButtonPressed();
    EXPECT_EQ(ads->Count("ShowRewarded"), 1);
    EXPECT_FALSE(m.StopTaken());
    ads->CloseRewarded(true);
    // The outcome is looked at one frame after the video closes; by then the stop is taken and the
    // spike is free for use again.
    world.Step();
    EXPECT_TRUE(m.StopTaken());
    EXPECT_FALSE(m.UIController->SpikeBusy());
}

TEST_F(PullOverSpikeTest, AnAdClosedEarlyChargesNothingAndResumesTheCars) {
    DataModel::GoldCount().SetValue(0);
    ads->rewardedReady = true;
    PullOverManager& m = Ready();
    m.UIController->OnSpikeButtonPressed();
    ASSERT_TRUE(ads->RewardedOnScreen());
    ads->CloseRewarded(false);
    // An unrewarded close has to undo the waiting state completely: the cars drive on, the spike
    // can be tried again and the stop is still open.
    world.StepSeconds(0.5);
    EXPECT_FALSE(m.StopTaken());
    EXPECT_FALSE(m.carController->carA->isSpikeOn);
    EXPECT_FALSE(m.UIController->SpikeBusy());
    EXPECT_EQ(LastToast(), Text(PullOverUIController::kTextToolVideoFailed));
}

// The spike's video mark follows the skip-ad tickets: while the player holds some, a ticket with
// "+N" (a video request then spends a ticket); without, the video icon.
TEST_F(PullOverSpikeTest, TheSpikesVideoMarkShowsTheTicketsHeld) {
    // The tickets are set before the level loads, so the mark has to show them from the start
    // without a change to react to.
    DataModel::OwnedSkipItCount().SetValue(2);
    Enter();
    auto* mark = scene_paths::FindInScene(kScene, "PullOverUI/StageOne/SpikeButton/Video");
    ASSERT_NE(mark, nullptr);
    auto* amount = mark->Find("SkipAmount");
    // The amount is a child of the mark, so the test stops here if it is missing instead of using
    // a null pointer below.
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(mark->GetComponent<engine::Image>()->sprite, game->skipItSprite);
    EXPECT_TRUE(amount->activeSelf());
    EXPECT_EQ(amount->GetComponent<engine::UIText>()->text(), "+2");

    // The count is given as a change, so -2 brings the two tickets to zero. No frame is stepped
    // before the checks: the mark must switch to the video icon at once.
    ResourceManager::SetSkipAdTicketCount(-2, "test");
    EXPECT_EQ(mark->GetComponent<engine::Image>()->sprite, game->rvSprite);
    EXPECT_FALSE(amount->activeSelf());
}

}  // namespace
}  // namespace pullover_test

