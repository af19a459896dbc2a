// The border check played in the real scene: the queue from the stage, the narrator's wait, the
// cards, the let-go flow to the quota end, the priced tools, the failed searches and the walk's find
// window and ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/culture/CultureInfo.h"
#include "engine/text/TextCase.h"
#include "flow/levels/PoliceRadioFeedback.h"
#include "engine/ui/UIText.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/ScenePaths.h"
#include "flow/currency/MoneyRVChanger.h"
#include "flow/currency/ResourceManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/narrator/CaptainController.h"
#include "minigames/checkpoint/BorderUI.h"
#include "minigames/checkpoint/border/BorderCarManager.h"
#include "minigames/checkpoint/border/BorderCheckController.h"
#include "minigames/checkpoint/border/BorderScene.h"
#include "minigames/checkpoint/border/CarComingEvent.h"
#include "minigames/checkpoint/border/DogRotater.h"
#include "services/ads/AdManager.h"

namespace border_test {
namespace {

using Tool = DogRotater::SearchTool;
using Type = BorderCheckController::AracTipi;
using ZeltaSDK::DataModel;

// Enter loads the border scene at a chosen stage and refreshes three pointers, to the controller,
// its car manager and the walk, which the other helpers use. A test then either releases cars
// through LetGo or picks a tool with Search and moves the walk with Hold. Both routes end in the
// car manager, which brings the next car or requests the result, and most checks read its state or
// the visibility of UI objects by path. Stage data and car models are changed on the live
// controller, so such a change lasts only until the next Enter.
class BorderCheckLevelTest : public result_panels_test::ResultPanelsTest {
protected:
    static constexpr const char* kScene = Border::BorderScene::kSceneName;

    BorderCheckLevelTest() {
        engine::SceneRegistry::Register(kScene, Border::BorderScene::Build);
        world.StepSeconds(1.0);
    }

