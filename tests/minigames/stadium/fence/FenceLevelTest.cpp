// The fence push played in the real scene from the main page: milestones and the end of a fence
// level, a time-up that keeps the distance, the fall on empty stamina, the extension offer, the
// timer, the upgrades, the milestone slots, the crowd and the officer's tint, and short tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/ScenePaths.h"
#include "flow/levels/LevelManager.h"
#include "minigames/stadium/fence/FenceCharacterController.h"
#include "minigames/stadium/fence/FenceExtraTimePopup.h"
#include "minigames/stadium/fence/FenceGameManager.h"
#include "minigames/stadium/fence/FenceLevelManager.h"
#include "minigames/stadium/fence/FencePushController.h"
#include "minigames/stadium/fence/FencePushData.h"
#include "minigames/stadium/fence/FenceScene.h"
#include "minigames/stadium/fence/FenceUIManager.h"

namespace fence_test {
namespace {

using namespace FenceLevel;
using result_panels_test::Balances;
using ZeltaSDK::DataModel;

// Plays the fence level through the main page's own transition and checks what a play leaves in
// the saved data, the panels and the scene. Enter loads the level and picks up the manager and its
// parts, Start begins the play, and the hold helpers keep the finger down for a number of frames.
// Distance, milestone index and level index live in FencePushData and carry over between plays, so
// tests may set them before Enter. To save time, tests also write distance, stamina or remaining
// time directly into the running level.
constexpr int32_t kFenceType = 12;
// The shipped push: 5 units a second at speed 1.
constexpr float kUnitsPerFrame = 5.0f / 60.0f;

class FenceLevelTest : public result_panels_test::ResultPanelsTest {
protected:
    static constexpr const char* kScene = FenceScene::kSceneName;

    FenceLevelTest() {
        engine::SceneRegistry::Register(kScene, FenceScene::Build);
        world.StepSeconds(1.0);
        // Starting from zero lets a later Read show exactly what the play paid.
        ZeroBalances();
    }
    // Lifts the finger in case a failed assertion ended the test in the middle of a hold.
    ~FenceLevelTest() override {
        engine::Input::ReleasePointer();
        world.Step();
    }

