// The airport breath check played in the real scene: the day by counter and its bus payload, the
// breath test's timeline, the decisions' ends, the takedowns in turn and the wanted report.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/UIText.h"
#include "flow/levels/LevelManager.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/ScenePaths.h"
#include "minigames/checkpoint/airport/AirPortCharacter.h"
#include "minigames/checkpoint/airport/AirPortDizzyMeterManager.h"
#include "minigames/checkpoint/airport/AirPortManager.h"
#include "minigames/checkpoint/airport/AirPortQueManager.h"
#include "minigames/checkpoint/airport/AirPortUIManager.h"
#include "minigames/checkpoint/airport/AirportArrestAnimationController.h"
#include "minigames/checkpoint/airport/AirportScene.h"
#include "minigames/traffic/pullover/PullOverTalkBubble.h"
#include "services/ads/AdManager.h"

namespace airport_test {
namespace {

using AirPort::AirPortCharacter;
using AirPort::AirPortManager;
using AirPort::AirPortUIManager;
using ZeltaSDK::DataModel;

// Each test calls Enter, which writes the counter, loads the airport through the real transition
// and stores the live manager and its UI. The other helpers read those two pointers, so they work
// only after Enter, and a second Enter replaces both. Decisions go in either as taps found by
// scene path, which also prove that the button can be reached, or as direct calls to the click
// handlers where something may cover the button or where repeated presses are the subject. Results
// are then read back from the manager, the saved counter and the result panels of the base
// fixture.
class AirportLevelTest : public result_panels_test::ResultPanelsTest {
protected:
    static constexpr const char* kScene = AirPort::AirportScene::kSceneName;

    AirportLevelTest() {
        // The builder has to be registered under the scene's name before Enter starts a load,
        // since the load finds the scene by that name.
        engine::SceneRegistry::Register(kScene, AirPort::AirportScene::Build);
        world.StepSeconds(1.0);
    }