    // Loads a border level at the counter and waits until its first car shows its cards.
    BorderCheckController& Enter(int32_t counter, bool waitForCar = true) {
        // The level before goes first, as the result flow would take it.
        if (controller) {
            // Unloading first also keeps the singleton lookup below from meeting the previous
            // level's controller.
            LevelManager::instance()->UnloadLevel();
            world.StepSeconds(0.5);
        }
        // The counter selects the stage and so has to be set before the load. An order filled with
        // 2 gives the border level at each index below 60.
        DataModel::BorderCheckNumber().SetValue(counter);
        LevelManager::instance()->levelOrder = std::vector<int32_t>(60, 2);
        transition->Show(Transition::LoadType::Load, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        controller = BorderCheckController::instance();
        if (!controller) throw std::runtime_error("the border level did not load");
        cars = controller->carManager.Get();
        walk = cars->dogRotater.Get();
        if (waitForCar) WaitForCar();
        return *controller;
    }

    // The ASSERT sits in a void helper because Enter returns a reference and cannot hold one. 600
    // steps bound the wait, so a car that never arrives fails the test instead of hanging it.
    void WaitForCar() { ASSERT_TRUE(world.StepUntil([&] { return cars->CarWaiting(); }, 600)) << "no car at the barrier"; }

    void Tap(const std::string& path) {
        const std::string full = "BorderUI/" + path;
        scene_paths::TapAt(world, scene_paths::FindInScene(kScene, full), full);
    }
    // Asks for visibility through all parents, so an active object under a hidden panel counts as
    // not shown. A path that finds nothing also gives false, so paths in negative checks must be
    // spelled exactly.
    bool ShownInLevel(const std::string& path) const {
        auto* target = scene_paths::FindInScene(kScene, "BorderUI/" + path);
        return target && target->activeInHierarchy();
    }
    std::string LevelText(const std::string& path) const {
        auto* target = scene_paths::FindInScene(kScene, "BorderUI/" + path);
        auto* text = target ? target->GetComponent<engine::UIText>() : nullptr;
        return text ? text->text() : "<no text>";
    }

    // The finger held for `seconds`, then lifted.
    void Hold(double seconds) {
        engine::Input::PressPointer({540, 900});
        world.StepSeconds(seconds);
        engine::Input::ReleasePointer();
        // One step after lifting lets the walk see the release before the test goes on.
        world.Step();
    }
    // A tool chosen from the panel, and the walk's camera in place.
    void Search(const std::string& toolButton) {
        // After a failed search the tool panel is already open and the bottom buttons are gone, so
        // the search button is tapped only when it is there.
        if (ShownInLevel("BottomButtons")) Tap("BottomButtons/SearchButton");
        Tap("ToolPanel/" + toolButton);
        world.StepSeconds(1.1);
    }
    // The number of cars already passed is also the index of the car now at the barrier. Once the
    // last car has gone, at() throws.
    Type CarType() const { return cars->Queue().at(static_cast<size_t>(cars->PassingCarCount())).aracTipi; }
    void LetGo() {
        Tap("BottomButtons/LetGoButton");
        // Ends with the next car at the barrier or, after the last one, with the result request.
        // Callers check which of the two they got.
        world.StepUntil([&] { return cars->CarWaiting() || cars->ResultRequested(); }, 600);
    }

    BorderCheckController* controller = nullptr;
    BorderCarManager* cars = nullptr;
    DogRotater* walk = nullptr;
};

TEST_F(BorderCheckLevelTest, TheQueueFollowsTheStageAndEveryCarOfTheSuspectTypeIsTheSuspect) {
    struct Case {
        int32_t counter;
        std::vector<Type> queue;
        std::vector<bool> suspect;
    };
    // At counter 1 the suspect type is the minivan, which comes second and fourth, so both
    // arrivals must be marked. At counter 3 it is the hatchback, first and last.
    const Case cases[] = {
        {1, {Type::Sedan, Type::Minivan, Type::Cargo, Type::Minivan}, {false, true, false, true}},
        {3, {Type::Hatchback, Type::Stationwagon, Type::LuxuryCar, Type::Hatchback}, {true, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        Enter(c.counter);
        ASSERT_EQ(cars->Queue().size(), c.queue.size());
        for (size_t i = 0; i < c.queue.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(CarType(), c.queue[i]);
            EXPECT_EQ(cars->IsThisCarSelected(), c.suspect[i]);
            EXPECT_EQ(ShownInLevel("SuspectMarker"), c.suspect[i]);
            // The car must stand at its own model's stop position, as each model has its own
            // stopPosZ.
            EXPECT_NEAR(controller->GetCar(c.queue[i])->obj->transform().localPosition().z, controller->GetCar(c.queue[i])->stopPosZ, 1e-4f);
            if (i + 1 < c.queue.size()) LetGo();
        }
        LetGo();
        EXPECT_TRUE(cars->ResultRequested());
        // Lets the result panel, which waits 2 s, come up before the next case unloads the level.
        world.StepSeconds(3.0);
    }
}

TEST_F(BorderCheckLevelTest, QueueCarsTheLevelCannotShowAreLeftOutAndTheQuotaShrinksToTheQueue) {
    BorderCheckController& level = Enter(1, false);
    world.StepSeconds(0.5);
    // The cargo van loses its model: its place in the queue goes, with an error naming it.
    for (auto& car : level.borderCars)
        if (car.aracTipi == Type::Cargo) car.obj = {};
    // Cleared so that the message found below can only come from the second initialisation.
    world.logs().Clear();
    // Builds the queue again from the changed models. Sedan, Minivan, Cargo, Minivan loses its
    // third entry and leaves three cars. With the quota still at 4 the level could never reach its
    // end, so the quota has to follow.
    level.OnLevelInit();
    EXPECT_TRUE(world.logs().Contains("Cargo"));
    ASSERT_EQ(cars->Queue().size(), 3u);
    EXPECT_EQ(cars->Quota(), 3) << "the quota of 4 shrinks to the queue";
    WaitForCar();
    for (int i = 0; i < 3; ++i) LetGo();
    EXPECT_TRUE(cars->ResultRequested());
}

TEST_F(BorderCheckLevelTest, AModelComingAgainRightAfterItDroveOffStaysAtTheBarrier) {
    BorderCheckController& level = Enter(1, false);
    world.StepSeconds(0.5);
    // The minivan twice in a row: the same model leaves and comes back within its 2 s drive-off.
    level.checkStages[1].gelenAraclar = {Type::Minivan, Type::Minivan, Type::Sedan, Type::Cargo};
    // Initialising again makes the queue take the edited stage; index 1 is the stage of counter 1.
    level.OnLevelInit();
    WaitForCar();
    LetGo();
    // Both arrivals use this one scene object. A hide left over from the first drive-off would
    // therefore switch off the car that is now waiting.
    engine::GameObject& minivan = *level.GetCar(Type::Minivan)->obj;
    world.StepSeconds(1.0);
    EXPECT_TRUE(minivan.activeSelf()) << "the first drive-off's hide leaves the second arrival alone";
    EXPECT_NEAR(minivan.transform().localPosition().z, level.GetCar(Type::Minivan)->stopPosZ, 1e-4f);
    EXPECT_TRUE(cars->CarWaiting());
}

TEST_F(BorderCheckLevelTest, TheArrivalLightsTheWarningAndTheFallingBarBringsTheDogAndTheHint) {
    BorderCheckController& level = Enter(1);
    auto* barrier = scene_paths::FindInScene(kScene, "Level_BorderCheck/Barrier");
    ASSERT_TRUE(barrier);
    auto* events = barrier->GetComponent<CarComingEvent>();
    ASSERT_TRUE(events);
    EXPECT_TRUE(events->warningImg->activeSelf()) << "the barrier's closing clip lights the warning";
    EXPECT_FALSE(level.dogParent->activeSelf());
    // The same clip drops the bar as the car stops; 2 s later the light goes out and the dog comes.
    world.StepSeconds(1.9);
    // 1.9 s and then 0.2 s bracket the 2 s delay: the light is still on before it and out at 2.1
    // s, when the dog appears.
    EXPECT_TRUE(events->warningImg->activeSelf());
    world.StepSeconds(0.2);
    EXPECT_FALSE(events->warningImg->activeSelf());
    EXPECT_TRUE(level.dogParent->activeSelf());
    // The hint is raised, but stays off the waiting car's cards until a walk begins.
    EXPECT_TRUE(BorderUI::instance()->swipeTutorial->activeSelf());
    EXPECT_TRUE(ShownInLevel("InfoCards"));
    // The check above reads only the object's own switch, while this one needs the parents active
    // too. That is how a hint can be raised and still be off the screen.
    EXPECT_FALSE(ShownInLevel("WalkHud/HoldToWalk"));
    // Enabling the receiver again stops a fall still under way.
    level.dogParent->SetActive(false);
    events->FallStick();
    // Switching the receiver off and on must drop the delayed end of the fall. The 2.5 s wait runs
    // past the 2 s delay, so a fall that survived would have brought the dog back.
    events->SetEnabled(false);
    events->SetEnabled(true);
    world.StepSeconds(2.5);
    EXPECT_FALSE(level.dogParent->activeSelf());
}

TEST_F(BorderCheckLevelTest, TheFirstLevelWaitsForTheNarratorAndEveryCarShowsExactlyOneOddCard) {
    auto* captain = CaptainController::instance();
    ASSERT_TRUE(captain);
    // The border level's introduction not heard yet: the narrator speaks once the level is in.
    auto heard = std::make_shared<std::vector<bool>>(14, true);
    (*heard)[2] = false;
    DataModel::IsCaptainShowedLevels().SetValue(heard);
    // Entered without waiting for a car, because the first one is held back until the narrator has
    // finished.
    Enter(0, false);
    ASSERT_TRUE(captain->captainInUse);
    world.StepSeconds(2.0);
    EXPECT_FALSE(cars->CarWaiting()) << "the first car waits while the narrator speaks";
    // Clearing the flag by hand stands for the end of the speech and releases the first car.
    captain->captainInUse = false;
    WaitForCar();
    for (int car = 0; car < 4; ++car) {
        SCOPED_TRACE(car);
        int positive = 0;
        for (const auto& card : cars->Cards()) positive += card.isPositive;
        ASSERT_EQ(cars->Cards().size(), 3u);
        // Of three cards exactly one goes against the car: the suspect has one positive card and
        // two negative ones, an innocent car two positive and one negative.
        EXPECT_EQ(positive, cars->IsThisCarSelected() ? 1 : 2);
        // On the first level the suspect car also points at the search button.
        EXPECT_EQ(ShownInLevel("BottomButtons/SearchButton/HandTutorial"), cars->IsThisCarSelected());
        // The fourth car is not released, since that would reach the quota and request the result.
        if (car < 3) LetGo();
    }
}

TEST_F(BorderCheckLevelTest, LaterLevelsShowAtMostOneOddCardPerCar) {
    Enter(1);
    for (int car = 0; car < 4; ++car) {
        int odd = 0;
        // A card is odd when isPositive equals the suspect flag: a positive card on the suspect or
        // a negative one on an innocent car. No odd card at all is also allowed here, unlike on
        // the first level.
        for (const auto& card : cars->Cards()) odd += card.isPositive == cars->IsThisCarSelected();
        EXPECT_LE(odd, 1) << car;
        EXPECT_FALSE(ShownInLevel("BottomButtons/SearchButton/HandTutorial"));
        if (car < 3) LetGo();
    }
}

TEST_F(BorderCheckLevelTest, EveryCarLetGoEndsAtTheQuotaWithTheLowestSuccessTwoSecondsLater) {
    // These three values and the ready ad below make an interstitial due when the first car is let
    // go.
    DataModel::CurrentLevel().SetValue(14);
    DataModel::InLevelAds().SetValue(1);
    DataModel::AdsStartsFrom().SetValue(0);
    Enter(0);
    // A second press while the interstitial plays must not let the next car go too.
    ads->interstitialReady = true;
    ZeltaSDK::AdManager::SetLastInterstitial(engine::DateTime::Now().AddSeconds(-3600));
    Tap("BottomButtons/LetGoButton");
    ASSERT_TRUE(ads->InterstitialOnScreen());
    EXPECT_NE(controller->LevelStatusLine().find("car 1/4 Hatchback at the barrier, let go after the ad"), std::string::npos)
        << controller->LevelStatusLine();
    // Both ways of letting a car go are called while the first decision waits for the ad. If
    // either were queued as well, the passing count would be more than 1 after the ad closes.
    cars->OnLetGoClick();
    cars->OnSearchLetGoClick();
    ads->CloseInterstitial();
    world.Step();
    WaitForCar();
    EXPECT_EQ(cars->PassingCarCount(), 1) << "one car per decision";
    for (int i = 0; i < 3; ++i) {
        // An ad may come up before or after any of these presses. Closing it on both sides keeps
        // it from covering the button or holding back the decision.
        if (ads->InterstitialOnScreen()) ads->CloseInterstitial();
        Tap("BottomButtons/LetGoButton");
        if (ads->InterstitialOnScreen()) ads->CloseInterstitial();
        world.StepUntil([&] { return cars->CarWaiting() || cars->ResultRequested(); }, 600);
    }
    ASSERT_TRUE(cars->ResultRequested());
    EXPECT_TRUE(ShownInLevel("DailyQuota"));
    // 0.1 is the floor of the success value, and reaching the quota by releases alone gives
    // exactly that.
    EXPECT_FLOAT_EQ(controller->GameSuccessPercentage(), 0.1f);
    world.StepSeconds(1.9);
    EXPECT_FALSE(Shown(kSuccess)) << "the panel waits 2 s";
    world.StepSeconds(0.5);
    EXPECT_TRUE(Shown(kSuccess));
    EXPECT_EQ(DataModel::BorderCheckNumber().Value(), 0) << "the quota end replays the same stage";
}

TEST_F(BorderCheckLevelTest, ThePricedToolsFollowTheLockTheFreeUseGoldAndTheVideo) {
    // The shipped locks: the detector from level 4, the dog from level 6.
    auto map = std::make_shared<ZeltaSDK::RemoteConfigResponse::ConfigMap>();
    map->emplace("lockvidBtn_enabled",
                 sdk::remoteconfig::ConfigValue(R"([{"btnName":"detector","leveltoActive":4},{"btnName":"dog","leveltoActive":6}])",
                                                sdk::remoteconfig::ValueSource::RemoteValue));
    ZeltaSDK::RemoteConfigResponse response;
    response.remoteConfig = map;
    response.isSuccess = true;
    game->SetFirebaseRemoteConfigDatas(response);
    world.StepSeconds(1.0);
    // The locks below depend on this data having been applied, so the test stops here if the dog's
    // button state is missing.
    ASSERT_TRUE(game->GetVideoButtonState(GameManager::VID_DOG));
    struct Case {
        const char* what;
        int32_t currentLevel;  // the remote locks: detector from 4, dog from 6
        bool free;
        int32_t gold;
        bool videoReady, videoCompletes;
        bool walks;
        int32_t goldAfter;
        bool toast;
    };
    // Each row closes the ways before it: the free use leaves the gold alone, gold pays 300 - 250
    // = 50, and with only 10 gold the video is what remains. A video closed early gives no walk
    // and a toast, and costs nothing.
    const Case cases[] = {
        {"locked", 3, false, 300, false, false, false, 300, false},
        {"a free use", 14, true, 300, false, false, true, 300, false},
        {"gold", 14, false, 300, false, false, true, 50, false},  // the shipped price is 250
        {"a video watched", 14, false, 10, true, true, true, 10, false},
        {"a video closed early", 14, false, 10, true, false, false, 10, true},
    };
    for (const char* button : {"DetectorButton", "DogButton"}) {
        const auto reward = std::string(button) == "DetectorButton" ? DailyReward::RewardType::Detector : DailyReward::RewardType::DogSearch;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(button) + ": " + c.what);
            DataModel::CurrentLevel().SetValue(c.currentLevel);
            game->SetButtonState(reward, c.free);
            // SetGoldCount takes the change and not the new total, so the difference is passed.
            // After the gold row leaves 50, the next row's 10 is reached with -40.
            ResourceManager::SetGoldCount(c.gold - ResourceManager::GetGoldCount(), "test");
            Enter(1);
            auto* ui = BorderUI::instance();
            ASSERT_TRUE(ui);
            // Level 3 lies below both thresholds and level 14 above both, so the first row alone
            // is locked for either tool.
            const bool locked = c.currentLevel < (reward == DailyReward::RewardType::Detector ? 4 : 6);
            const std::string lockText = LevelText(std::string("ToolPanel/") + button + "/Lock/Level");
            EXPECT_EQ(scene_paths::FindInScene(kScene, std::string("BorderUI/ToolPanel/") + button + "/Lock")->activeSelf(), locked);
            if (locked) {
                // The label is one higher than the configured level: 4 reads Lvl.5 and 6 reads
                // Lvl.7.
                EXPECT_EQ(lockText, reward == DailyReward::RewardType::Detector ? "Lvl.5" : "Lvl.7");
            }
            auto& mat = reward == DailyReward::RewardType::Detector ? ui->detectorMat : ui->dogMat;
            EXPECT_FLOAT_EQ(mat->GetFloat("_GrayscaleAmount"), locked ? 1.0f : 0.0f);
            ads->rewardedReady = c.videoReady;
            Tap("BottomButtons/SearchButton");
            Tap(std::string("ToolPanel/") + button);
            const auto& badge = reward == DailyReward::RewardType::Detector ? ui->detectorVidObj : ui->dogVidObj;
            if (!locked) {
                EXPECT_TRUE(badge->activeSelf()) << "the badge at once, before any answer";
            }
            if (c.videoReady) {
                ASSERT_TRUE(ads->RewardedOnScreen());
                // A second tap while the video plays must not start another one. The count holds
                // for this case alone because the recorded calls are cleared at the end of each
                // case.
                Tap(std::string("ToolPanel/") + button);
                EXPECT_EQ(ads->Count("ShowRewarded"), 1) << "one video per purchase";
                ads->CloseRewarded(c.videoCompletes);
                world.Step();
            }
            EXPECT_EQ(walk->gameObject().activeSelf(), c.walks);
            EXPECT_EQ(ResourceManager::GetGoldCount(), c.goldAfter);
            // Holds in each row: where the case granted a free use it has been spent, and in the
            // others there was none.
            EXPECT_FALSE(game->GetButtonState(reward)) << "a free use is spent once used";
            if (c.toast) {
                EXPECT_EQ(LastToast(), Text(746));
            }
            ads->calls.clear();
        }
    }
}

TEST_F(BorderCheckLevelTest, FailedSearchesTakeAQuarterEachDownToTheFloorAndTheToolPanelComesBack) {
    DataModel::CurrentLevel().SetValue(14);
    Enter(1);  // the first car, a sedan, is innocent
    // Each failure takes 0.25 from 1.0: 0.75, 0.5, 0.25. The fourth would reach 0 and is held at
    // 0.1, and the fifth changes nothing.
    const float expected[] = {0.75f, 0.5f, 0.25f, 0.1f, 0.1f};
    for (float e : expected) {
        cars->SetNothingFound(false);
        EXPECT_FLOAT_EQ(controller->GameSuccessPercentage(), e);
        // Waits out the 2 s follow-up of a failed search before the next one is reported.
        world.StepSeconds(2.1);
    }
    // A walk on the innocent car: 710 with the negative tone, the try-again banner, then the panel.
    Enter(1);
    Search("MirrorButton");
    EXPECT_TRUE(ShownInLevel("WalkHud/HoldToWalk"));
    // An empty walk ends after about 8.2 s of holding, so 8.4 s reaches its end with a little to
    // spare.
    Hold(8.4);
    EXPECT_TRUE(ShownInLevel("NothingFound/TryAnother"));
    EXPECT_FALSE(ShownInLevel("NothingFound/Clean"));
    // The level was loaded again, so the value starts from 1.0 and this one failure gives 0.75.
    EXPECT_FLOAT_EQ(controller->GameSuccessPercentage(), 0.75f);
    world.StepSeconds(2.1);
    EXPECT_TRUE(ShownInLevel("ToolPanel"));
    // A tool counts as used for the car it was tried on, which is why the second tap on the mirror
    // leaves the panel open and starts no walk.
    EXPECT_FALSE(cars->ToolAvailable(Tool::SearchMirror));
    // The mirror again on the same car: only the click.
    Tap("ToolPanel/MirrorButton");
    EXPECT_TRUE(ShownInLevel("ToolPanel"));
    // After the detector, which cannot find the sedan's hiding place either, the car is let go.
    ResourceManager::SetGoldCount(300 - ResourceManager::GetGoldCount(), "test");
    // Bought with gold: the 300 set above covers the price of 250.
    Tap("ToolPanel/DetectorButton");
    world.StepSeconds(1.1);
    Hold(8.4);
    EXPECT_TRUE(ShownInLevel("NothingFound/Clean")) << "after the detector the car counts as clean";
    world.StepSeconds(2.1);
    EXPECT_FALSE(walk->gameObject().activeSelf());
    ASSERT_TRUE(world.StepUntil([&] { return cars->PassingCarCount() == 1 && cars->CarWaiting(); }, 600)) << "the clean car is let go";
}

TEST_F(BorderCheckLevelTest, TheSuspectWithAToolThatCannotFindWarnsAndAfterTheDogItIsLetGo) {
    DataModel::CurrentLevel().SetValue(14);
    ResourceManager::SetGoldCount(300 - ResourceManager::GetGoldCount(), "test");
    Enter(1);
    LetGo();  // the minivan, the suspect, hides bullets that only the flashlight and the detector find
    ASSERT_TRUE(cars->IsThisCarSelected());
    // Reads the label anew at each call, so one lambda serves for the checks after both walks.
    const auto radio = [&] { return game->policeRadio->feedbackText->text(); };
    // The radio shows its text in capitals, so the expected string goes through the same
    // conversion, with a fixed culture to keep the result independent of the machine's locale.
    const std::string warning = engine::TextCase::ToUpper(Text(709), engine::CultureInfo::EnUS());
    Search("MirrorButton");
    Hold(8.4);
    EXPECT_FLOAT_EQ(controller->GameSuccessPercentage(), 0.75f);
    EXPECT_TRUE(ShownInLevel("NothingFound/TryAnother"));
    EXPECT_EQ(radio(), warning);
    // Reaching the end on the suspect car must not count as a find when the tool cannot detect the
    // item.
    EXPECT_FALSE(walk->Found());
    world.StepSeconds(2.1);
    // The dog cannot find bullets either: after it the suspect is let go, with negative feedback,
    // and the level goes on with the next car.
    game->SetButtonState(DailyReward::RewardType::DogSearch, true);
    Tap("ToolPanel/DogButton");
    world.StepSeconds(1.1);
    Hold(8.4);
    EXPECT_EQ(radio(), warning);
    // Two failed searches on the same car: 1.0 - 2 * 0.25. The release that follows takes nothing
    // more.
    EXPECT_FLOAT_EQ(controller->GameSuccessPercentage(), 0.5f);
    EXPECT_TRUE(ShownInLevel("NothingFound/Clean"));
    world.StepSeconds(2.1);
    EXPECT_EQ(game->policeRadio->feedback, RadioFeedback::Negative) << "the suspect let go";
    ASSERT_TRUE(world.StepUntil([&] { return cars->PassingCarCount() == 2 && cars->CarWaiting(); }, 600));
    EXPECT_FALSE(cars->IsThisCarSelected());
    EXPECT_FLOAT_EQ(controller->GameSuccessPercentage(), 0.5f) << "letting the suspect go changes nothing else";
}

TEST_F(BorderCheckLevelTest, TheWalkFindsInsideTheWindowOfItsCycleAndEndsAtEitherEnd) {
    // The find window: every held frame tests the walk's place on its 15-unit cycle.
    struct Case {
        float stop;
    };
    // 6 and 12 lie well inside the cycle, while 0.1 and 14.9 sit beside the point where 15 wraps
    // to 0. There the window reaches over the seam and a plain difference would miss it.
    for (const Case c : {Case{6.0f}, Case{0.1f}, Case{14.9f}, Case{12.0f}}) {
        SCOPED_TRACE(c.stop);
        BorderCheckController& level = Enter(0);
        LetGo();  // the sedan, found by the mirror
        // The stop point is replaced after the load and before the walk starts, so each case tests
        // its own place with the same car and tool.
        level.checkStages[0].item.dogStopPoint = c.stop;
        Search("MirrorButton");
        engine::Input::PressPointer({540, 900});
        ASSERT_TRUE(world.StepUntil([&] { return walk->Found(); }, 60 * 8)) << "found within one cycle";
        engine::Input::ReleasePointer();
        const float m = DogRotater::CyclePosition(walk->distanceTravelled);
        // Distance around the cycle, taking the shorter way. For a position of 14.9 and a stop of
        // 0.1 the plain difference is 14.8, and 15 - 14.8 gives the true 0.2.
        const float off = std::min(std::fabs(m - c.stop), DogRotater::kCycle - std::fabs(m - c.stop));
        EXPECT_LE(off, DogRotater::kFindWindow + 1e-4f);
        EXPECT_TRUE(walk->glowOrb->activeSelf());
        EXPECT_TRUE(walk->unlem->gameObject().activeSelf());
        // The find only raises the orb and the mark at first. The stage, with its own field of
        // view, follows 2 s later and puts the walk away.
        EXPECT_FALSE(controller->StageStarted());
        world.StepSeconds(2.1);
        EXPECT_TRUE(controller->StageStarted()) << "the stage 2 s after the find";
        EXPECT_FLOAT_EQ(controller->levelCamera->fieldOfView(), level.checkStages[0].item.fieldOfView);
        EXPECT_FALSE(walk->gameObject().activeSelf());
    }

    // The ends on a car without a find: -22 after about 8.2 s of holding, a release pausing it.
    Enter(1);
    Search("MirrorButton");
    Hold(4.0);
    const float paused = walk->distanceTravelled;
    world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(walk->distanceTravelled, paused) << "the walk waits while the finger is up";
    // Holding time adds up across the pause: 4.0 + 4.1 = 8.1 s is just short of the end, and the
    // next 0.2 s makes 8.3 s, just past it.
    Hold(4.1);
    EXPECT_FALSE(ShownInLevel("NothingFound"));
    Hold(0.2);
    EXPECT_TRUE(ShownInLevel("NothingFound"));
    EXPECT_LE(walk->distanceTravelled, DogRotater::kEndBehind);
    world.StepSeconds(2.1);
    // Ahead of the start the walk ends at 11 (a path change can put it there).
    Search("FlashlightButton");
    walk->distanceTravelled = 11.0f;
    // One step with no finger down is enough, so the end is tested even while the walk is not
    // being moved.
    world.Step();
    EXPECT_TRUE(ShownInLevel("NothingFound"));
}

TEST_F(BorderCheckLevelTest, TheWalkPosesTheModelsAndRigsOfTheChosenTool) {
    // The selected character and dog are indices into the walk's model arrays, so the checks below
    // look at entry 8 and entry 3 and use police entry 0 as one that must stay hidden.
    DataModel::SelectedCharacter().SetValue(8);
    DataModel::SelectedDog().SetValue(3);
    DataModel::CurrentLevel().SetValue(14);
    Enter(1);
    struct Case {
        const char* button;
        Tool tool;
        float mirrorArm, lampArm;
        bool dog;
    };
    // Free uses let both priced tools start without gold or a video.
    game->SetButtonState(DailyReward::RewardType::Detector, true);
    game->SetButtonState(DailyReward::RewardType::DogSearch, true);
    // The dog shares the mirror's arm and head weights, so the two cases differ in the dog, its
    // rope and the mirror object, which may show for the mirror tool only.
    for (const Case c : {Case{"MirrorButton", Tool::SearchMirror, 1, 0, false}, Case{"DogButton", Tool::Dog, 1, 0, true}}) {
        SCOPED_TRACE(c.button);
        Search(c.button);
        EXPECT_EQ(walk->Tool(), c.tool);
        EXPECT_EQ(walk->policeAnimator.Get(), walk->policeAnimators[8].Get());
        EXPECT_TRUE(walk->policeAnimators[8]->gameObject().activeSelf());
        EXPECT_FALSE(walk->policeAnimators[0]->gameObject().activeSelf());
        EXPECT_EQ(walk->dogAnimators[3]->gameObject().activeSelf(), c.dog);
        EXPECT_EQ(walk->ropeum->activeSelf(), c.dog);
        EXPECT_FLOAT_EQ(walk->elAynasiRigs[8]->weight(), c.mirrorArm);
        EXPECT_FLOAT_EQ(walk->fenerRigs[8]->weight(), c.lampArm);
        EXPECT_FLOAT_EQ(walk->kafaRigs[8]->data().sourceObjects.GetWeight(0), c.mirrorArm);
        EXPECT_EQ(walk->elAynalari[8]->activeSelf(), c.tool == Tool::SearchMirror);
        // The walk is carried to its failed end and its 2 s follow-up so that the tool panel is
        // open again for the next case.
        Hold(8.4);
        world.StepSeconds(2.1);
    }
}

}  // namespace
}  // namespace border_test