    // Enters the fence level from the main page, as the play button does, and waits at its start.
    FenceGameManager& Enter() {
        // Every entry is the fence type, so the transition still leads to the fence level after
        // earlier plays have raised the main level counter.
        LevelManager::instance()->levelOrder = std::vector<int32_t>(60, kFenceType);
        transition->Show(Transition::LoadType::Load, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        manager = FenceGameManager::instance();
        // Throws because ASSERT macros cannot be used in a function that returns a reference.
        if (!manager || !manager->gameObject().activeInHierarchy()) throw std::runtime_error("the fence level did not load");
        push = manager->pushController.Get();
        ui = manager->uiManager.Get();
        people = manager->characterController.Get();
        return *manager;
    }
    void Start() {
        ui->StartGame();
        world.Step();
    }
    // The finger held for `frames` frames, then lifted.
    void Hold(int frames) {
        engine::Input::PressPointer({540, 960});
        world.Step(frames);
        engine::Input::ReleasePointer();
        world.Step();
    }
    // Leaves the finger down, so a test can read the state before the release; Lift ends the hold.
    void HoldFrames(int frames) {
        engine::Input::PressPointer({540, 960});
        world.Step(frames);
    }
    void Lift() {
        engine::Input::ReleasePointer();
        world.Step();
    }
    // Unloads a level still loaded, as the level manager does before the next.
    void Leave() {
        // A play that ended may have unloaded the scene already, so the unload depends on it still
        // being there.
        if (engine::SceneManager::GetSceneByName(kScene)) LevelManager::instance()->UnloadLevel();
        world.Step(3);
    }
    bool SlotShown(size_t i) const { return ui->rewardParents[i]->gameObject().activeSelf(); }
    // Runs the timer out from the play.
    void RunOut() {
        // Less than one frame of 1/60 s, so the next update uses it up.
        manager->gameTime = 0.001f;
        world.Step(3);
    }

    // Held by reference: a play that ends unloads the level, and the manager with it.
    engine::Ref<FenceGameManager> manager;
    // These plain pointers belong to the loaded scene. Enter sets them again for each play, and
    // they must not be used once the level has unloaded.
    FencePushController* push = nullptr;
    FenceUIManager* ui = nullptr;
    FenceCharacterController* people = nullptr;
};

// ---- milestones and the end of a fence level --------------------------------------------------

TEST_F(FenceLevelTest, ANewPlayersFirstMilestoneIsAt50UnitsAndTheEndAt250) {
    Enter();
    EXPECT_FLOAT_EQ(push->targetDistance, 250.0f);
    // The labels read twice the pushed units: the milestone at 50 shows 100m and the end at 250
    // shows 500m.
    const char* meters[5] = {"100m", "200m", "300m", "400m", "500m"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(ui->meterInfo[i]->text(), meters[i]) << "slot " << i;
        EXPECT_TRUE(SlotShown(i)) << "slot " << i;
    }
    Start();
    // Just short of 50, then across it.
    push->pushedFenceAmount = 50.0f - 1.5f * kUnitsPerFrame;
    // The fence starts at 49.875. One frame adds 0.083 and reaches 49.958, still short; the second
    // hold reaches 50.042 and crosses the milestone.
    Hold(1);
    EXPECT_EQ(FencePushData::FenceThresholdIndex().Value(), 0);
    Hold(1);
    EXPECT_EQ(FencePushData::FenceThresholdIndex().Value(), 1);
    EXPECT_EQ(Read(), (Balances{0, 1, 0, 0})) << "milestone 0 of row 0 pays 1 diamond";
    // The distance is saved in whole units, so about 50.04 is stored as 50.
    EXPECT_EQ(FencePushData::FenceTravelledDistance().Value(), 50);
    world.StepSeconds(1.0);
    EXPECT_FALSE(SlotShown(0)) << "the paid slot flies off and hides";
    EXPECT_TRUE(SlotShown(1));
}

TEST_F(FenceLevelTest, PassingTheEndPaysTheLastMilestoneOfTheLevelAndNotTheNextLevelsFirst) {
    // One unit before the end of level 0, with the first four milestones already paid.
    FencePushData::FenceTravelledDistance().SetValue(249);
    FencePushData::FenceThresholdIndex().SetValue(4);
    Enter();
    EXPECT_FLOAT_EQ(push->pushedFenceAmount, 249.0f);
    Start();
    // Twelve frames make the missing unit; fourteen reach about 250.17 and leave no doubt about
    // rounding.
    HoldFrames(14);
    EXPECT_TRUE(manager->IsThatState(FenceGameState::Win));
    EXPECT_EQ(Read(), (Balances{0, 1, 0, 0})) << "element 4 of row 0: 1 diamond; row 1's 30 gold is not paid";
    // Finishing moves on to the next fence level and starts both distance and milestones from
    // zero.
    EXPECT_EQ(FencePushData::FenceCurrentLevelIndex().Value(), 1);
    EXPECT_EQ(FencePushData::FenceTravelledDistance().Value(), 0);
    EXPECT_EQ(FencePushData::FenceThresholdIndex().Value(), 0);
    Lift();
    // The success panel after 2 s; the next play is level 1 from 0 with all five slots.
    world.StepSeconds(2.5);
    EXPECT_TRUE(success->gameObject().activeInHierarchy());
    // This is the main level counter, which moves separately from the fence level index above.
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 1);
}

TEST_F(FenceLevelTest, ATimeUpKeepsTheDistanceAndThePaidMilestonesForTheNextPlay) {
    Enter();
    Start();
    // Two frames add 0.167, so the hold ends at 120.7. The jump skips over the milestones at 50
    // and 100, and both must still be paid.
    push->pushedFenceAmount = 120.7f - 2.0f * kUnitsPerFrame;
    Hold(2);
    EXPECT_NEAR(push->pushedFenceAmount, 120.7f, 1e-3f);
    RunOut();
    // With time gone the play first waits for an answer to the offer; declining it ends the play.
    ASSERT_TRUE(manager->IsThatState(FenceGameState::WaitingForExtension));
    manager->extraTimePopup->OnNoClicked();
    EXPECT_TRUE(manager->IsThatState(FenceGameState::Win));
    EXPECT_EQ(ui->deathInfo->text(), Text(FenceUIManager::kTimeUpText));
    // The fraction is dropped on saving, so the next play starts at 120.0 and not at 120.7.
    EXPECT_EQ(FencePushData::FenceTravelledDistance().Value(), 120);
    EXPECT_EQ(FencePushData::FenceThresholdIndex().Value(), 2) << "50 and 100 paid";
    EXPECT_EQ(FencePushData::FenceCurrentLevelIndex().Value(), 0);
    world.StepSeconds(2.5);
    ASSERT_TRUE(success->gameObject().activeInHierarchy()) << "a time-up is a success of the main level";
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 1);