    // The counter goes in before the load because the day is picked from it while the level
    // initialises. The order of sixty equal entries makes the airport come up whatever level index
    // below 60 is current.
    AirPortManager& Enter(int32_t counter) {
        DataModel::AirportDizzyMeter().SetValue(counter);
        LevelManager::instance()->levelOrder = std::vector<int32_t>(60, 3);
        transition->Show(Transition::LoadType::Load, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        manager = engine::FindObjectOfType<AirPortManager>();
        // A gtest ASSERT returns without a value, so it cannot be used in a function that returns
        // a reference. The throw stops the test here instead of letting a null manager be
        // dereferenced.
        if (!manager) throw std::runtime_error("the airport level did not load");
        ui = manager->uiManager.Get();
        return *manager;
    }

    AirPortCharacter& Passenger(size_t i) { return *manager->tmpLevelChars.chars.at(i); }

    // Starts the queue only if no touch has done so yet, then waits up to 1200 steps. The ASSERT
    // leaves only this helper, so a caller carries on after a failure.
    void StartAndWaitForButtons() {
        if (!manager->isGameOn) manager->PressedToStartQueue();
        ASSERT_TRUE(world.StepUntil([&] { return ui->ButtonsShown(); }, 1200)) << "no decision buttons";
    }

    void Tap(const std::string& button) {
        const std::string full = "AirportUI/Decisions/" + button;
        scene_paths::TapAt(world, scene_paths::FindInScene(kScene, full), full);
    }

    // Decides the passenger under test and waits for the next one's buttons, or the end.
    void Decide(bool arrest) {
        Tap(arrest ? "ArrestButton" : "LetGoButton");
        // This relies on the decision taking the buttons down, otherwise the wait would be met by
        // the same passenger. Its outcome is not checked here, so callers that depend on it assert
        // the state themselves.
        world.StepUntil([&] { return ui->ButtonsShown() || manager->ResultRequested(); }, 1200);
    }

    // Looks at layer 0 only. A passenger without a head animator gives false, so the expectation
    // fails instead of crashing.
    static bool FaceIs(AirPortCharacter& c, const char* state) {
        return c.headAnimator && c.headAnimator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    std::string Headline() const { return fail->newTitle ? fail->newTitle->text() : std::string("<no headline>"); }

    AirPortManager* manager = nullptr;
    AirPortUIManager* ui = nullptr;
};

TEST_F(AirportLevelTest, TheCounterPicksTheDayAndTheMainSceneEnvironment) {
    struct Case {
        int32_t counter;
        int32_t day;
        const char* first;
    };
    // With two days the counter wraps: 0 gives day 0, 1 gives day 1, and 2 gives day 0 again with
    // the same first passenger.
    for (const Case c : {Case{0, 0, "Frank_0"}, Case{1, 1, "Nadia_1"}, Case{2, 0, "Frank_0"}}) {
        SCOPED_TRACE(c.counter);
        AirPortManager& m = Enter(c.counter);
        EXPECT_EQ(m.currentDay, c.day);
        EXPECT_EQ(m.tmpLevelChars.chars.front()->gameObject().name, c.first);
        // Fatal, because the next lines index both environments.
        ASSERT_EQ(game->mainSceneAirportEnvNew.size(), 2u);
        EXPECT_EQ(game->mainSceneAirportEnvNew[0]->activeSelf(), c.day == 0);
        EXPECT_EQ(game->mainSceneAirportEnvNew[1]->activeSelf(), c.day == 1);
        // Everyone stands one place behind the test spot until the first touch.
        for (size_t i = 0; i < m.tmpLevelChars.chars.size(); ++i) EXPECT_EQ(Passenger(i).GetQueuePosition(), int32_t(i + 1));
        EXPECT_FALSE(m.isGameOn);
        // Closing must switch off both environments and the passengers. They would otherwise stay
        // on when the next case loads its own day.
        m.OnLevelClose();
        EXPECT_FALSE(game->mainSceneAirportEnvNew[0]->activeSelf());
        EXPECT_FALSE(game->mainSceneAirportEnvNew[1]->activeSelf());
        EXPECT_FALSE(Passenger(0).gameObject().activeSelf());
    }
    // With a single day, every counter plays it.
    manager->queueCharsByDay.resize(1);
    DataModel::AirportDizzyMeter().SetValue(1);
    // Init is called on the live manager because the list of days was shortened there; a new load
    // would build the scene afresh. Counter 1 gave day 1 above and must now give day 0.
    manager->Init();
    EXPECT_EQ(manager->currentDay, 0);
    EXPECT_TRUE(game->mainSceneAirportEnvNew[0]->activeSelf());
}

TEST_F(AirportLevelTest, TheBreathTestRunsShockPopInMouthColourAndButtonsInTime) {
    AirPortManager& m = Enter(0);
    auto& meter = *m.dizzyMeter;
    AirPortCharacter& frank = Passenger(0);
    world.StepSeconds(0.5);
    EXPECT_FALSE(meter.Shown()) << "nothing moves before the first touch";
    engine::Input::PressPointer({540, 1300});
    // One step between press and release lets the level see the finger down before it goes up.
    world.Step();
    engine::Input::ReleasePointer();
    EXPECT_TRUE(m.isGameOn);
    world.StepSeconds(1.0);  // the queue's walk
    EXPECT_EQ(frank.GetQueuePosition(), 0);
    EXPECT_TRUE(FaceIs(frank, "Shock"));
    EXPECT_FALSE(meter.Shown());
    // The two short steps bracket the 0.3 s delay: at 0.28 s the device is still hidden, at 0.32 s
    // it is open and its pop-in has barely begun, hence a scale below 0.5.
    world.StepSeconds(0.28);
    EXPECT_FALSE(meter.Shown());
    world.StepSeconds(0.04);
    ASSERT_TRUE(meter.Shown()) << "the device opens 0.3 s after the shock";
    EXPECT_LT(meter.dizzyMeter->transform().localScale().x, 0.5f) << "and pops in from nothing";
    EXPECT_TRUE(meter.isOpened);
    world.StepSeconds(1.1);  // 0.1 s wait and 1 s to the mouth
    EXPECT_LT((meter.dizzyMeterTransform->position() - frank.GetMouthPosition()).magnitude(), 0.05f);
    EXPECT_TRUE(FaceIs(frank, "Exale"));
    // Counted from the opening at 0.3 s, this is 0.02 + 1.1 + 1.3 = 2.42 s and the display is
    // still empty. The 0.15 s that follow make it 2.57 s, just past the reading.
    world.StepSeconds(1.3);  // 2.4 s after the device opened
    EXPECT_EQ(meter.ReadOut(), "");
    world.StepSeconds(0.15);
    EXPECT_EQ(meter.ReadOut(), Text(289)) << "red for the drunk passenger, about 2.5 s after the device opened";
    EXPECT_TRUE(meter.dizzyMeterAnimator->GetCurrentAnimatorStateInfo(0).IsName("ToRed"));
    EXPECT_FALSE(ui->ButtonsShown());
    // One more second lets the ToRed transition settle into Red and brings the buttons, which must
    // not be there while the colour is still changing.
    world.StepSeconds(1.0);
    EXPECT_TRUE(meter.dizzyMeterAnimator->GetCurrentAnimatorStateInfo(0).IsName("Red"));
    EXPECT_TRUE(ui->ButtonsShown());
    EXPECT_EQ(m.talkBubble->Text(), Text(frank.talkID));

    // The next passenger's device appears at once: the pop-in played for the first one only.
    Decide(false);
    ASSERT_TRUE(world.StepUntil([&] { return meter.Shown(); }, 300));
    // Checked in the first step that shows the device, so any pop-in for this passenger would be
    // caught with a scale below 1.
    EXPECT_FLOAT_EQ(meter.dizzyMeter->transform().localScale().x, 1.0f);
}

TEST_F(AirportLevelTest, TwoWrongDecisionsFailAtTheSecondWithTheTitleOfTheDecidingPassenger) {
    struct Case {
        int32_t counter;
        bool firstArrest;
        bool secondArrest;
        FailNewsTitle title;
    };
    // Day 0: drunk Frank let go, sober Helen arrested. Day 1: sober Nadia arrested, drunk Gorbleton let go.
    for (const Case c : {Case{0, false, true, FailNewsTitle::Alcohol}, Case{1, true, false, FailNewsTitle::Innocent}}) {
        SCOPED_TRACE(c.counter);
        AirPortManager& m = Enter(c.counter);
        StartAndWaitForButtons();
        // The first mistake must leave the level running with the next passenger's buttons up.
        // Only the second one may end it.
        Decide(c.firstArrest);
        ASSERT_FALSE(m.ResultRequested());
        ASSERT_TRUE(ui->ButtonsShown());
        // A plain Tap instead of Decide, so that the result is checked straight after the press
        // with no further waiting in between.
        Tap(c.secondArrest ? "ArrestButton" : "LetGoButton");
        EXPECT_TRUE(m.ResultRequested()) << "the second wrong decision ends the level at once";
        // The counter moves with the deciding press, well before the panel opens. The check after
        // the continue button then shows that it was counted once.
        EXPECT_EQ(DataModel::AirportDizzyMeter().Value(), c.counter + 1);
        EXPECT_EQ(ui->failRate, 2);
        world.StepSeconds(3.8);
        EXPECT_FALSE(Shown(kFail)) << "the panel waits 4 s";
        ASSERT_TRUE(world.StepUntil([&] { return Shown(kFail); }, 120));
        // The title follows the second decision: arresting sober Helen expects Alcohol, releasing
        // drunk Gorbleton expects Innocent. Each title has a list of texts, so the headline may
        // match any entry of its list.
        const std::vector<int32_t>* ids = c.title == FailNewsTitle::Alcohol ? &fail->alcoholLocalID : &fail->innocentLocalID;
        ASSERT_FALSE(ids->empty());
        bool matches = false;
        for (int32_t id : *ids) matches = matches || Headline() == Text(id);
        EXPECT_TRUE(matches) << Headline();
        TapPath(kContinue);
        world.StepSeconds(2.0);
        EXPECT_EQ(DataModel::AirportDizzyMeter().Value(), c.counter + 1) << "the continue adds nothing";
    }
}

TEST_F(AirportLevelTest, RightWrongRightSucceedsInFullAndSoberReadsGreenForDrunkNessTwo) {
    AirPortManager& m = Enter(0);
    StartAndWaitForButtons();
    Decide(true);  // drunk Frank
    Decide(true);  // sober Helen: wrong
    ASSERT_EQ(Passenger(2).drunkNess, 2);
    // Decide has already waited for the third passenger's buttons, so the display now holds his
    // reading and not Helen's.
    EXPECT_EQ(m.dizzyMeter->ReadOut(), Text(290)) << "a drunkNess of 2 reads sober";
    // The three ticks show the three states: 0 for the right decision on Frank, 1 for the wrong
    // one on Helen, 2 for the passenger still undecided.
    EXPECT_EQ(ui->TickState(0), 0);
    EXPECT_EQ(ui->TickState(1), 1);
    EXPECT_EQ(ui->TickState(2), 2);
    Decide(false);
    EXPECT_TRUE(m.ResultRequested());
    // Two right and one wrong is still a success, and the third decision ends the level although a
    // fourth passenger stands in the queue.
    EXPECT_EQ(ui->succcessRate, 2);
    EXPECT_EQ(ui->failRate, 1);
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 300));
    EXPECT_EQ(DataModel::AirportDizzyMeter().Value(), 1);
    EXPECT_FALSE(Passenger(3).gameObject().activeInHierarchy() && Passenger(3).GetQueuePosition() == 0)
        << "the fourth passenger is never tested";
}

TEST_F(AirportLevelTest, TakedownsGoInTurnFromTheFirstOfEachLoadAndOnlyADrunkWantedArrestReports) {
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        // A fresh list of zeros for each load; otherwise the capture from the first load would
        // still stand at index 7 and break the zero check after Nadia's arrest.
        DataModel::WantedPersonCaptured().SetValue(std::make_shared<std::vector<int32_t>>(9, 0));
        AirPortManager& m = Enter(1);  // Nadia sober, Gorbleton drunk and wanted, Walter drunk
        auto& takedowns = *m.airportArrestAnimationController;
        StartAndWaitForButtons();
        const std::string expected[3] = {"triple jump", "flying knee", "flying kick"};
        for (int i = 0; i < 3; ++i) {
            // The wanted capture popup covers the panel after the second arrest; the decision is the subject here.
            ui->OnArrestButtonClick();
            EXPECT_EQ(std::string(takedowns.Playing()), expected[i]);
            // The counter is already one ahead of the takedown now playing. The second load
            // expects the triple jump first again, so the count must not survive a load.
            EXPECT_EQ(m.arrestAnimationCounter, i + 1);
            if (i == 0) {
                EXPECT_EQ(DataModel::WantedPersonCaptured().Item(7), 0) << "a sober arrest reports nothing";
            }
            if (i == 1) {
                EXPECT_EQ(DataModel::WantedPersonCaptured().Item(7), 1) << "the drunk wanted arrest reports";
            }
            world.StepUntil([&] { return ui->ButtonsShown() || m.ResultRequested(); }, 1200);
        }
        EXPECT_TRUE(m.ResultRequested());
        ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 600));
        TapPath(kNext);
        world.StepSeconds(1.0);
    }
    // Letting the wanted passenger go reports nothing.
    DataModel::WantedPersonCaptured().SetValue(std::make_shared<std::vector<int32_t>>(9, 0));
    Enter(1);
    StartAndWaitForButtons();
    // Nadia's release is right and Gorbleton's is wrong, so the wanted passenger has been decided
    // without the level failing.
    Decide(false);
    Decide(false);
    EXPECT_EQ(DataModel::WantedPersonCaptured().Item(7), 0);
}

TEST_F(AirportLevelTest, ASecondPressWhileTheInterstitialShowsDecidesOnceAndTheLevelEndsOnce) {
    AirPortManager& m = Enter(0);
    StartAndWaitForButtons();
    // These settings together make an interstitial due at the next decision: a level past the
    // start level, in-level ads on, an ad ready and the last one an hour ago.
    DataModel::CurrentLevel().SetValue(20);
    DataModel::InLevelAds().SetValue(1);
    DataModel::AdsStartsFrom().SetValue(0);
    ads->interstitialReady = true;
    ZeltaSDK::AdManager::SetLastInterstitial(engine::DateTime::Now().AddSeconds(-3600));
    ui->OnLetGoButtonClick();
    ASSERT_TRUE(ads->InterstitialOnScreen());
    // Both buttons are pressed again while the first decision waits for the ad. A repeated release
    // would raise failRate to 2, and the arrest of drunk Frank would count as a success, so both
    // counters are checked.
    ui->OnLetGoButtonClick();
    ui->OnArrestButtonClick();
    ads->CloseInterstitial();
    world.Step();
    EXPECT_EQ(ui->failRate, 1) << "one decision for Frank";
    EXPECT_EQ(ui->succcessRate, 0);
    // Two wrong ends the level; a late step asking again changes nothing.
    ASSERT_TRUE(world.StepUntil([&] { return ui->ButtonsShown(); }, 1200));
    ui->OnArrestButtonClick();
    // Whether a second interstitial comes up is left open; if it does, the decision waits until it
    // is closed.
    if (ads->InterstitialOnScreen()) ads->CloseInterstitial();
    world.Step();
    ASSERT_TRUE(m.ResultRequested());
    // Asks for a success after the failure was requested. The first request has to win: the
    // counter stays at 1 and the fail panel is the one that opens.
    m.EndGame(true, 0);
    EXPECT_EQ(DataModel::AirportDizzyMeter().Value(), 1);
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kFail); }, 600));
    EXPECT_FALSE(Shown(kSuccess));
}

}  // namespace
}  // namespace airport_test