    // Hidden by hand, since the test starts the next play itself instead of going through the
    // panel.
    success->gameObject().SetActive(false);
    Enter();
    EXPECT_FLOAT_EQ(push->pushedFenceAmount, 120.0f);
    EXPECT_FALSE(SlotShown(0));
    EXPECT_FALSE(SlotShown(1));
    EXPECT_TRUE(SlotShown(2));
}

TEST_F(FenceLevelTest, ANewPlayerPushingAndRestingPassesTheFirstMilestoneInOnePlayAndEndsLevelZeroInTheThird) {
    // Pushes of 4 s and rests of 2.5 s, as a player who watches the release tutorial would.
    std::vector<int32_t> milestonesAfter;
    // Stops as soon as level 0 is finished, and after three plays at the latest.
    for (int play = 0; play < 3 && FencePushData::FenceCurrentLevelIndex().Value() == 0; ++play) {
        SCOPED_TRACE("play " + std::to_string(play));
        Enter();
        Start();
        // The reference turns false once the level has unloaded, so it is tested before each use
        // of the manager. The play can end in the middle of a push or a rest.
        while (manager && manager->IsThatState(FenceGameState::Play)) {
            HoldFrames(240);
            Lift();
            world.Step(150);
        }
        if (manager && manager->IsThatState(FenceGameState::WaitingForExtension)) manager->extraTimePopup->OnNoClicked();
        // Finishing the level sets the index back to 0, so the last entry says nothing about that
        // play's milestones. The checks below use the first entry and the number of plays.
        milestonesAfter.push_back(FencePushData::FenceThresholdIndex().Value());
        world.StepSeconds(2.5);
        ASSERT_TRUE(success->gameObject().activeInHierarchy());
        success->gameObject().SetActive(false);
    }
    // An empty list would make the call to front below undefined.
    ASSERT_FALSE(milestonesAfter.empty());
    EXPECT_GE(milestonesAfter.front(), 1) << "the first milestone (50) in the first play";
    EXPECT_EQ(FencePushData::FenceCurrentLevelIndex().Value(), 1) << "level 0 ended within three plays";
    EXPECT_EQ(milestonesAfter.size(), 3u) << "not before the third";
}

// ---- stamina ----------------------------------------------------------------------------------

TEST_F(FenceLevelTest, ASecondOfPushingOnEmptyStaminaFallsButALiftBetweenStartsTheSecondAgain) {
    struct Case {
        const char* name;
        std::vector<int> holds;  // frames of each hold at zero stamina, lifted between
        bool falls;
    };
    // At 60 frames a second these holds last 1.0 s, twice 0.6 s and 0.9 s. The middle case adds up
    // to 1.2 s and still must not fall, because the lift starts the count again.
    const Case cases[] = {{"1.0 s in one hold", {60}, true},
                          {"0.6 s, a lift, 0.6 s", {36, 36}, false},
                          {"0.9 s", {54}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter();
        Start();
        for (int frames : c.holds) {
            // Stamina is emptied before each hold and its recovery is switched off, so the lift
            // between holds cannot refill it and hide what is being tested.
            push->currentStamina = 0.0f;
            push->pushStats.staRecoverySpeed = 0;
            Hold(frames);
        }
        EXPECT_EQ(manager->IsThatState(FenceGameState::Fail), c.falls);
        if (c.falls) {
            EXPECT_EQ(ui->deathInfo->text(), Text(FenceUIManager::kStaminaDeathText));
            EXPECT_EQ(people->animState, FenceAnimationStates::Death);
            world.StepSeconds(2.0);
            EXPECT_TRUE(fail->gameObject().activeInHierarchy());
            fail->gameObject().SetActive(false);
        }
        // The cases without a fall are still in play here, so the level is unloaded before the
        // next Enter.
        Leave();
    }
}

TEST_F(FenceLevelTest, APressCostsAFixedAmountEvenForAOneFrameHold) {
    Enter();
    Start();
    // Read before the press, as the full value from which both costs are taken.
    const float full = push->CalculatedStamina();
    HoldFrames(1);
    // The press, then one frame of pushing.
    EXPECT_NEAR(push->currentStamina, full - FencePushController::kPressCost - 2.0f / 60.0f, 1e-4f);
    Lift();
}

TEST_F(FenceLevelTest, SpeedStopsAt3Point5WhileStaminaGrowsWithEveryLevel) {
    Enter();
    const float base = push->CalculatedStamina();
    // Speed starts at 1 and gains 0.25 a level, so it reaches 3.5 after ten levels. Forty would
    // give 11 without the limit, while stamina takes all forty steps.
    FencePushData::FenceLevelBuyedSpeed().SetValue(40);
    FencePushData::FenceLevelBuyedStamina().SetValue(40);
    EXPECT_FLOAT_EQ(push->CalculatedSpeed(), 3.5f);
    EXPECT_FLOAT_EQ(push->CalculatedStamina(), base + 40.0f * push->pushStats.staminaIncreaseBuyBased);
}

// ---- the extension ----------------------------------------------------------------------------

TEST_F(FenceLevelTest, TheExtensionIsOfferedOncePerPlay) {
    // Watched is the one answer that leads back to Play; the other two end the play in the Win
    // state.
    enum class Answer { Watched, ClosedEarly, Declined };
    struct Case {
        const char* name;
        Answer answer;
    };
    for (const Case& c : {Case{"watched", Answer::Watched}, Case{"closed early", Answer::ClosedEarly}, Case{"declined", Answer::Declined}}) {
        SCOPED_TRACE(c.name);
        ads->rewardedReady = true;
        Enter();
        Start();
        RunOut();
        ASSERT_TRUE(manager->IsThatState(FenceGameState::WaitingForExtension));
        EXPECT_TRUE(manager->extraTimePopup->Shown());
        if (c.answer == Answer::Declined) {
            manager->extraTimePopup->OnNoClicked();
        } else {
            manager->extraTimePopup->OnYesClicked();
            // A second tap while the video is being shown must not request another one.
            manager->extraTimePopup->OnYesClicked();
            ASSERT_TRUE(ads->RewardedOnScreen());
            EXPECT_EQ(ads->Count("ShowRewarded"), 1) << "the second tap is not taken";
            // Passes true when the video was watched to the end, which is what earns the extra
            // time.
            ads->CloseRewarded(c.answer == Answer::Watched);
            world.Step();
        }
        EXPECT_FALSE(manager->extraTimePopup->Shown());
        if (c.answer == Answer::Watched) {
            EXPECT_TRUE(manager->IsThatState(FenceGameState::Play));
            // The tolerance covers the time that passes in the step after the video closes.
            EXPECT_NEAR(manager->gameTime, 15.0f, 0.1f) << "set to 15 s, not added";
            // The offer has been used in this play, so this time-up goes straight to the end
            // without the waiting state.
            RunOut();
            EXPECT_TRUE(manager->IsThatState(FenceGameState::Win)) << "the second time-up ends the play at once";
            EXPECT_FALSE(manager->extraTimePopup->Shown());
        } else {
            EXPECT_TRUE(manager->IsThatState(FenceGameState::Win));
        }
        if (c.answer == Answer::ClosedEarly) {
            EXPECT_EQ(LastToast(), Text(FenceUIManager::kVideoFailedText));
        }
        world.StepSeconds(2.5);
        EXPECT_TRUE(success->gameObject().activeInHierarchy());
        success->gameObject().SetActive(false);
        // The count of shown videos is checked in each case, so the recorded calls must start
        // empty.
        ads->calls.clear();
    }
}

// ---- the timer ---------------------------------------------------------------------------------

TEST_F(FenceLevelTest, TheTimerReadsWholeSecondsAndTurnsRedAtSix) {
    Enter();
    EXPECT_EQ(ui->timer->text(), "00:30") << "31 s left at load";
    struct Case {
        float left;
        const char* text;
        bool red;
    };
    // The text drops the fraction, while the colour compares the exact time: 6.01 and 6.0 both
    // read 00:06, but the second is red. 61 s carries over into minutes.
    const Case cases[] = {{30.98f, "00:30", false}, {6.01f, "00:06", false}, {6.0f, "00:06", true},
                          {5.5f, "00:05", true},    {0.5f, "00:00", true},   {61.0f, "01:01", false}};
    for (const Case& c : cases) {
        ui->SetTimer(c.left);
        EXPECT_EQ(ui->timer->text(), c.text) << c.left;
        EXPECT_EQ(ui->timer->color, c.red ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1)) << c.left;
    }
}

// ---- upgrades -----------------------------------------------------------------------------------

TEST_F(FenceLevelTest, VideoUpgradesRaiseTheLevelButNotTheGoldPrice) {
    DataModel::GoldCount().SetValue(1000);
    ads->rewardedReady = true;
    Enter();
    const FenceUpgradeButtons& speed = ui->upgradeUI.buttons[0];
    // The label is the number of bought levels plus one, so a new player sees level 1.
    EXPECT_EQ(speed.level->text(), "Lvl. 1");
    EXPECT_EQ(speed.cost->text(), std::to_string(speed.upgradeCost[0]));
    for (int i = 0; i < 2; ++i) {
        ads->rewardedReady = true;
        ui->UpgradeStatsWithAd(0);
        ASSERT_TRUE(ads->RewardedOnScreen());
        ads->CloseRewarded(true);
        world.Step();
    }
    // Two videos raise the level from 1 to 3, yet the price index has not moved and the first
    // price still shows.
    EXPECT_EQ(speed.level->text(), "Lvl. 3");
    EXPECT_EQ(speed.cost->text(), std::to_string(speed.upgradeCost[0]));
    EXPECT_FLOAT_EQ(push->currentSpeed, 1.5f) << "two steps of 0.25";
    ui->UpgradeStatsWithCurrency(0);
    EXPECT_EQ(DataModel::GoldCount().Value(), 1000 - speed.upgradeCost[0]);
    EXPECT_EQ(speed.level->text(), "Lvl. 4");
    EXPECT_EQ(speed.cost->text(), std::to_string(speed.upgradeCost[1]));
    // Levels and prices are counted apart: two videos and one purchase make three levels, but just
    // the purchase moves the price on.
    EXPECT_EQ(FencePushData::FenceLevelBuyedSpeed().Value(), 3);
    EXPECT_EQ(FencePushData::FenceLevelSpeedCostIndex().Value(), 1);
}

TEST_F(FenceLevelTest, AnUpgradeWithoutTheGoldOrWithAnUnfinishedVideoChangesNothing) {
    ads->rewardedReady = true;
    Enter();
    const FenceUpgradeButtons& stamina = ui->upgradeUI.buttons[1];
    // The balances were zeroed in the constructor, so the button opens in its video form.
    EXPECT_FALSE(stamina.currencyVersion->activeSelf()) << "no gold: the video version shows";
    EXPECT_TRUE(stamina.adVersion->activeSelf());
    EXPECT_EQ(stamina.costAd->text(), Text(FenceUIManager::kFreeText));
    ui->UpgradeStatsWithCurrency(1);
    EXPECT_EQ(LastToast(), Text(FenceUIManager::kNotEnoughGoldText));
    world.StepSeconds(1.0);
    ui->UpgradeStatsWithAd(1);
    // False means the video was not finished, so no upgrade may be granted.
    ads->CloseRewarded(false);
    world.Step();
    EXPECT_EQ(LastToast(), Text(FenceUIManager::kVideoFailedText));
    // Both counters must stay at zero: neither the refused purchase nor the broken-off video may
    // raise the level or the price.
    EXPECT_EQ(FencePushData::FenceLevelBuyedStamina().Value(), 0);
    EXPECT_EQ(FencePushData::FenceLevelStaminaCostIndex().Value(), 0);
    EXPECT_EQ(stamina.levelAd->text(), "Lvl. 1");
}

TEST_F(FenceLevelTest, ThePriceStaysAtTheLastEntryAfterTheList) {
    DataModel::GoldCount().SetValue(100000);
    Enter();
    const auto& prices = ui->upgradeUI.buttons[1].upgradeCost;
    // An index three past the end of the list must give the last price instead of reading beyond
    // it.
    FencePushData::FenceLevelStaminaCostIndex().SetValue(static_cast<int32_t>(prices.size()) + 3);
    EXPECT_EQ(ui->GetCost(1), prices.back());
}

// ---- the crowd and the officer -------------------------------------------------------------------

TEST_F(FenceLevelTest, EachRollDrawsFromItsKindOfWalkerAndTheSpareOnesNever) {
    Enter();
    // The rolls below depend on these two limits: under 5 is the first kind, 5 to 7 the second and
    // 8 or more the third. Other scene values would make the table wrong, so the test stops here.
    ASSERT_EQ(people->defaultProbabilty, 5);
    ASSERT_EQ(people->fanProbablity, 8);
    struct Case {
        int roll, first, last;
    };
    // The end of a range is not part of it: 0 to 14 gives walkers 0 to 13, and 20 to 25 gives 20
    // to 24. Walkers 14 to 19 belong to no range.
    const Case cases[] = {{0, 0, 14}, {4, 0, 14}, {5, 20, 25}, {7, 20, 25}, {8, 25, 30}, {9, 25, 30}};
    for (const Case& c : cases) {
        const auto range = people->RangeForRoll(c.roll);
        EXPECT_EQ(range.first, c.first) << "roll " << c.roll;
        EXPECT_EQ(range.last, c.last) << "roll " << c.roll;
    }
    // Random draws can't be foretold, so each pick is checked against the union of the ranges and
    // not against a fixed result.
    for (int i = 0; i < 500; ++i) {
        const int32_t pick = people->SelectRandomChar();
        EXPECT_TRUE((pick >= 0 && pick < 14) || (pick >= 20 && pick < 30)) << pick;
    }
}

TEST_F(FenceLevelTest, AWalkerOnItsWayIsNotSpawnedAgain) {
    Enter();
    std::vector<engine::Vector3> before;
    for (const auto& walker : people->immiPeople) {
        // With every walker active, none is free for the spawn calls below.
        walker->gameObject().SetActive(true);
        before.push_back(walker->transform().position());
    }
    // Repeated because each call picks at random; none of the twenty may move a walker that is
    // already out.
    for (int i = 0; i < 20; ++i) people->SpawnPeople({-7, 0, 40});
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(people->immiPeople[i]->transform().position(), before[i]) << i;
    EXPECT_EQ(people->teamSelect, 0) << "nobody was dressed";
}

TEST_F(FenceLevelTest, EachGaitWalksAtItsSpeedFromItsOffset) {
    Enter();
    const engine::Vector3 start{-7, 0, 10};
    std::vector<bool> seen(4, false);
    for (const auto& ref : people->immiPeople) {
        FencePeopleBehaviours& walker = *ref;
        walker.Spawn(start);
        // The gait indexes the seen list and the speed and offset tables below, so it is checked
        // before any of them is read.
        ASSERT_GE(walker.gait, 0);
        seen[static_cast<size_t>(walker.gait)] = true;
        EXPECT_FLOAT_EQ(walker.moveSpeed, FencePeopleBehaviours::kSpeeds[walker.gait]);
        EXPECT_FLOAT_EQ(walker.transform().position().z, start.z + FencePeopleBehaviours::kOffsets[walker.gait]);
        EXPECT_TRUE(walker.canMove);
    }
    for (int g = 0; g < 4; ++g) EXPECT_TRUE(seen[static_cast<size_t>(g)]) << "gait " << g << " never drawn in 30";
    FencePeopleBehaviours& first = *people->immiPeople.front();
    // The start is taken after Spawn, so the distance holds the walk alone and not the jump to the
    // spawn point.
    const float x0 = first.transform().position().x;
    world.StepSeconds(1.0);
    EXPECT_NEAR(first.transform().position().x - x0, first.moveSpeed * 1.0f, first.moveSpeed * 0.05f) << "along the world's right";
    // The animator may still be blending into the walk, so the clip can be either the current
    // state or the next one.
    EXPECT_TRUE(first.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Walk" + std::to_string(first.gait)) ||
                first.GetComponent<engine::Animator>()->GetNextAnimatorStateInfo(0).IsName("Walk" + std::to_string(first.gait)));
}

TEST_F(FenceLevelTest, APushSendsWalkersAcrossTheFarEdgeTakesThemBackAndAShownObstacleFellsThem) {
    Enter();
    Start();
    HoldFrames(150);  // 12.5 units of push: the first spawn at 6
    Lift();
    EXPECT_GT(people->ActiveWalkers(), 0);
    // Long enough for each walker to end its way, either back in the pool from the far edge or
    // lying at an obstacle.
    world.StepSeconds(20.0);
    // The fence passed the first obstacle (z 12) and showed it; a walker crossing it falls and stays.
    int fallen = 0;
    for (const auto& walker : people->immiPeople) {
        // An inactive walker has crossed and been taken back, so it needs no further check.
        if (!walker->gameObject().activeSelf()) continue;
        EXPECT_TRUE(walker->fallen()) << walker->gameObject().name << " neither fell nor reached the far edge";
        EXPECT_FALSE(walker->canMove);
        ++fallen;
    }
    auto* obstacle = scene_paths::FindInScene(kScene, "Level_Fence/Obstacle_0");
    ASSERT_NE(obstacle, nullptr);
    EXPECT_TRUE(obstacle->GetComponent<engine::MeshRenderer>()->enabled()) << "shown when the fence touched it";
    // Walkers that fell remain active and still count, so this number must match the ones found
    // above.
    EXPECT_EQ(people->ActiveWalkers(), fallen);
    // The next reset takes the fallen back to the pool.
    people->Reseting();
    EXPECT_EQ(people->ActiveWalkers(), 0);
}

TEST_F(FenceLevelTest, TheOfficersTintReachesTheExtraHeadOnlyForCharacter11) {
    // Character 10 serves as the comparison: its body is tinted as well, but the extra head must
    // stay untouched.
    for (int32_t character : {10, 11}) {
        SCOPED_TRACE(character);
        // Set before Enter, so that the level loads with this character's model shown.
        DataModel::SelectedCharacter().SetValue(character);
        Enter();
        EXPECT_TRUE(people->characterGameobjects[static_cast<size_t>(character)]->activeSelf());
        EXPECT_FALSE(people->characterGameobjects[0]->activeSelf());
        Start();
        Hold(30);
        const auto& body = people->GetMeshRenderer()->characterBodies;
        for (const auto& r : body) EXPECT_TRUE(r->HasPropertyBlock());
        EXPECT_EQ(people->GetDravikHead()->HasPropertyBlock(), character == 11);
        // Each character needs a fresh load, so the level is left before the next one is chosen.
        Leave();
    }
}

TEST_F(FenceLevelTest, ARepeatedAnimationRequestDoesNotRestartIt) {
    Enter();
    // The level starts with Taunt as its stored state, so the request below equals it and must not
    // start a blend.
    EXPECT_EQ(people->animState, FenceAnimationStates::Taunt);
    engine::Animator* officer = people->fenceAniamtors[0].Get();
    people->PlayAnimation(FenceAnimationStates::Taunt, 0.1f);
    EXPECT_FALSE(officer->IsInTransition(0)) << "a first request for Taunt plays nothing";
    people->PlayAnimation(FenceAnimationStates::Push, 0.1f);
    world.Step(3);
    const float time = officer->GetCurrentAnimatorStateInfo(0).normalizedTime;
    people->PlayAnimation(FenceAnimationStates::Push, 0.1f);
    world.Step();
    // A restart would throw the clip's time back towards zero, so time that has not dropped shows
    // that the second request was ignored.
    EXPECT_GE(officer->GetCurrentAnimatorStateInfo(0).normalizedTime, time);
}

// ---- short tables ---------------------------------------------------------------------------------

TEST_F(FenceLevelTest, AShortStoredTableReadsTheDefaultAndALevelWithoutRewardsPaysNothing) {
    // An older save: two rows, the second with two values.
    auto rows = std::make_shared<std::vector<ZeltaSDK::Array<int32_t>>>();
    rows->push_back(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{60, 120, 180, 240, 300}));
    // Just the first two values are stored; the other three must come from the default row.
    rows->push_back(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{110, 220}));
    DataModel::FenceLevelDatas().SetValue(rows);
    EXPECT_EQ(FenceLevelManager::RowOf(0), (FenceLevelManager::Row{60, 120, 180, 240, 300}));
    // The stored 110 and 220 are kept and the gaps filled from default row 1 with 300, 400 and
    // 500. Row 5 is not stored at all and reads wholly from the defaults.
    EXPECT_EQ(FenceLevelManager::RowOf(1), (FenceLevelManager::Row{110, 220, 300, 400, 500}));
    EXPECT_EQ(FenceLevelManager::RowOf(5), (FenceLevelManager::Row{250, 500, 750, 1000, 1250}));
    // 15 modulo 14 is 1, so the short stored row is used here too, with the same filling.
    EXPECT_EQ(FenceLevelManager::RowOf(15), FenceLevelManager::RowOf(1)) << "rows modulo 14";

    // A remote list of one level with three rewards.
    DataModel::FenceRewardsList() = {FenceRewards(DataModel::CreateRewards({{1, 10}, {1, 20}, {1, 30}}))};
    // The stored row 0 ends at 300, not at the default 250, so the play starts one unit before the
    // end with milestone 4 still open.
    FencePushData::FenceTravelledDistance().SetValue(299);
    FencePushData::FenceThresholdIndex().SetValue(4);
    Enter();
    // The reward list covers milestones 0 to 2, so the last slot has no amount to show.
    EXPECT_EQ(ui->rewardAmount[4]->text(), "");
    Start();
    // Twelve frames make the missing unit; twenty-four push about two units and pass the end.
    HoldFrames(24);
    EXPECT_EQ(FencePushData::FenceCurrentLevelIndex().Value(), 1);
    // The missing reward pays nothing, but the level still counts as finished, as the raised level
    // index shows.
    EXPECT_EQ(Read(), (Balances{0, 0, 0, 0}));
    EXPECT_TRUE(world.logs().Contains("has no reward for milestone 4")) << "a warning, no out-of-range read";
    Lift();
}

}  // namespace
}  // namespace fence_test
